#pragma once

namespace window {

struct Form1;

// The scene anew from the controls: angles from their boxes, face closed,
// point table rebuilt, box drawn with all its letters.
void Form_Activate(Form1& f);

// Lays the window out again and redraws, with the string over the chosen edge.
void Form_Resize(Form1& f);

}  // namespace window
