#include "twopoints/Net.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twopoints {

namespace {

// Rodrigues' turn of a direction about a unit axis.
SpacePoint Turned(SpacePoint v, SpacePoint axis, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return scene::Plus(scene::Plus(scene::Times(c, v), scene::Times(s, scene::Cross(axis, v))),
                       scene::Times(scene::Dot(axis, v) * (1 - c), axis));
}

// The faces that a view within the bars' ranges sees from outside, with
// the view straight at each; ADHE and EFGH face -y and -z, away from all.
constexpr struct {
    Face face;
    FaceView front;
} kSeenFaces[] = {
    {Face::PlusX, {0, 0}},
    {Face::MinusX, {180, 0}},
    {Face::PlusY, {90, 0}},
    {Face::PlusZ, {90, 90}},
};

}  // namespace

NetBase BaseOf(const BoxSize& box, const Route& route) {
    for (std::size_t i = 0; i < route.faces.size(); ++i)
        for (const auto& seen : kSeenFaces)
            if (seen.face == route.faces[i]) return {seen.face, static_cast<int>(i), {}, seen.front};
    // A route on ADHE and EFGH alone hangs from ABFE, beside both, seen
    // straight from the front as the table gives it.
    const auto& abfe = kSeenFaces[0];
    return {abfe.face, -1, SharedEdge(box, abfe.face, route.faces.front()), abfe.front};
}

OpenedRoute::OpenedRoute(const Route& route, int stayingFace, double unfoldDegrees)
    : OpenedRoute(route,
                  NetBase{route.faces[static_cast<std::size_t>(stayingFace)], stayingFace, {}, {}},
                  unfoldDegrees) {}

OpenedRoute::OpenedRoute(const Route& route, const NetBase& base, double unfoldDegrees)
    : faces_(route.faces) {
    // The faces that open in a row, the base in front where the route does
    // not hold it.
    std::vector<Face> row = route.faces;
    std::vector<Segment> edges = route.edges;
    int staying = base.staying;
    if (staying < 0) {
        row.insert(row.begin(), base.face);
        edges.insert(edges.begin(), base.hinge);
        staying = 0;
    }
    const int faces = static_cast<int>(row.size());
    const int hinges = faces - 1;
    std::vector<std::vector<Turn>> turns(static_cast<std::size_t>(faces));
    // Each edge's share of the bar, nearest the staying face first.
    const auto opening = [&](int hinge) {
        const int order = hinge >= staying ? hinge - staying : staying - 1 - hinge;
        const double share = std::clamp(unfoldDegrees / 90 * hinges - order, 0.0, 1.0);
        return share * std::numbers::pi / 2;
    };
    // The face beyond an edge, seen from the staying face, turns about it
    // until its outward normal is the one of the face before it.
    const auto turnAbout = [&](int hinge, int moving, int towards) {
        const Segment& edge = edges[static_cast<std::size_t>(hinge)];
        SpacePoint axis = scene::Minus(edge.to, edge.from);
        axis = scene::Times(1 / std::sqrt(scene::Dot(axis, axis)), axis);
        const SpacePoint from = OutwardNormal(row[static_cast<std::size_t>(moving)]);
        const SpacePoint to = OutwardNormal(row[static_cast<std::size_t>(towards)]);
        if (scene::Dot(scene::Cross(axis, from), to) < 0) axis = scene::Times(-1, axis);
        return Turn{edge.from, axis, opening(hinge)};
    };
    for (int j = staying + 1; j < faces; ++j)
        for (int hinge = j - 1; hinge >= staying; --hinge)
            turns[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge + 1, hinge));
    for (int j = staying - 1; j >= 0; --j)
        for (int hinge = j; hinge < staying; ++hinge)
            turns[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge, hinge + 1));
    // The base, where it is not the route's, carries no face of it.
    turns_.assign(turns.end() - static_cast<std::ptrdiff_t>(route.faces.size()), turns.end());
}

SpacePoint OpenedRoute::at(int index, SpacePoint p) const {
    for (const Turn& t : turns_[static_cast<std::size_t>(index)])
        p = scene::Plus(t.through, Turned(scene::Minus(p, t.through), t.axis, t.radians));
    return p;
}

SpacePoint OpenedRoute::normal(int index) const {
    SpacePoint n = OutwardNormal(faces_[static_cast<std::size_t>(index)]);
    for (const Turn& t : turns_[static_cast<std::size_t>(index)]) n = Turned(n, t.axis, t.radians);
    return n;
}

}  // namespace twopoints
