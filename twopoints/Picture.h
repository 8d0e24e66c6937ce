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

// A letter and where it stands, in the box's lengths.
struct Lettered {
    std::string letter;
    SpacePoint at;
};

// The eight vertices of the closed box.
std::vector<Lettered> BoxVertices(const BoxSize& box);

// The corners of the route's faces as they open, each place once. A vertex
// met again at another place of the net is marked ′ (and then ″), as
// textbooks mark the start drawn again at the far end of a strip.
std::vector<Lettered> NetVertices(const BoxSize& box, const Route& route,
                                  const OpenedRoute& opened);

// The points' letters first, then the vertices', so that a vertex's letter
// that meets a point's moves aside.
void DrawLetters(scene::Scene& s, toolkit::Canvas& canvas, const std::vector<Lettered>& points,
                 const std::vector<Lettered>& vertices);

}  // namespace twopoints
