#pragma once

namespace window {

struct Form1;

// The 40 x 27 window units, the places of the controls that move with the
// window, and the canvas coordinate system.
void Form_Load(Form1& f);

}  // namespace window
