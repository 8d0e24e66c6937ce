// Moving the bend point with the keys while the canvas has the focus.
#pragma once

namespace window {
struct Form1;
}

namespace exercise {

// Key codes as the window's keyboard events give them.
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;

// With an edge chosen: ← and → move the bend point by 1/20 of the edge (1/100
// with Shift), Home puts it on the end its place is measured from (F, C, D)
// and End on the other (B, B, C); the string follows as in a drag.
void Picture1_KeyDown(window::Form1& f, int index, int key, int shift);

}  // namespace exercise
