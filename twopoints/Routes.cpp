#include "twopoints/Routes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace twopoints {

using scene::Cross;
using scene::Dot;
using scene::Minus;
using scene::Plus;
using scene::Times;

namespace {

constexpr double kStrictly = 1e-9;

struct Flat {
    double x = 0, y = 0;
};

SpacePoint Unit(SpacePoint a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 0 ? Times(1 / length, a) : a;
}

SpacePoint CentreOf(const BoxSize& box, Face face) {
    return Times(0.5, Plus(Corners(box, face)[0], Corners(box, face)[2]));
}

// Where a face lies on the net: a point of the face, its place on the net,
// and two unit directions of the face with their images.
struct Placement {
    SpacePoint origin;
    Flat onNet;
    SpacePoint first, second;
    Flat firstOnNet, secondOnNet;

    Flat operator()(SpacePoint p) const {
        const SpacePoint d = Minus(p, origin);
        const double a = Dot(d, first), b = Dot(d, second);
        return {onNet.x + a * firstOnNet.x + b * secondOnNet.x,
                onNet.y + a * firstOnNet.y + b * secondOnNet.y};
    }
};

// The first face flat as it is, seen from outside.
Placement FirstPlacement(const BoxSize& box, Face face) {
    const SpacePoint normal = OutwardNormal(face);
    const SpacePoint first = std::fabs(normal.x) > 0 ? SpacePoint{0, 1, 0} : SpacePoint{1, 0, 0};
    return {CentreOf(box, face), {0, 0}, first, Cross(normal, first), {1, 0}, {0, 1}};
}

// The unit direction in the face, square to the edge, into the face.
SpacePoint Inwards(const BoxSize& box, Face face, const Segment& edge) {
    const SpacePoint along = Unit(Minus(edge.to, edge.from));
    SpacePoint across = Cross(OutwardNormal(face), along);
    if (Dot(across, Minus(CentreOf(box, face), edge.from)) < 0) across = Times(-1, across);
    return across;
}

// The next face turned flat about the edge it shares with the face placed.
Placement Unfolded(const BoxSize& box, const Placement& placed, Face from, Face to,
                   const Segment& edge) {
    const SpacePoint along = Unit(Minus(edge.to, edge.from));
    const Flat at = placed(edge.from);
    const Flat alongOnNet{placed(Plus(edge.from, along)).x - at.x,
                          placed(Plus(edge.from, along)).y - at.y};
    // Into the next face is, on the net, away from the face placed.
    const Flat intoFrom = placed(Plus(edge.from, Inwards(box, from, edge)));
    const Flat awayOnNet{at.x - intoFrom.x, at.y - intoFrom.y};
    return {edge.from, at, along, Inwards(box, to, edge), alongOnNet, awayOnNet};
}

// Where the line from a to b meets the edge from p to q: its share of the
// way from a, and the edge's share from p. False when they do not cross
// inside both.
bool Crossing(Flat a, Flat b, Flat p, Flat q, double& alongLine, double& alongEdge) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
    const double det = rx * sy - ry * sx;
    if (std::fabs(det) < 1e-12) return false;
    alongLine = ((p.x - a.x) * sy - (p.y - a.y) * sx) / det;
    alongEdge = ((p.x - a.x) * ry - (p.y - a.y) * rx) / det;
    return alongLine > kStrictly && alongLine < 1 - kStrictly && alongEdge > kStrictly &&
           alongEdge < 1 - kStrictly;
}

struct Search {
    const BoxSize& box;
    SpacePoint start, end;
    std::vector<Face> endFaces;
    std::vector<Face> faces;
    std::vector<Placement> placements;
    std::vector<Route> found;

    bool holdsEnd(Face face) const {
        return std::find(endFaces.begin(), endFaces.end(), face) != endFaces.end();
    }

    // The route over the faces so far, if its straight line on their net
    // crosses each edge between them in turn. The crossings are checked
    // before anything is kept: most sequences fail at once.
    void tryRoute() {
        const Flat a = placements.front()(start), b = placements.back()(end);
        std::array<double, kFaces.size()> crossings{};
        double last = 0;
        for (std::size_t i = 0; i + 1 < faces.size(); ++i) {
            const Segment edge = SharedEdge(box, faces[i], faces[i + 1]);
            double alongLine = 0;
            if (!Crossing(a, b, placements[i](edge.from), placements[i](edge.to), alongLine,
                          crossings[i]) ||
                alongLine <= last)
                return;
            last = alongLine;
        }
        Route route;
        route.faces = faces;
        for (std::size_t i = 0; i + 1 < faces.size(); ++i) {
            route.edges.push_back(SharedEdge(box, faces[i], faces[i + 1]));
            route.crossings.push_back(crossings[i]);
        }
        route.length = std::hypot(b.x - a.x, b.y - a.y);
        route.run = std::fabs(b.x - a.x);
        route.rise = std::fabs(b.y - a.y);
        found.push_back(route);
    }

    void extend() {
        if (holdsEnd(faces.back())) tryRoute();
        for (const Face next : kFaces) {
            if (!Adjacent(faces.back(), next) ||
                std::find(faces.begin(), faces.end(), next) != faces.end())
                continue;
            const Segment edge = SharedEdge(box, faces.back(), next);
            placements.push_back(Unfolded(box, placements.back(), faces.back(), next, edge));
            faces.push_back(next);
            extend();
            faces.pop_back();
            placements.pop_back();
        }
    }
};

bool SamePath(const std::vector<SpacePoint>& a, const std::vector<SpacePoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::sqrt(Dot(Minus(a[i], b[i]), Minus(a[i], b[i]))) > 1e-9) return false;
    return true;
}

}  // namespace

std::vector<Route> FindRoutes(const BoxSize& box, SpacePoint start, SpacePoint end) {
    Search search{box, start, end, FacesHolding(box, end), {}, {}, {}};
    if (search.endFaces.empty()) return {};
    for (const Face first : FacesHolding(box, start)) {
        search.faces = {first};
        search.placements = {FirstPlacement(box, first)};
        search.extend();
    }
    // Between two points of one edge, either face carries the same line.
    std::vector<Route> routes;
    std::vector<std::vector<SpacePoint>> paths;
    for (const Route& route : search.found) {
        std::vector<SpacePoint> path = PathOf(route, start, end);
        if (std::any_of(paths.begin(), paths.end(),
                        [&](const std::vector<SpacePoint>& kept) { return SamePath(kept, path); }))
            continue;
        routes.push_back(route);
        paths.push_back(std::move(path));
    }
    std::stable_sort(routes.begin(), routes.end(),
                     [](const Route& a, const Route& b) { return a.length < b.length; });
    return routes;
}

std::vector<SpacePoint> PathOf(const Route& route, SpacePoint start, SpacePoint end) {
    std::vector<SpacePoint> path{start};
    for (std::size_t i = 0; i < route.edges.size(); ++i) {
        const Segment& edge = route.edges[i];
        path.push_back(Plus(edge.from, Times(route.crossings[i], Minus(edge.to, edge.from))));
    }
    path.push_back(end);
    return path;
}

exercise::WrittenLength WrittenLengthOf(const Route& route) {
    // The net's coordinates are sums of the box's lengths and the points'
    // coordinates, exact in binary; rounding only clears what they hold.
    const auto tidy = [](double v) { return std::round(v * 1e9) / 1e9; };
    return exercise::WrittenHypotenuse(tidy(route.run), tidy(route.rise));
}

}  // namespace twopoints
