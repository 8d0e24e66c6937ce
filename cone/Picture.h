// The cone exercise on the canvas: the rim, the outline lines, the cut OA,
// the loop through P, and the dots and letters. Lines facing away from the
// viewer are dotted, by the rule of the box's faces.
#pragma once

#include <functional>

#include "cone/Loop.h"
#include "scene/Scene.h"
#include "toolkit/Canvas.h"

namespace cone {

// The state that decides the picture: P's distance from O on the line
// opposite A, and how far the side is flattened, 0° to 90°.
struct PictureState {
    double distanceOfP = 1.5;
    double unfoldDegrees = 0;
};

// Pieces of the rim, and of the loop on each side of P.
inline constexpr int kRimPieces = 48;
inline constexpr int kStringPieces = 24;

// A point turned round the axis.
scene::SpacePoint Rotated(scene::SpacePoint p, double radians);

// The rim, the outline and, where shown or once it opens, the cut: the
// sheet turned `rotation` radians round the axis, so that it is cut along
// the line from O that far round from A's.
void DrawSide(scene::Scene& s, toolkit::Canvas& canvas, const Cone& c, double unfoldDegrees,
              double rotation, bool cutShown);

// The string straight on the sector from (fromOut, fromTurn) to (toOut,
// toTurn), by distance from O and turn about it, as the sheet places and
// shows those points while it flattens.
void DrawStraightOnSector(scene::Scene& s, toolkit::Canvas& canvas, double fromOut, double fromTurn,
                          double toOut, double toTurn,
                          const std::function<scene::SpacePoint(double out, double turn)>& at,
                          const std::function<bool(double turn)>& seen);

// Draws onto a canvas already cleared, in the scene's view direction.
void DrawCone(scene::Scene& s, toolkit::Canvas& canvas, const Cone& c, const PictureState& state);

}  // namespace cone
