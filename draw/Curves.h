// Curves and points of a curved surface onto the canvas, as the box's faces
// are drawn: solid where the surface faces the viewer, dotted where it does
// not; blue dots and red letters at its points.
#pragma once

#include <functional>

#include "scene/Scene.h"
#include "scene/SpacePoint.h"
#include "toolkit/Canvas.h"

namespace draw {

struct CurvePen {
    toolkit::Rgb colour;
    int solidWidth = 2;  // the dotted pieces are one pixel wide
};

// A solid's edges and its string, as the box draws them.
inline constexpr CurvePen kEdgePen{{0, 0, 0}, 2};
CurvePen StringPen();

bool FacesViewer(const scene::Scene& s, scene::SpacePoint normal);

// The curve from at(0) to at(1) in equal steps of t, each piece solid or
// dotted as seen(t) says at its middle.
void DrawCurve(scene::Scene& s, toolkit::Canvas& canvas,
               const std::function<scene::SpacePoint(double t)>& at,
               const std::function<bool(double t)>& seen, int pieces, CurvePen pen);

void DrawStraight(scene::Scene& s, toolkit::Canvas& canvas, scene::SpacePoint from,
                  scene::SpacePoint to, bool seen, CurvePen pen);

// A blue dot with its red letter, as on the box, the letter clear of those
// already drawn.
void DrawMarker(scene::Scene& s, toolkit::Canvas& canvas, scene::SpacePoint at, const char* letter);

}  // namespace draw
