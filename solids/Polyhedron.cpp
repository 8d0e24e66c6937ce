#include "solids/Polyhedron.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scene/Conversions.h"

namespace solids {

using scene::Cross;
using scene::Dot;
using scene::Minus;
using scene::Plus;
using scene::Times;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStrictly = 1e-9;
// How far off a face a point may be and still lie on it, in lengths.
constexpr double kOnFace = 1e-6;

double Length(SpacePoint a) {
    return std::sqrt(Dot(a, a));
}

SpacePoint Unit(SpacePoint a) {
    const double length = Length(a);
    return length > 0 ? Times(1 / length, a) : a;
}

SpacePoint Corner(const Polyhedron& solid, int face, std::size_t k) {
    const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(face)];
    return solid.vertices[static_cast<std::size_t>(loop[k % loop.size()])];
}

SpacePoint CentreOf(const Polyhedron& solid, int face) {
    const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(face)];
    SpacePoint sum{0, 0, 0};
    for (const int v : loop) sum = Plus(sum, solid.vertices[static_cast<std::size_t>(v)]);
    return Times(1.0 / static_cast<double>(loop.size()), sum);
}

SpacePoint EdgeFrom(const Polyhedron& solid, Edge edge) {
    return solid.vertices[static_cast<std::size_t>(edge.from)];
}
SpacePoint EdgeTo(const Polyhedron& solid, Edge edge) {
    return solid.vertices[static_cast<std::size_t>(edge.to)];
}

struct Flat {
    double x = 0, y = 0;
};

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
Placement FirstPlacement(const Polyhedron& solid, int face) {
    const SpacePoint first = Unit(Minus(Corner(solid, face, 1), Corner(solid, face, 0)));
    return {Corner(solid, face, 0),
            {0, 0},
            first,
            Cross(OutwardNormal(solid, face), first),
            {1, 0},
            {0, 1}};
}

// A face's outward normal and its middle, which unfolding asks for again
// and again.
struct FaceFrame {
    SpacePoint normal, centre;
};

FaceFrame FrameOf(const Polyhedron& solid, int face) {
    return {OutwardNormal(solid, face), CentreOf(solid, face)};
}

// The unit direction in the face, square to the edge, into the face.
SpacePoint Inwards(const FaceFrame& face, SpacePoint from, SpacePoint to) {
    const SpacePoint along = Unit(Minus(to, from));
    SpacePoint across = Cross(face.normal, along);
    if (Dot(across, Minus(face.centre, from)) < 0) across = Times(-1, across);
    return across;
}

// The next face turned flat about the edge it shares with the face placed.
Placement Unfolded(const Polyhedron& solid, const Placement& placed, const FaceFrame& from,
                   const FaceFrame& to, Edge edge) {
    const SpacePoint a = EdgeFrom(solid, edge), b = EdgeTo(solid, edge);
    const SpacePoint along = Unit(Minus(b, a));
    const Flat at = placed(a);
    const Flat alongOnNet{placed(Plus(a, along)).x - at.x, placed(Plus(a, along)).y - at.y};
    // Into the next face is, on the net, away from the face placed.
    const Flat intoFrom = placed(Plus(a, Inwards(from, a, b)));
    const Flat awayOnNet{at.x - intoFrom.x, at.y - intoFrom.y};
    return {a, at, along, Inwards(to, a, b), alongOnNet, awayOnNet};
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

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

struct Search {
    const Polyhedron& solid;
    SpacePoint start, end;
    // Each face's frame, and the edge each two faces share, worked out once.
    std::vector<FaceFrame> frames;
    std::vector<std::vector<std::optional<Edge>>> shared;
    std::vector<int> endFaces;
    std::vector<int> faces;
    std::vector<Placement> placements;
    std::vector<FaceRoute> found;

    // The route over the faces so far, if its straight line on their net
    // crosses each edge between them in turn. The crossings are checked
    // before anything is kept: most sequences fail at once.
    void tryRoute() {
        const Flat a = placements.front()(start), b = placements.back()(end);
        FaceRoute route;
        double last = 0;
        for (std::size_t i = 0; i + 1 < faces.size(); ++i) {
            const Edge edge =
                *shared[static_cast<std::size_t>(faces[i])][static_cast<std::size_t>(faces[i + 1])];
            double alongLine = 0, alongEdge = 0;
            if (!Crossing(a, b, placements[i](EdgeFrom(solid, edge)),
                          placements[i](EdgeTo(solid, edge)), alongLine, alongEdge) ||
                alongLine <= last)
                return;
            last = alongLine;
            route.edges.push_back(edge);
            route.crossings.push_back(alongEdge);
        }
        route.faces = faces;
        route.length = std::hypot(b.x - a.x, b.y - a.y);
        found.push_back(route);
    }

    void extend() {
        if (Holds(endFaces, faces.back())) tryRoute();
        for (int next = 0; next < static_cast<int>(solid.faces.size()); ++next) {
            const std::optional<Edge>& edge =
                shared[static_cast<std::size_t>(faces.back())][static_cast<std::size_t>(next)];
            if (!edge || Holds(faces, next)) continue;
            placements.push_back(Unfolded(solid, placements.back(),
                                          frames[static_cast<std::size_t>(faces.back())],
                                          frames[static_cast<std::size_t>(next)], *edge));
            faces.push_back(next);
            extend();
            faces.pop_back();
            placements.pop_back();
        }
    }
};

double AngleBetween(SpacePoint a, SpacePoint b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

bool SamePath(const std::vector<SpacePoint>& a, const std::vector<SpacePoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Length(Minus(a[i], b[i])) > 1e-9) return false;
    return true;
}

// Rodrigues' turn of a direction about a unit axis.
SpacePoint Turned(SpacePoint v, SpacePoint axis, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return Plus(Plus(Times(c, v), Times(s, Cross(axis, v))), Times(Dot(axis, v) * (1 - c), axis));
}

// The view straight at a face from outside, if the bars reach it: θ from
// 0° to 180° round, φ from 0° to 90° up.
std::optional<std::array<double, 2>> FrontOf(SpacePoint normal) {
    const double phi = std::asin(std::clamp(normal.z, -1.0, 1.0)) * 180 / kPi;
    if (phi < -1e-6) return std::nullopt;
    if (phi > 90 - 1e-6) return std::array<double, 2>{90, 90};
    double theta = std::atan2(normal.y, normal.x) * 180 / kPi;
    if (theta < 0 && theta > -1e-6) theta = 0;
    if (theta < 0 || theta > 180 + 1e-6) return std::nullopt;
    return std::array<double, 2>{std::min(theta, 180.0), phi};
}

}  // namespace

Polyhedron TurnedOutwards(Polyhedron solid) {
    SpacePoint middle{0, 0, 0};
    for (const SpacePoint v : solid.vertices) middle = Plus(middle, v);
    middle = Times(1.0 / static_cast<double>(solid.vertices.size()), middle);
    for (int f = 0; f < static_cast<int>(solid.faces.size()); ++f)
        if (Dot(OutwardNormal(solid, f), Minus(CentreOf(solid, f), middle)) < 0) {
            std::vector<int>& loop = solid.faces[static_cast<std::size_t>(f)];
            std::reverse(loop.begin() + 1, loop.end());
        }
    return solid;
}

SpacePoint OutwardNormal(const Polyhedron& solid, int face) {
    const SpacePoint a = Corner(solid, face, 0), b = Corner(solid, face, 1),
                     c = Corner(solid, face, 2);
    return Unit(Cross(Minus(b, a), Minus(c, a)));
}

std::vector<int> FacesHolding(const Polyhedron& solid, SpacePoint p) {
    std::vector<int> holding;
    for (int f = 0; f < static_cast<int>(solid.faces.size()); ++f) {
        const SpacePoint n = OutwardNormal(solid, f);
        if (std::fabs(Dot(n, Minus(p, Corner(solid, f, 0)))) > kOnFace) continue;
        bool inside = true;
        const std::size_t corners = solid.faces[static_cast<std::size_t>(f)].size();
        for (std::size_t k = 0; k < corners && inside; ++k) {
            const SpacePoint a = Corner(solid, f, k), b = Corner(solid, f, k + 1);
            inside = Dot(Cross(Minus(b, a), Minus(p, a)), n) >= -kOnFace * Length(Minus(b, a));
        }
        if (inside) holding.push_back(f);
    }
    return holding;
}

std::vector<SpacePoint> SnapPoints(const Polyhedron& solid) {
    std::vector<SpacePoint> points = solid.vertices;
    for (int a = 0; a < static_cast<int>(solid.faces.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(solid.faces.size()); ++b)
            if (const std::optional<Edge> edge = SharedEdge(solid, a, b))
                points.push_back(Times(0.5, Plus(EdgeFrom(solid, *edge), EdgeTo(solid, *edge))));
    return points;
}

std::string VertexName(const Polyhedron& solid, SpacePoint p) {
    for (std::size_t v = 0; v < solid.vertices.size(); ++v)
        if (Length(Minus(solid.vertices[v], p)) < 1e-9) return solid.letters[v];
    return {};
}

std::optional<Edge> SharedEdge(const Polyhedron& solid, int a, int b) {
    if (a == b) return std::nullopt;
    const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(a)];
    const std::vector<int>& other = solid.faces[static_cast<std::size_t>(b)];
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Edge edge{loop[k], loop[(k + 1) % loop.size()]};
        if (Holds(other, edge.from) && Holds(other, edge.to)) return edge;
    }
    return std::nullopt;
}

std::string EdgeName(const Polyhedron& solid, Edge edge) {
    const auto [first, second] = std::minmax(edge.from, edge.to);
    return solid.letters[static_cast<std::size_t>(first)] +
           solid.letters[static_cast<std::size_t>(second)];
}

std::vector<FaceRoute> FindRoutes(const Polyhedron& solid, SpacePoint start, SpacePoint end) {
    Search search{solid, start, end, {}, {}, FacesHolding(solid, end), {}, {}, {}};
    const std::vector<int> startFaces = FacesHolding(solid, start);
    if (search.endFaces.empty() || startFaces.empty()) return {};
    const int faces = static_cast<int>(solid.faces.size());
    for (int a = 0; a < faces; ++a) {
        search.frames.push_back(FrameOf(solid, a));
        search.shared.emplace_back();
        for (int b = 0; b < faces; ++b) search.shared.back().push_back(SharedEdge(solid, a, b));
    }
    for (const int first : startFaces) {
        search.faces = {first};
        search.placements = {FirstPlacement(solid, first)};
        search.extend();
    }
    // Between two points of one edge, either face carries the same line.
    std::vector<FaceRoute> routes;
    std::vector<std::vector<SpacePoint>> paths;
    for (const FaceRoute& route : search.found) {
        std::vector<SpacePoint> path = PathOf(solid, route, start, end);
        if (std::any_of(paths.begin(), paths.end(),
                        [&](const std::vector<SpacePoint>& kept) { return SamePath(kept, path); }))
            continue;
        routes.push_back(route);
        paths.push_back(std::move(path));
    }
    std::stable_sort(routes.begin(), routes.end(),
                     [](const FaceRoute& a, const FaceRoute& b) { return a.length < b.length; });
    return routes;
}

std::vector<SpacePoint> PathOf(const Polyhedron& solid, const FaceRoute& route, SpacePoint start,
                               SpacePoint end) {
    std::vector<SpacePoint> path{start};
    for (std::size_t i = 0; i < route.edges.size(); ++i) {
        const SpacePoint a = EdgeFrom(solid, route.edges[i]), b = EdgeTo(solid, route.edges[i]);
        path.push_back(Plus(a, Times(route.crossings[i], Minus(b, a))));
    }
    path.push_back(end);
    return path;
}

OpenedNet::OpenedNet(const Polyhedron& solid, const FaceRoute& route, double unfoldDegrees) {
    // The faces that open in a row, a face beside the route in front where
    // the route has none the view can face.
    std::vector<int> row = route.faces;
    std::vector<Edge> edges = route.edges;
    int staying = -1;
    for (std::size_t i = 0; i < row.size() && staying < 0; ++i)
        if (FrontOf(OutwardNormal(solid, row[i]))) staying = static_cast<int>(i);
    staying_ = staying;
    for (int f = 0; f < static_cast<int>(solid.faces.size()) && staying < 0; ++f) {
        const std::optional<Edge> hinge = SharedEdge(solid, f, row.front());
        if (!hinge || Holds(row, f) || !FrontOf(OutwardNormal(solid, f))) continue;
        row.insert(row.begin(), f);
        edges.insert(edges.begin(), *hinge);
        staying = 0;
        base_ = f;
    }
    // Where no view within the bars faces the net, it lies in the first
    // face's plane, and the view goes as near as the bars let it.
    if (staying < 0) staying = staying_ = 0;
    face(solid, row[static_cast<std::size_t>(staying)]);
    open(solid, route, row, edges, staying, unfoldDegrees);
}

OpenedNet::OpenedNet(const Polyhedron& solid, const FaceRoute& route, int stayingFace,
                     double unfoldDegrees)
    : staying_(stayingFace) {
    face(solid, route.faces[static_cast<std::size_t>(stayingFace)]);
    open(solid, route, route.faces, route.edges, stayingFace, unfoldDegrees);
}

void OpenedNet::face(const Polyhedron& solid, int face) {
    const SpacePoint n = OutwardNormal(solid, face);
    const std::array<double, 2> front = FrontOf(n).value_or(
        std::array<double, 2>{std::clamp(std::atan2(n.y, n.x) * 180 / kPi, 0.0, 180.0), 0});
    theta_ = front[0];
    phi_ = front[1];
}

void OpenedNet::open(const Polyhedron& solid, const FaceRoute& route, const std::vector<int>& row,
                     const std::vector<Edge>& edges, int staying, double unfoldDegrees) {
    const int faces = static_cast<int>(row.size());
    const int hinges = faces - 1;
    std::vector<SpacePoint> normals;
    for (const int f : row) normals.push_back(OutwardNormal(solid, f));
    std::vector<std::vector<Turn>> turns(static_cast<std::size_t>(faces));
    // Each edge's share of the bar, nearest the staying face first.
    const auto share = [&](int hinge) {
        const int order = hinge >= staying ? hinge - staying : staying - 1 - hinge;
        return std::clamp(unfoldDegrees / 90 * hinges - order, 0.0, 1.0);
    };
    // The face beyond an edge, seen from the staying face, turns about it
    // until its outward normal is the one of the face before it.
    const auto turnAbout = [&](int hinge, int moving, int towards) {
        const Edge& edge = edges[static_cast<std::size_t>(hinge)];
        SpacePoint axis = Unit(Minus(EdgeTo(solid, edge), EdgeFrom(solid, edge)));
        const SpacePoint from = normals[static_cast<std::size_t>(moving)];
        const SpacePoint to = normals[static_cast<std::size_t>(towards)];
        if (Dot(Cross(axis, from), to) < 0) axis = Times(-1, axis);
        return Turn{EdgeFrom(solid, edge), axis, share(hinge) * AngleBetween(from, to)};
    };
    for (int j = staying + 1; j < faces; ++j)
        for (int hinge = j - 1; hinge >= staying; --hinge)
            turns[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge + 1, hinge));
    for (int j = staying - 1; j >= 0; --j)
        for (int hinge = j; hinge < staying; ++hinge)
            turns[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge, hinge + 1));
    // A face in front that is not the route's carries none of it.
    const std::ptrdiff_t extra = faces - static_cast<int>(route.faces.size());
    turns_.assign(turns.begin() + extra, turns.end());
    normals_.assign(normals.begin() + extra, normals.end());
}

SpacePoint OpenedNet::at(int index, SpacePoint p) const {
    for (const Turn& t : turns_[static_cast<std::size_t>(index)])
        p = Plus(t.through, Turned(Minus(p, t.through), t.axis, t.radians));
    return p;
}

SpacePoint OpenedNet::normal(int index) const {
    SpacePoint n = normals_[static_cast<std::size_t>(index)];
    for (const Turn& t : turns_[static_cast<std::size_t>(index)]) n = Turned(n, t.axis, t.radians);
    return n;
}

namespace {

// A length as k × 0.25 × √m, m 1, 2 or 3, where it is one.
std::optional<exercise::WrittenLength> QuarterRoot(double length) {
    for (const long long m : {1, 2, 3}) {
        const double k = length * 4 / std::sqrt(static_cast<double>(m));
        if (std::fabs(k - std::round(k)) > 1e-7 || std::round(k) > 4000) continue;
        const long long whole = std::llround(k);
        return exercise::WrittenRoot(whole * whole * m, 4);
    }
    return std::nullopt;
}

}  // namespace

std::optional<NetLegs> ExactLegs(const Polyhedron& solid, const FaceRoute& route, SpacePoint start,
                                 SpacePoint end) {
    // The end where the net, opened about the first face, carries it.
    const Placement first = FirstPlacement(solid, route.faces.front());
    Placement placed = first;
    for (std::size_t i = 0; i + 1 < route.faces.size(); ++i)
        placed = Unfolded(solid, placed, FrameOf(solid, route.faces[i]),
                          FrameOf(solid, route.faces[i + 1]), route.edges[i]);
    const Flat a = first(start), b = placed(end);
    const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(route.faces.front())];
    const auto direction = [&](std::size_t k) {
        const Flat p = first(Corner(solid, route.faces.front(), k));
        const Flat q = first(Corner(solid, route.faces.front(), k + 1));
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        return Flat{(q.x - p.x) / length, (q.y - p.y) / length};
    };
    const auto across = [&](Flat u) { return (b.x - a.x) * -u.y + (b.y - a.y) * u.x; };
    // A line along an edge's direction is a length of its own, no triangle.
    for (std::size_t k = 0; k < loop.size(); ++k)
        if (std::fabs(across(direction(k))) < 1e-9) return std::nullopt;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const Flat u = direction(k);
        const double along = (b.x - a.x) * u.x + (b.y - a.y) * u.y;
        if (std::fabs(along) < 1e-9) continue;
        const std::optional<exercise::WrittenLength> alongForm = QuarterRoot(std::fabs(along));
        const std::optional<exercise::WrittenLength> acrossForm = QuarterRoot(std::fabs(across(u)));
        if (!alongForm || !acrossForm) continue;
        const Flat corner{a.x + along * u.x, a.y + along * u.y};
        return NetLegs{
            *alongForm,
            *acrossForm,
            Plus(first.origin, Plus(Times(corner.x, first.first), Times(corner.y, first.second))),
            {loop[k], loop[(k + 1) % loop.size()]}};
    }
    return std::nullopt;
}

exercise::WrittenLength WrittenLengthOf(const Polyhedron& solid, const FaceRoute& route,
                                        SpacePoint start, SpacePoint end) {
    if (!ExactLegs(solid, route, start, end)) {
        if (const auto plain = QuarterRoot(route.length)) return *plain;
        exercise::WrittenLength measured;
        measured.decimal = "≈ " + scene::TwoPlaces(route.length);
        return measured;
    }
    // The legs' squares are sixteenths, so the square of the whole is too.
    const long long sixteenths = std::llround(route.length * route.length * 16);
    return exercise::WrittenRoot(sixteenths, 4);
}

}  // namespace solids
