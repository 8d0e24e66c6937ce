#pragma once

namespace window {

struct Form1;

// The scroll bar's angle into its box and the scene redrawn from it.
void HScroll1_Change(Form1& f);
void VScroll1_Change(Form1& f);

}  // namespace window
