// The cylinder exercise on the canvas: the rims, the outline lines, the cut
// AB, the string through P, and the dots and letters. Lines facing away
// from the viewer are dotted, by the rule of the box's faces.
#pragma once

#include "cylinder/WoundString.h"
#include "scene/Scene.h"
#include "toolkit/Canvas.h"

namespace cylinder {

// The state that decides the picture: P's height on the line opposite AB,
// and how far the side is unrolled, 0° to 90°.
struct PictureState {
    double heightOfP = 2;
    double unfoldDegrees = 0;
};

// Pieces of each curve for a turn round the side; half as many from A to P.
inline constexpr int kPiecesPerTurn = 48;

// The rims, the outline and, where shown, the cut along A's line, with the
// seams between the net's c.turns rectangles once it opens.
void DrawSide(scene::Scene& s, toolkit::Canvas& canvas, const Cylinder& c, double unfoldDegrees,
              bool cutShown);

// Draws onto a canvas already cleared, in the scene's view direction.
void DrawCylinder(scene::Scene& s, toolkit::Canvas& canvas, const Cylinder& c,
                  const PictureState& state);

}  // namespace cylinder
