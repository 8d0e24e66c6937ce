#pragma once

namespace window {
struct Form1;
}

namespace net {

// Turns the chosen edge's net face about the edge by the angle of HScroll5,
// redraws the net with the string, and shows the angle in Text6.
void HScroll5_Change(window::Form1& f);

}  // namespace net
