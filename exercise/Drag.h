// Dragging the bend point along the chosen edge.
#pragma once

namespace window {
struct Form1;
}

namespace exercise {

void Picture1_MouseDown(window::Form1& f, int index, int button, int shift, float x, float y);

// While the button is held and an edge is chosen: the whole scene anew, and
// within 1 unit of the edge line the bend point moved to the pointer's foot
// on the edge with the string through it.
void Picture1_MouseMove(window::Form1& f, int index, int button, int shift, float x, float y);

void Picture1_MouseUp(window::Form1& f, int index, int button, int shift, float x, float y);

}  // namespace exercise
