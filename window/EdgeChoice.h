#pragma once

namespace window {
struct Form1;
}

namespace exercise {

// A fresh scene with the shortest string over the chosen edge, the hint, the
// unfold controls, the viewpoint button and the edge's drag instruction.
void Option1_Click(window::Form1& f, int index);

// A click on any of the three labels: no edge chosen, the face closed.
void Label5_Click(window::Form1& f, int index);

}  // namespace exercise
