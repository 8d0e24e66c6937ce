// Moving the bend point with the keys while the canvas has the focus.
#pragma once

#include "exercise/BendPoint.h"

namespace window {
struct Form1;
}

namespace exercise {

// Key codes as the window's keyboard events give them.
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// The chosen edge's ends as the pupil sees them: the one further right on the
// canvas, or, on an upright edge, the higher one, is the far end.
struct ScreenEnds {
    int nearEnd, farEnd;
};
ScreenEnds ScreenEndsOf(const scene::Scene& s, const DragEdge& e);

// The bend point's place from 0 at the near end to 1 at the far end.
double ScreenRatio(const scene::Scene& s, const DragEdge& e, double bendRatio);

// With an edge chosen, the keys move the bend point the way they point on the
// canvas: ← and → towards the end further left or right, ↑ and ↓ towards the
// higher or lower end, by 1/20 of the edge (1/100 with Shift); Home and End
// put it on the left and the right end. The string follows as in a drag.
void Picture1_KeyDown(window::Form1& f, int index, int key, int shift);

// With an edge chosen, the bend point at a ratio from the edge's base end
// (as BendRatio measures it), drawn as a drag step that caught the edge.
void PlaceBendPoint(window::Form1& f, double ratio);

}  // namespace exercise
