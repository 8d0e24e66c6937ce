// The box and a route's faces opening, on the canvas, for the strings over
// the box's surface. Lines facing away from the viewer are dotted, by the
// rule of the box's faces.
#pragma once

#include "scene/Scene.h"
#include "toolkit/Canvas.h"
#include "twopoints/Net.h"

namespace twopoints {

// The scene's units are half the lengths.
SpacePoint InScene(SpacePoint p);

// The twelve edges, each solid where one of its faces is turned towards the
// viewer.
void DrawBox(scene::Scene& s, toolkit::Canvas& canvas, const BoxSize& box);

// The route's faces but the one that stays, as they open.
void DrawOpenedFaces(scene::Scene& s, toolkit::Canvas& canvas, const BoxSize& box,
                     const Route& route, const OpenedRoute& opened, int staying);

// The string's pieces, one on each face of the route, as they open.
void DrawString(scene::Scene& s, toolkit::Canvas& canvas, const OpenedRoute& opened,
                const std::vector<SpacePoint>& path);

}  // namespace twopoints
