/*
 * Draws the box, the opening faces of a route, the string along it and the letters of points and
 * vertices. Geometry stays in box coordinates until InScene scales it at the draw call, so all the
 * parts line up. What is drawn on opened faces first goes through OpenedRoute, which moves a point
 * with the face it belongs to.
 */
#include "twopoints/Picture.h"

#include <algorithm>
#include <cmath>

#include "draw/Curves.h"

namespace twopoints {

SpacePoint InScene(SpacePoint p) {
    return {p.x / 2, p.y / 2, p.z / 2};
}

void DrawBox(scene::Scene& s, toolkit::Canvas& canvas, const BoxSize& box) {
    for (const Face a : kFaces)
        for (const Face b : kFaces) {
            // Taking only a < b visits each pair of faces once, so no edge is drawn twice.
            if (static_cast<int>(a) >= static_cast<int>(b) || !Adjacent(a, b)) continue;
            const Segment edge = SharedEdge(box, a, b);
            // An edge counts as hidden only when both its faces turn away from the viewer.
            const bool seen =
                draw::FacesViewer(s, OutwardNormal(a)) || draw::FacesViewer(s, OutwardNormal(b));
            draw::DrawStraight(s, canvas, InScene(edge.from), InScene(edge.to), seen,
                               draw::kEdgePen);
        }
}

void DrawOpenedFaces(scene::Scene& s, toolkit::Canvas& canvas, const BoxSize& box,
                     const Route& route, const OpenedRoute& opened, int staying) {
    for (int i = 0; i < static_cast<int>(route.faces.size()); ++i) {
        // With staying at -1 no index matches, so every face of the route is outlined.
        if (i == staying) continue;
        const std::array<SpacePoint, 4> c = Corners(box, route.faces[static_cast<std::size_t>(i)]);
        const bool seen = draw::FacesViewer(s, opened.normal(i));
        for (int k = 0; k < 4; ++k)
            draw::DrawStraight(s, canvas, InScene(opened.at(i, c[k])),
                               InScene(opened.at(i, c[(k + 1) % 4])), seen, draw::kEdgePen);
    }
}

void DrawString(scene::Scene& s, toolkit::Canvas& canvas, const OpenedRoute& opened,
                const std::vector<SpacePoint>& path) {
    // Segment i runs from path[i] to path[i + 1] on face i, so both ends move with that face;
    // three faces take four points.
    for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        draw::DrawStraight(s, canvas, InScene(opened.at(i, path[at])),
                           InScene(opened.at(i, path[at + 1])),
                           draw::FacesViewer(s, opened.normal(i)), draw::StringPen());
    }
}

std::vector<Lettered> BoxVertices(const BoxSize& box) {
    std::vector<Lettered> vertices;
    for (int v = 0; v < 8; ++v) {
        const SpacePoint corner = Vertex(box, v);
        vertices.push_back({VertexName(box, corner), corner});
    }
    return vertices;
}

std::vector<Lettered> NetVertices(const BoxSize& box, const Route& route,
                                  const OpenedRoute& opened) {
    static const char* const kMarks[] = {"", "′", "″"};
    std::vector<Lettered> vertices;
    std::vector<std::string> met;  // a vertex's name each time it is lettered
    for (int i = 0; i < static_cast<int>(route.faces.size()); ++i)
        for (const SpacePoint corner : Corners(box, route.faces[static_cast<std::size_t>(i)])) {
            const SpacePoint at = opened.at(i, corner);
            // Neighbouring faces share corners, which coincide in the net up to rounding; such a
            // place is lettered once.
            const bool lettered = std::any_of(vertices.begin(), vertices.end(), [&](const Lettered& v) {
                return std::hypot(v.at.x - at.x, v.at.y - at.y, v.at.z - at.z) < 1e-9;
            });
            if (lettered) continue;
            const std::string name = VertexName(box, corner);
            // Counted before the name is added, so a vertex's first place gets no mark, and a
            // second, where the net has pulled its copies apart, gets ′.
            const auto times = std::count(met.begin(), met.end(), name);
            met.push_back(name);
            vertices.push_back({name + kMarks[times], at});
        }
    return vertices;
}

void DrawLetters(scene::Scene& s, toolkit::Canvas& canvas, const std::vector<Lettered>& points,
                 const std::vector<Lettered>& vertices) {
    for (const std::vector<Lettered>* letters : {&points, &vertices})
        for (const Lettered& l : *letters) draw::DrawMarker(s, canvas, InScene(l.at), l.letter.c_str());
}

}  // namespace twopoints
