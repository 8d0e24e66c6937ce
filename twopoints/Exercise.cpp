#include "twopoints/Exercise.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw/Curves.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "solids/RouteChoice.h"
#include "twopoints/BoxDimensions.h"
#include "twopoints/Net.h"
#include "twopoints/Picture.h"

namespace twopoints {

namespace {

using solids::Dimension;
using solids::DragCrossing;
using solids::HeldEdge;
using solids::KeyCrossing;
using solids::PutCrossings;
using solids::Tighten;

using solids::kNoneChosen;
using solids::kRouteChoices;
using solids::kSnap;

SpacePoint FromShares(const BoxSize& box, SpacePoint share) {
    return {share.x * box.fg / 2, share.y * box.ef / 2, share.z * box.ae / 2};
}

SpacePoint ToShares(const BoxSize& box, SpacePoint p) {
    return {p.x / (box.fg / 2), p.y / (box.ef / 2), p.z / (box.ae / 2)};
}

SpacePoint StartOf(const scene::Scene& s) {
    return FromShares(BoxOf(s), s.startOnBox);
}
SpacePoint EndOf(const scene::Scene& s) {
    return FromShares(BoxOf(s), s.endOnBox);
}

bool Same(SpacePoint a, SpacePoint b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The names of the edges crossed, "AB,FE", short enough for an option
// button.
std::string CrossedEdges(const BoxSize& box, const Route& route) {
    if (route.edges.empty()) return "同じ面";
    std::string text;
    for (std::size_t i = 0; i < route.edges.size(); ++i) {
        if (i > 0) text += ",";
        text += EdgeName(box, route.edges[i]);
    }
    return text;
}

std::string EdgesOf(const BoxSize& box, const Route& route) {
    return route.edges.empty() ? CrossedEdges(box, route) : "辺" + CrossedEdges(box, route);
}

// The routes for the scene's box and points, shortest first, and the ones
// offered while the answer is hidden: the fewest edges first, then by the
// edges' names, an order that tells nothing of their lengths.
struct Found {
    BoxSize box{0, 0, 0};
    SpacePoint start, end;
    std::vector<Route> routes;
    std::vector<std::size_t> byEdges;  // every place in routes
};

// Whether the pupil sees the whole route from the view the exercise opens
// in, θ 50 and φ 16: every face of it turned that way.
bool SeenAtStart(const Route& route) {
    static const scene::Scene start = [] {
        scene::Scene s;
        scene::SetViewDirection(s, 50, 16);
        return s;
    }();
    return std::all_of(route.faces.begin(), route.faces.end(),
                       [](Face face) { return draw::FacesViewer(start, OutwardNormal(face)); });
}

// Routes of one length, shortest first, with those seen at the start ahead
// of the others, so that the first listed is drawn solid from the start.
void SeenFirstAmongTies(std::vector<Route>& routes) {
    for (auto tie = routes.begin(); tie != routes.end();) {
        const auto next = std::find_if(tie, routes.end(), [&](const Route& r) {
            return r.length - tie->length > 1e-9;
        });
        std::stable_partition(tie, next, SeenAtStart);
        tie = next;
    }
}

// Found again only when the box or a point changed: every event asks for
// them several times.
const Found& FoundFor(const scene::Scene& s) {
    static Found last;
    const BoxSize box = BoxOf(s);
    const SpacePoint start = StartOf(s), end = EndOf(s);
    if (box.fg == last.box.fg && box.ef == last.box.ef && box.ae == last.box.ae &&
        Same(start, last.start) && Same(end, last.end))
        return last;
    last = {box, start, end, FindRoutes(box, start, end), {}};
    SeenFirstAmongTies(last.routes);
    const std::vector<Route>& routes = last.routes;
    for (std::size_t i = 0; i < routes.size(); ++i) last.byEdges.push_back(i);
    std::sort(last.byEdges.begin(), last.byEdges.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple(routes[a].edges.size(), CrossedEdges(box, routes[a]), routes[a].faces) <
               std::tuple(routes[b].edges.size(), CrossedEdges(box, routes[b]), routes[b].faces);
    });
    return last;
}

const std::vector<Route>& RoutesOf(const scene::Scene& s) {
    return FoundFor(s).routes;
}

// Whether the route at `at` among routes shortest first is as short as the
// first.
bool IsShortest(const std::vector<Route>& routes, std::size_t at) {
    return routes[at].length - routes.front().length < 1e-9;
}

// The route of an option button or of the list, in the order they now offer
// them; none where there is no such route.
const Route* OfferedRoute(const scene::Scene& s, int choice) {
    const Found& found = FoundFor(s);
    if (choice < 0) return nullptr;
    const std::size_t at = static_cast<std::size_t>(choice);
    if (scene::AnswerHidden(s))
        return at < found.byEdges.size() ? &found.routes[found.byEdges[at]] : nullptr;
    return at < found.routes.size() ? &found.routes[at] : nullptr;
}

// An edge's two letters in the order of the alphabet, so that "GF" and "FG"
// name one edge.
std::string Unordered(std::string edge) {
    std::sort(edge.begin(), edge.end());
    return edge;
}

// Whether a task's name for a route, "BF,CG", gives its edges in order,
// each by its ends in either order.
bool NamedBy(const BoxSize& box, const Route& route, const std::string& name) {
    std::vector<std::string> given{""};
    for (const char c : name) {
        if (c == ',')
            given.emplace_back();
        else
            given.back() += c;
    }
    if (given.size() != route.edges.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (Unordered(given[i]) != Unordered(EdgeName(box, route.edges[i]))) return false;
    return true;
}

// The route the task names, while the two points have one of that name.
const Route* NamedRouteOf(const scene::Scene& s) {
    if (s.namedRoute.empty()) return nullptr;
    const BoxSize box = BoxOf(s);
    for (const Route& route : RoutesOf(s))
        if (NamedBy(box, route, s.namedRoute)) return &route;
    return nullptr;
}

// The vertices and the edges' midpoints, where a dragged point snaps.
std::vector<SpacePoint> SnapPoints(const BoxSize& box) {
    std::vector<SpacePoint> points;
    for (int v = 0; v < 8; ++v) points.push_back(Vertex(box, v));
    for (const Face a : kFaces)
        for (const Face b : kFaces)
            if (static_cast<int>(a) < static_cast<int>(b) && Adjacent(a, b)) {
                const Segment e = SharedEdge(box, a, b);
                points.push_back(
                    {(e.from.x + e.to.x) / 2, (e.from.y + e.to.y) / 2, (e.from.z + e.to.z) / 2});
            }
    return points;
}

// The point of a face turned towards the viewer under the pointer, or a
// vertex or edge midpoint near it.
std::optional<SpacePoint> SurfacePointUnder(scene::Scene& s, const BoxSize& box, double x,
                                            double y) {
    for (const SpacePoint p : SnapPoints(box)) {
        const scene::ScreenPoint on = scene::Projected(s, InScene(p));
        if (std::hypot(on.x - x, on.y - y) < kSnap) return p;
    }
    const double half[3] = {box.fg / 2, box.ef / 2, box.ae / 2};
    for (const Face face : kFaces) {
        const SpacePoint n = OutwardNormal(face);
        if (!draw::FacesViewer(s, n)) continue;
        const int axis = n.x != 0 ? 0 : n.y != 0 ? 1 : 2;
        const double side = n.x + n.y + n.z;
        const std::optional<SpacePoint> hit =
            scene::PointOnPlaneUnder(s, x, y, axis, side * half[axis] / 2);
        if (!hit) continue;
        const SpacePoint p{hit->x * 2, hit->y * 2, hit->z * 2};
        if (std::fabs(p.x) <= half[0] && std::fabs(p.y) <= half[1] && std::fabs(p.z) <= half[2])
            return p;
    }
    return std::nullopt;
}

// The route shown, with its crossings where the pupil moved them; none
// where the two points have no route.
std::optional<Route> ShownRoute(const scene::Scene& s) {
    if (const Route* named = NamedRouteOf(s)) {
        Route route = *named;
        if (s.crossingsMoved.size() == route.crossings.size()) {
            route.crossings = s.crossingsMoved;
        } else if (scene::AnswerHidden(s)) {
            // Taut, it would show where the answer crosses the edges.
            std::fill(route.crossings.begin(), route.crossings.end(), 0.5);
        }
        return route;
    }
    const std::vector<Route>& routes = RoutesOf(s);
    if (routes.empty()) return std::nullopt;
    const Route* chosen = OfferedRoute(s, s.chosenOption);
    // None chosen: the shortest, but no route at all while the answer is
    // hidden.
    if (chosen == nullptr && scene::AnswerHidden(s)) return std::nullopt;
    Route route = chosen ? *chosen : routes.front();
    if (s.crossingsMoved.size() == route.crossings.size()) route.crossings = s.crossingsMoved;
    return route;
}

double LengthOf(const std::vector<SpacePoint>& path) {
    double length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        length += std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y,
                             path[i + 1].z - path[i].z);
    return length;
}

// The edge of the crossing the keys move, as it lies while the net opens.
std::optional<HeldEdge> HeldEdgeOf(const scene::Scene& s, const Route& route,
                                   double unfoldDegrees) {
    if (route.edges.empty()) return std::nullopt;
    const int i = std::clamp(s.heldCrossing, 0, static_cast<int>(route.edges.size()) - 1);
    const OpenedRoute opened(BoxOf(s), route, unfoldDegrees);
    const Segment& edge = route.edges[static_cast<std::size_t>(i)];
    return HeldEdge{i, InScene(opened.at(i, edge.from)), InScene(opened.at(i, edge.to))};
}

// The route whose option button read `name` while the answer was hidden;
// none for an empty name or one no route has now.
const Route* RouteNamed(const BoxSize& box, const std::vector<Route>& routes,
                        const std::string& name) {
    if (name.empty()) return nullptr;
    const auto found = std::find_if(routes.begin(), routes.end(), [&](const Route& route) {
        return CrossedEdges(box, route) == name;
    });
    return found == routes.end() ? nullptr : &*found;
}

// The box's axis that a vector along an edge, or a face's normal, runs on.
int AxisOf(SpacePoint v) {
    return v.x != 0 ? 0 : v.y != 0 ? 1 : 2;
}

double Along(SpacePoint v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// What one face adds to a leg, and whether the pupil knows that length
// from the box and the two points alone.
struct Piece {
    double length;
    bool known;
};

// "4 + 3" where each face adds a known piece that is a multiple of 0.5, as
// the box's edges are; otherwise the leg whole, "5".
exercise::Leg LegOf(const std::vector<Piece>& pieces) {
    exercise::Leg leg;
    bool halves = true;
    std::string sum;
    for (const Piece& piece : pieces) {
        leg.length += piece.length;
        if (piece.length == 0) continue;
        halves = halves && piece.known && exercise::NearHalfMultiple(piece.length);
        sum += (sum.empty() ? "" : " + ") + scene::NumberToText(piece.length);
    }
    leg.written = halves ? sum : scene::NumberToText(leg.length);
    if (leg.written.empty()) leg.written = "0";
    return leg;
}

// The two legs of the string's right triangle on the route's net, each as
// the sum of what every face adds to it, a sum first; between sums or
// single lengths, the longer first. On the net each face's two axes are two
// of the box's: the edge crossed keeps its own, and the next face's other
// axis takes the one the edge left.
std::array<exercise::Leg, 2> LegsOnNet(const Route& route, const BoxSize& box, SpacePoint start,
                                       SpacePoint end) {
    const std::vector<SpacePoint> path = PathOf(route, start, end);
    const int normal = AxisOf(OutwardNormal(route.faces.front()));
    std::array<int, 2> axes{(normal + 1) % 3, (normal + 2) % 3};
    std::array<std::vector<Piece>, 2> pieces;
    const SpacePoint sides{box.fg, box.ef, box.ae};
    // The net's coordinates are sums of exact lengths; rounding only clears
    // what the crossings' shares add.
    const auto tidy = [](double v) { return std::round(std::fabs(v) * 1e9) / 1e9; };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (i > 0) {
            const int kept = AxisOf(Minus(route.edges[i - 1].to, route.edges[i - 1].from));
            const int other = 3 - kept - AxisOf(OutwardNormal(route.faces[i]));
            for (int& axis : axes)
                if (axis != kept) axis = other;
        }
        const SpacePoint piece = Minus(path[i + 1], path[i]);
        // P's and Q's faces add how far the point stands from the edge; a
        // face between them adds its whole side, or else a length that only
        // the answer's crossings give, which the pupil cannot know.
        const bool between = i > 0 && i + 2 < path.size();
        for (std::size_t leg = 0; leg < 2; ++leg) {
            const double length = tidy(Along(piece, axes[leg]));
            const bool known = !between || length == 0 ||
                               std::fabs(length - Along(sides, axes[leg])) < 1e-9;
            pieces[leg].push_back({length, known});
        }
    }
    exercise::Leg a = LegOf(pieces[0]), b = LegOf(pieces[1]);
    const bool aSum = a.written.find(" + ") != std::string::npos;
    const bool bSum = b.written.find(" + ") != std::string::npos;
    if (aSum != bSum ? bSum : b.length > a.length) std::swap(a, b);
    return {a, b};
}

class TwoPointExercise : public solids::SolidExercise {
  public:
    const char* name() const override { return "直方体"; }
    std::string task(const scene::Scene& s) const override {
        if (const Route* named = NamedRouteOf(s))
            return "直方体の2点P,Qを" + EdgesOf(BoxOf(s), *named) +
                   "を通るひもで結び,ひもの長さをできるだけ短くしたい";
        return "直方体の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override { return solids::kTwoPointHints; }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kBoxDimensions;
    }
    std::string refusal(const solids::Dimensions&) const override { return {}; }

    void start(scene::Scene& s) const override {
        s.startOnBox = {1, -1, 1};  // A
        s.endOnBox = {-1, 1, -1};   // G
        s.draggedPoint = 0;
        s.chosenOption = kNoneChosen;
        s.namedRoute.clear();
        Tighten(s);
    }
    void dimensionsChanged(scene::Scene& s) const override {
        s.chosenOption = kNoneChosen;
        Tighten(s);
    }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const BoxSize box = BoxOf(s);
        DrawBox(s, canvas, box);
        const std::optional<Route> route = ShownRoute(s);
        if (!route) {
            DrawLetters(s, canvas, {{"P", StartOf(s)}, {"Q", EndOf(s)}}, BoxVertices(box));
            return;
        }
        const OpenedRoute opened(box, *route, unfoldDegrees);
        if (unfoldDegrees > 0) DrawOpenedFaces(s, canvas, box, *route, opened, opened.staying());
        const std::vector<SpacePoint> path = PathOf(*route, StartOf(s), EndOf(s));
        DrawString(s, canvas, opened, path);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const scene::ScreenPoint on =
                scene::Projected(s, InScene(opened.at(static_cast<int>(i) - 1, path[i])));
            canvas.DrawDot(static_cast<float>(on.x), static_cast<float>(on.y), {255, 0, 0});
        }
        // P and Q where the net has carried them; the closed box's vertices,
        // or once it opens the corners of the route's net.
        const int lastFace = static_cast<int>(route->faces.size()) - 1;
        DrawLetters(s, canvas,
                    {{"P", opened.at(0, StartOf(s))}, {"Q", opened.at(lastFace, EndOf(s))}},
                    unfoldDegrees > 0 ? NetVertices(box, *route, opened) : BoxVertices(box));
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfoldDegrees) const override {
        const BoxSize box = BoxOf(s);
        std::vector<SpacePoint> points;
        for (int v = 0; v < 8; ++v) points.push_back(InScene(Vertex(box, v)));
        const std::optional<Route> route = ShownRoute(s);
        if (unfoldDegrees == 0 || !route) return points;
        const OpenedRoute opened(box, *route, unfoldDegrees);
        for (int i = 0; i < static_cast<int>(route->faces.size()); ++i)
            for (const SpacePoint c : Corners(box, route->faces[static_cast<std::size_t>(i)]))
                points.push_back(InScene(opened.at(i, c)));
        return points;
    }

    solids::NetView netView(const scene::Scene& s) const override {
        const std::optional<Route> route = ShownRoute(s);
        if (!route) return {90, 90};
        const FaceView front = OpenedRoute(BoxOf(s), *route, 90).front();
        return {front.theta, front.phi};
    }

    // Whatever is nearest the pointer within a unit of it: P or Q on the
    // closed box, or a crossing, which moves along its edge at any angle of
    // the unfold bar.
    void pressAt(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        s.draggedPoint = 0;
        double nearest = 1;
        const auto consider = [&](SpacePoint p, int which, int crossing) {
            const scene::ScreenPoint on = scene::Projected(s, p);
            const double d = std::hypot(on.x - x, on.y - y);
            if (d >= nearest) return;
            nearest = d;
            s.draggedPoint = which;
            if (crossing >= 0) s.heldCrossing = crossing;
        };
        if (unfoldDegrees == 0) {
            consider(InScene(StartOf(s)), 1, -1);
            consider(InScene(EndOf(s)), 2, -1);
        }
        const std::optional<Route> route = ShownRoute(s);
        if (!route) return;
        const OpenedRoute opened(BoxOf(s), *route, unfoldDegrees);
        const std::vector<SpacePoint> path = PathOf(*route, StartOf(s), EndOf(s));
        for (int i = 0; i + 2 < static_cast<int>(path.size()); ++i)
            consider(InScene(opened.at(i, path[static_cast<std::size_t>(i) + 1])), 3, i);
    }

    bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        if (s.draggedPoint == 3) {
            const std::optional<Route> route = ShownRoute(s);
            if (!route) return false;
            const std::optional<HeldEdge> edge = HeldEdgeOf(s, *route, unfoldDegrees);
            return edge && DragCrossing(s, route->crossings, *edge, x, y);
        }
        if (s.draggedPoint == 0 || unfoldDegrees != 0) return false;
        const BoxSize box = BoxOf(s);
        const std::optional<SpacePoint> p = SurfacePointUnder(s, box, x, y);
        if (!p) return false;
        (s.draggedPoint == 1 ? s.startOnBox : s.endOnBox) = ToShares(box, *p);
        // Points of the pupil's own make a task of the pupil's own.
        s.namedRoute.clear();
        s.chosenOption = kNoneChosen;
        Tighten(s);
        return true;
    }

    std::optional<std::array<SpacePoint, 2>> ends(const scene::Scene& s) const override {
        return std::array<SpacePoint, 2>{StartOf(s), EndOf(s)};
    }
    bool putEnds(scene::Scene& s, SpacePoint start, SpacePoint end) const override {
        const BoxSize box = BoxOf(s);
        if (FacesHolding(box, start).empty() || FacesHolding(box, end).empty()) return false;
        s.startOnBox = ToShares(box, start);
        s.endOnBox = ToShares(box, end);
        s.namedRoute.clear();
        s.chosenOption = kNoneChosen;
        Tighten(s);
        return true;
    }

    std::string namedRoute(const scene::Scene& s) const override {
        return NamedRouteOf(s) ? s.namedRoute : "";
    }
    std::string nameRoute(scene::Scene& s, const std::string& name) const override {
        s.namedRoute = name;
        if (NamedRouteOf(s) == nullptr) {
            s.namedRoute.clear();
            return "この2点を結ぶ道に、辺" + name + "を通るものはありません";
        }
        s.chosenOption = kNoneChosen;
        Tighten(s);
        return "";
    }

    std::vector<double> crossings(const scene::Scene& s) const override {
        return s.crossingsMoved;
    }
    bool putCrossings(scene::Scene& s, const std::vector<double>& places) const override {
        const std::optional<Route> route = ShownRoute(s);
        return route && PutCrossings(s, route->crossings.size(), places);
    }

    bool keyed(scene::Scene& s, double unfoldDegrees, const solids::CanvasKey& key) const override {
        const std::optional<Route> route = ShownRoute(s);
        if (!route) return false;
        const std::optional<HeldEdge> edge = HeldEdgeOf(s, *route, unfoldDegrees);
        return edge && KeyCrossing(s, route->crossings, *edge, key);
    }

    // While the answer is hidden, each route by the edges it crosses;
    // after, by its place in order of length.
    std::array<std::string, 3> choices(const scene::Scene& s) const override {
        std::array<std::string, 3> captions;
        // The task gives the route.
        if (NamedRouteOf(s)) return captions;
        for (int i = 0; i < kRouteChoices; ++i) {
            const Route* route = OfferedRoute(s, i);
            if (route == nullptr) continue;
            std::string& caption = captions[static_cast<std::size_t>(i)];
            caption = scene::AnswerHidden(s) ? CrossedEdges(BoxOf(s), *route)
                                             : "道" + std::to_string(i + 1);
        }
        return captions;
    }
    void choose(scene::Scene& s, int choice) const override {
        s.chosenOption = choice;
        Tighten(s);
    }
    std::vector<std::string> routeNames(const scene::Scene& s) const override {
        std::vector<std::string> names;
        if (NamedRouteOf(s)) return names;
        const BoxSize box = BoxOf(s);
        const int count = static_cast<int>(RoutesOf(s).size());
        for (int i = 0; i < count; ++i) {
            const Route& route = *OfferedRoute(s, i);
            names.push_back(scene::AnswerHidden(s)
                                ? CrossedEdges(box, route)
                                : "道" + std::to_string(i + 1) + " " + CrossedEdges(box, route));
        }
        return names;
    }

    double drawnLength(const scene::Scene& s) const override {
        const std::optional<Route> route = ShownRoute(s);
        return route ? LengthOf(PathOf(*route, StartOf(s), EndOf(s))) : 0;
    }

    bool choicesNameRoutes() const override { return true; }
    bool listsRoutes() const override { return true; }
    // None chosen, the shortest is drawn, the first once in order of length.
    int drawnChoice(const scene::Scene& s) const override {
        if (NamedRouteOf(s)) return kNoneChosen;
        if (s.chosenOption >= 0) return s.chosenOption;
        return scene::AnswerHidden(s) || RoutesOf(s).empty() ? kNoneChosen : 0;
    }

    // The pupil's route by its button's name and every shortest route,
    // the first worked out on its net by 三平方の定理.
    // On a route the task names, that route's shortest, worked out alike.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        exercise::ShortestCheck check;
        const std::vector<Route>& routes = RoutesOf(s);
        if (routes.empty()) return check;
        const BoxSize box = BoxOf(s);
        const Route* taskRoute = NamedRouteOf(s);
        const Route& first = taskRoute ? *taskRoute : routes.front();
        check.length = first.length;
        if (taskRoute) {
            check.working.push_back(EdgesOf(box, first) + "を通るとき");
        } else {
            if (const Route* predicted = RouteNamed(box, routes, s.predictedRoute))
                check.working.push_back("予想した道 " + EdgesOf(box, *predicted));
            std::vector<std::string> shortest;
            for (std::size_t i = 0; i < routes.size() && IsShortest(routes, i); ++i)
                shortest.push_back(EdgesOf(box, routes[i]));
            check.working.push_back(solids::ShortestRoutesLine(shortest));
        }
        const std::array<exercise::Leg, 2> legs = LegsOnNet(first, box, StartOf(s), EndOf(s));
        if (exercise::NearHalfMultiple(legs[0].length) &&
            exercise::NearHalfMultiple(legs[1].length)) {
            const std::vector<std::string> steps =
                exercise::PythagorasWorking("PQ", legs[0], legs[1], WrittenLengthOf(first));
            check.working.insert(check.working.end(), steps.begin(), steps.end());
        } else {
            check.working.push_back("PQ " + exercise::AsWritten(WrittenLengthOf(first)));
        }
        return check;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const BoxSize box = BoxOf(s);
        const std::vector<Route>& routes = RoutesOf(s);
        if (routes.empty()) return {{"道が見つかりません", {}, ""}};
        if (const Route* named = NamedRouteOf(s))
            return {{"いまの長さ ", exercise::InDecimals(drawnLength(s)), ""},
                    {EdgesOf(box, *named) + "を通るとき", {}, ""},
                    {"最短 ", WrittenLengthOf(*named), ""}};
        std::vector<solids::RouteRow> rows;
        for (const Route& r : routes)
            rows.push_back({EdgesOf(box, r), WrittenLengthOf(r), r.length});
        return solids::RoutePanel(rows, drawnLength(s), scene::AnswerHidden(s), s.chosenOption);
    }

    // The length with the held crossing at each place along its edge, the
    // others where they are.
    std::optional<draw::LengthGraph> graph(const scene::Scene& s) const override {
        const std::optional<Route> route = ShownRoute(s);
        if (!route || route->edges.empty()) return std::nullopt;
        const int held = std::clamp(s.heldCrossing, 0, static_cast<int>(route->edges.size()) - 1);
        const std::size_t at = static_cast<std::size_t>(held);
        const std::string edge = EdgeName(BoxOf(s), route->edges[at]);
        return solids::CrossingGraph(
            [&](double place) {
                Route trial = *route;
                trial.crossings[at] = place;
                return LengthOf(PathOf(trial, StartOf(s), EndOf(s)));
            },
            route->crossings[at], drawnLength(s), edge.substr(0, 1), edge.substr(1, 1));
    }
};

}  // namespace

const solids::SolidExercise& Exercise() {
    static const TwoPointExercise exercise;
    return exercise;
}

}  // namespace twopoints
