// The start of every full redraw: view, cleared canvas, dotted axes.
#pragma once

namespace window {
struct Form1;
}

namespace draw {

// Angles and view direction from Text1 and Text2, then the canvas cleared and
// the three axes drawn through the centre of the box.
void BeginScene(window::Form1& f);

}  // namespace draw
