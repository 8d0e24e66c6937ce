#include "solids/PolyhedronPoints.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw/Curves.h"
#include "exercise/Working.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "solids/RouteChoice.h"
#include "solids/SidePoints.h"

namespace solids {

namespace {

using scene::Dot;
using scene::Minus;
using scene::Plus;
using scene::Times;

SpacePoint InScene(SpacePoint p) {
    return Times(0.5, p);
}

double Distance(SpacePoint a, SpacePoint b) {
    return std::sqrt(Dot(Minus(a, b), Minus(a, b)));
}

// A point of the surface kept as its face and its place there, x along the
// face's first side and y along its last, so that it keeps its place when
// the solid's lengths change; the face's number in z.
SpacePoint FromShares(const Polyhedron& solid, SpacePoint share) {
    const int last = static_cast<int>(solid.faces.size()) - 1;
    const std::size_t face =
        static_cast<std::size_t>(std::clamp(static_cast<int>(share.z), 0, last));
    const std::vector<int>& loop = solid.faces[face];
    const SpacePoint o = solid.vertices[static_cast<std::size_t>(loop.front())];
    const SpacePoint a = Minus(solid.vertices[static_cast<std::size_t>(loop[1])], o);
    const SpacePoint b = Minus(solid.vertices[static_cast<std::size_t>(loop.back())], o);
    return Plus(o, Plus(Times(share.x, a), Times(share.y, b)));
}

SpacePoint ToShares(const Polyhedron& solid, SpacePoint p) {
    const std::vector<int> faces = FacesHolding(solid, p);
    const int face = faces.empty() ? 0 : faces.front();
    const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(face)];
    const SpacePoint o = solid.vertices[static_cast<std::size_t>(loop.front())];
    const SpacePoint a = Minus(solid.vertices[static_cast<std::size_t>(loop[1])], o);
    const SpacePoint b = Minus(solid.vertices[static_cast<std::size_t>(loop.back())], o);
    const SpacePoint d = Minus(p, o);
    // p − o = x a + y b, solved in the face's plane.
    const double aa = Dot(a, a), ab = Dot(a, b), bb = Dot(b, b), da = Dot(d, a), db = Dot(d, b);
    const double det = aa * bb - ab * ab;
    const double x = (da * bb - db * ab) / det, y = (db * aa - da * ab) / det;
    return {Tidied(x, 1.0 / 48), Tidied(y, 1.0 / 48), static_cast<double>(face)};
}

SpacePoint AtSpot(const Polyhedron& solid, Spot spot) {
    return Times(0.5, Plus(solid.vertices[static_cast<std::size_t>(spot.a)],
                           solid.vertices[static_cast<std::size_t>(spot.b)]));
}

// How H is found: "Qから辺BDに垂線QHをひくと", on the edge's line beyond its
// ends "辺BDの延長に", or, where P is off that line, onto the line through P
// that runs with the edge.
std::string FootOfQ(const Polyhedron& solid, Edge edge, SpacePoint p, SpacePoint h) {
    const SpacePoint a = solid.vertices[static_cast<std::size_t>(edge.from)];
    const SpacePoint b = solid.vertices[static_cast<std::size_t>(edge.to)];
    const SpacePoint ab = Minus(b, a);
    const SpacePoint off = Minus(Minus(p, a), Times(Dot(Minus(p, a), ab) / Dot(ab, ab), ab));
    const std::string name = "辺" + EdgeName(solid, edge);
    if (std::sqrt(Dot(off, off)) > 1e-9)
        return "Qから、Pを通り" + name + "に平行な直線に垂線QHをひくと";
    const double t = Dot(Minus(h, a), ab) / Dot(ab, ab);
    const bool beyond = t < -1e-9 || t > 1 + 1e-9;
    return "Qから" + name + (beyond ? std::string("の延長") : std::string()) + "に垂線QHをひくと";
}

// The two points on a solid.
struct Ends {
    const Polyhedron& solid;
    SpacePoint start, end;
};

bool OnSegment(SpacePoint p, SpacePoint a, SpacePoint b) {
    const SpacePoint ab = Minus(b, a);
    const double t = std::clamp(Dot(Minus(p, a), ab) / Dot(ab, ab), 0.0, 1.0);
    return Distance(p, Plus(a, Times(t, ab))) < 1e-9;
}

// The names of the edges crossed, "BE,CF", short enough for an option
// button; on one face "同じ面", or "辺AD上" where the two points lie on
// one edge.
std::string CrossedEdges(const Ends& ends, const FaceRoute& route) {
    const Polyhedron& solid = ends.solid;
    if (route.edges.empty()) {
        const std::vector<int>& loop = solid.faces[static_cast<std::size_t>(route.faces.front())];
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const Edge edge{loop[k], loop[(k + 1) % loop.size()]};
            const SpacePoint a = solid.vertices[static_cast<std::size_t>(edge.from)];
            const SpacePoint b = solid.vertices[static_cast<std::size_t>(edge.to)];
            if (OnSegment(ends.start, a, b) && OnSegment(ends.end, a, b))
                return "辺" + EdgeName(solid, edge) + "上";
        }
        return "同じ面";
    }
    std::string text;
    for (std::size_t i = 0; i < route.edges.size(); ++i) {
        if (i > 0) text += ",";
        text += EdgeName(solid, route.edges[i]);
    }
    return text;
}

// The route as the working names it: "辺BE,CF", "同じ面".
std::string EdgesOf(const std::string& crossed, const FaceRoute& route) {
    return route.edges.empty() ? crossed : "辺" + crossed;
}

bool IsShortest(const std::vector<FaceRoute>& routes, std::size_t at) {
    return routes[at].length - routes.front().length < 1e-9;
}

double LengthOf(const std::vector<SpacePoint>& path) {
    double length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += Distance(path[i + 1], path[i]);
    return length;
}

// The string taut again on a route chosen anew.
class TwoPointsOnPolyhedron : public SolidExercise {
  public:
    explicit TwoPointsOnPolyhedron(const PolyhedronTask& task) : task_(task) {}

    const char* name() const override { return task_.name; }
    std::string task(const scene::Scene&) const override {
        return std::string(task_.name) +
               "の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override { return solids::kTwoPointHints; }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return task_.dimensions;
    }
    std::string refusal(const Dimensions& d) const override { return task_.refusal(d); }

    void start(scene::Scene& s) const override {
        const Polyhedron solid = SolidOf(s);
        s.startOnBox = ToShares(solid, AtSpot(solid, task_.start));
        s.endOnBox = ToShares(solid, AtSpot(solid, task_.end));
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
        const Found& found = FoundFor(s);
        const Polyhedron& solid = found.solid;
        DrawSolid(s, canvas, solid);
        const std::optional<FaceRoute> route = ShownRoute(s);
        if (!route) {
            DrawLetters(s, canvas, {{"P", found.start}, {"Q", found.end}}, SolidVertices(solid));
            return;
        }
        const OpenedNet opened(solid, *route, unfoldDegrees);
        if (unfoldDegrees > 0) DrawOpenedFaces(s, canvas, solid, *route, opened);
        const std::vector<SpacePoint> path = PathOf(solid, *route, found.start, found.end);
        for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            draw::DrawStraight(s, canvas, InScene(opened.at(i, path[at])),
                               InScene(opened.at(i, path[at + 1])),
                               draw::FacesViewer(s, opened.normal(i)), draw::StringPen());
        }
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            const scene::ScreenPoint on =
                scene::Projected(s, InScene(opened.at(static_cast<int>(i) - 1, path[i])));
            canvas.DrawDot(static_cast<float>(on.x), static_cast<float>(on.y), {255, 0, 0});
        }
        const int lastFace = static_cast<int>(route->faces.size()) - 1;
        DrawLetters(s, canvas,
                    {{"P", opened.at(0, found.start)}, {"Q", opened.at(lastFace, found.end)}},
                    unfoldDegrees > 0 ? NetVertices(solid, *route, opened) : SolidVertices(solid));
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfoldDegrees) const override {
        const Polyhedron& solid = FoundFor(s).solid;
        std::vector<SpacePoint> points;
        for (const SpacePoint v : solid.vertices) points.push_back(InScene(v));
        const std::optional<FaceRoute> route = ShownRoute(s);
        if (unfoldDegrees == 0 || !route) return points;
        const OpenedNet opened(solid, *route, unfoldDegrees);
        for (int i = 0; i < static_cast<int>(route->faces.size()); ++i)
            for (const int v :
                 solid.faces[static_cast<std::size_t>(route->faces[static_cast<std::size_t>(i)])])
                points.push_back(
                    InScene(opened.at(i, solid.vertices[static_cast<std::size_t>(v)])));
        return points;
    }

    NetView netView(const scene::Scene& s) const override {
        const std::optional<FaceRoute> route = ShownRoute(s);
        if (!route) return {90, 90};
        const OpenedNet opened(FoundFor(s).solid, *route, 90);
        return {opened.theta(), opened.phi()};
    }

    // Whatever is nearest the pointer within a unit of it: P or Q on the
    // closed solid, or a crossing, which moves along its edge at any angle
    // of the unfold bar.
    void pressAt(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        s.draggedPoint = 0;
        const Found& found = FoundFor(s);
        if (unfoldDegrees == 0)
            s.draggedPoint = NearerOfTwo(s, InScene(found.start), InScene(found.end), x, y);
        const std::optional<FaceRoute> route = ShownRoute(s);
        if (!route) return;
        double nearest = 1;
        if (s.draggedPoint != 0) {
            const scene::ScreenPoint on =
                scene::Projected(s, InScene(s.draggedPoint == 1 ? found.start : found.end));
            nearest = std::hypot(on.x - x, on.y - y);
        }
        const OpenedNet opened(found.solid, *route, unfoldDegrees);
        const std::vector<SpacePoint> path = PathOf(found.solid, *route, found.start, found.end);
        for (int i = 0; i + 2 < static_cast<int>(path.size()); ++i) {
            const scene::ScreenPoint on =
                scene::Projected(s, InScene(opened.at(i, path[static_cast<std::size_t>(i) + 1])));
            const double d = std::hypot(on.x - x, on.y - y);
            if (d >= nearest) continue;
            nearest = d;
            s.draggedPoint = 3;
            s.heldCrossing = i;
        }
    }

    bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        if (s.draggedPoint == 3) {
            const std::optional<FaceRoute> route = ShownRoute(s);
            const std::optional<HeldEdge> edge =
                route ? HeldEdgeOf(s, *route, unfoldDegrees) : std::nullopt;
            return edge && DragCrossing(s, route->crossings, *edge, x, y);
        }
        if (s.draggedPoint == 0 || unfoldDegrees != 0) return false;
        const Polyhedron& solid = FoundFor(s).solid;
        const std::optional<SpacePoint> p = SurfacePointUnder(s, solid, x, y);
        if (!p) return false;
        (s.draggedPoint == 1 ? s.startOnBox : s.endOnBox) = ToShares(solid, *p);
        s.chosenOption = kNoneChosen;
        Tighten(s);
        return true;
    }

    // The arrows move the crossing held last along its edge.
    bool keyed(scene::Scene& s, double unfoldDegrees, const CanvasKey& key) const override {
        const std::optional<FaceRoute> route = ShownRoute(s);
        const std::optional<HeldEdge> edge =
            route ? HeldEdgeOf(s, *route, unfoldDegrees) : std::nullopt;
        return edge && KeyCrossing(s, route->crossings, *edge, key);
    }

    std::optional<std::array<SpacePoint, 2>> ends(const scene::Scene& s) const override {
        const Found& found = FoundFor(s);
        return std::array<SpacePoint, 2>{found.start, found.end};
    }
    bool putEnds(scene::Scene& s, SpacePoint start, SpacePoint end) const override {
        const Polyhedron solid = SolidOf(s);
        if (FacesHolding(solid, start).empty() || FacesHolding(solid, end).empty()) return false;
        s.startOnBox = ToShares(solid, start);
        s.endOnBox = ToShares(solid, end);
        s.chosenOption = kNoneChosen;
        Tighten(s);
        return true;
    }
    std::string nameRoute(scene::Scene&, const std::string&) const override {
        return std::string(task_.name) + "では道を辺の名前で選べません";
    }

    std::vector<double> crossings(const scene::Scene& s) const override { return s.crossingsMoved; }
    bool putCrossings(scene::Scene& s, const std::vector<double>& places) const override {
        const std::optional<FaceRoute> route = ShownRoute(s);
        return route && PutCrossings(s, route->crossings.size(), places);
    }

    // While the answer is hidden, each route by the edges it crosses;
    // after, by its place in order of length.
    std::array<std::string, 3> choices(const scene::Scene& s) const override {
        std::array<std::string, 3> captions;
        for (int i = 0; i < kRouteChoices; ++i)
            if (const FaceRoute* route = OfferedRoute(s, i))
                captions[static_cast<std::size_t>(i)] = scene::AnswerHidden(s)
                                                            ? FoundFor(s).nameOf(*route)
                                                            : "道" + std::to_string(i + 1);
        return captions;
    }
    void choose(scene::Scene& s, int choice) const override {
        s.chosenOption = choice;
        Tighten(s);
    }
    bool choicesNameRoutes() const override { return true; }
    bool listsRoutes() const override { return true; }
    std::vector<std::string> routeNames(const scene::Scene& s) const override {
        std::vector<std::string> names;
        const Found& found = FoundFor(s);
        for (int i = 0; i < static_cast<int>(found.routes.size()); ++i) {
            const std::string& edges = found.nameOf(*OfferedRoute(s, i));
            names.push_back(scene::AnswerHidden(s) ? edges
                                                   : "道" + std::to_string(i + 1) + " " + edges);
        }
        return names;
    }
    // None chosen, the shortest is drawn once the answer shows.
    int drawnChoice(const scene::Scene& s) const override {
        if (s.chosenOption >= 0) return s.chosenOption;
        return scene::AnswerHidden(s) || FoundFor(s).routes.empty() ? kNoneChosen : 0;
    }

    double drawnLength(const scene::Scene& s) const override {
        const std::optional<FaceRoute> route = ShownRoute(s);
        const Found& found = FoundFor(s);
        return route ? LengthOf(PathOf(found.solid, *route, found.start, found.end)) : 0;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Found& found = FoundFor(s);
        const std::vector<FaceRoute>& routes = found.routes;
        if (routes.empty()) return {{"道が見つかりません", {}, ""}};
        // Written out only where the panel lists them: the first three and the
        // one picked beyond them.
        std::vector<RouteRow> rows;
        for (std::size_t i = 0; i < routes.size(); ++i) {
            const bool listed =
                static_cast<int>(i) < kRouteChoices || static_cast<int>(i) == s.chosenOption;
            rows.push_back({found.edges[i],
                            listed ? WrittenLengthOf(found.solid, routes[i], found.start, found.end)
                                   : exercise::WrittenLength{},
                            routes[i].length});
        }
        return RoutePanel(rows, drawnLength(s), scene::AnswerHidden(s), s.chosenOption);
    }

    // The length with the held crossing at each place along its edge, the
    // others where they are.
    std::optional<draw::LengthGraph> graph(const scene::Scene& s) const override {
        const std::optional<FaceRoute> route = ShownRoute(s);
        if (!route || route->edges.empty()) return std::nullopt;
        const Found& found = FoundFor(s);
        const int held = std::clamp(s.heldCrossing, 0, static_cast<int>(route->edges.size()) - 1);
        const std::size_t at = static_cast<std::size_t>(held);
        const Edge edge = route->edges[at];
        return CrossingGraph(
            [&](double place) {
                FaceRoute trial = *route;
                trial.crossings[at] = place;
                return LengthOf(PathOf(found.solid, trial, found.start, found.end));
            },
            route->crossings[at], drawnLength(s),
            found.solid.letters[static_cast<std::size_t>(edge.from)],
            found.solid.letters[static_cast<std::size_t>(edge.to)]);
    }

    // The pupil's route by its button's name and every shortest route, the
    // first worked out on its net: by 三平方の定理 where its right triangle
    // has legs a pupil can work out, and else as measured.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        exercise::ShortestCheck check;
        const Found& found = FoundFor(s);
        const std::vector<FaceRoute>& routes = found.routes;
        if (routes.empty()) return check;
        const Polyhedron& solid = found.solid;
        const FaceRoute& first = routes.front();
        check.length = first.length;
        for (const FaceRoute& route : routes)
            if (found.nameOf(route) == s.predictedRoute)
                check.working.push_back("予想した道 " + EdgesOf(found.nameOf(route), route));
        std::vector<std::string> shortest;
        for (std::size_t i = 0; i < routes.size() && IsShortest(routes, i); ++i)
            shortest.push_back(found.edges[i]);
        check.working.push_back(ShortestRoutesLine(shortest));
        const exercise::WrittenLength written =
            WrittenLengthOf(solid, first, found.start, found.end);
        const std::optional<NetLegs> legs = ExactLegs(solid, first, found.start, found.end);
        if (!legs && written.exact) {
            check.working.push_back("PQ = " + exercise::AsWritten(written));
            return check;
        }
        if (!legs) {
            check.working.push_back("展開図で線分PQの長さをはかると");
            check.working.push_back("PQ ≈ " + scene::TwoPlaces(first.length));
            return check;
        }
        const OpenedNet flat(solid, first, 90);
        const int last = static_cast<int>(first.faces.size()) - 1;
        const SpacePoint corner = flat.at(0, legs->corner);
        // Drawn on the shortest's net only, not on another route chosen since.
        if (drawnChoice(s) == 0)
            check.triangle = {InScene(flat.at(0, found.start)), InScene(corner),
                              InScene(flat.at(last, found.end))};
        // The right angle by the vertex it stands on, else H, the foot of the
        // perpendicular from Q.
        std::string h = "H";
        for (const Lettered& v : NetVertices(solid, first, flat))
            if (Distance(v.at, corner) < 1e-9) h = v.letter;
        if (h == "H") {
            check.cornerLetter = h;
            check.working.push_back(FootOfQ(solid, legs->edge, found.start, legs->corner));
        }
        check.firstLeg = exercise::ExactForm(legs->along);
        check.secondLeg = exercise::ExactForm(legs->across);
        check.working.push_back("P" + h + " = " + check.firstLeg + ", " + h +
                                "Q = " + check.secondLeg);
        const std::vector<std::string> steps = exercise::PythagorasInFractions(
            "PQ", {"P" + h, legs->along}, {h + "Q", legs->across}, written);
        check.working.insert(check.working.end(), steps.begin(), steps.end());
        return check;
    }

  private:
    struct Found {
        Dimensions dimensions{};
        SpacePoint startShare, endShare;
        Polyhedron solid;
        SpacePoint start, end;
        std::vector<FaceRoute> routes;
        std::vector<std::size_t> byEdges;  // every place in routes
        // Each route's name on the buttons, "BE,CF", and in the working,
        // "辺BE,CF", in the order of routes.
        std::vector<std::string> names, edges;

        const std::string& nameOf(const FaceRoute& route) const {
            return names[static_cast<std::size_t>(&route - routes.data())];
        }
    };

    Polyhedron SolidOf(const scene::Scene& s) const { return task_.solidOf(s.solidDimensions); }

    // Found again only when the solid or a point changed: every event asks
    // for them several times. The routes offered while the answer is hidden
    // go by the fewest edges first, then by their names, an order that tells
    // nothing of their lengths.
    const Found& FoundFor(const scene::Scene& s) const {
        const auto same = [](SpacePoint a, SpacePoint b) {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        };
        if (found_ && found_->dimensions == s.solidDimensions &&
            same(found_->startShare, s.startOnBox) && same(found_->endShare, s.endOnBox))
            return *found_;
        Found f{s.solidDimensions, s.startOnBox, s.endOnBox, SolidOf(s), {}, {}, {}, {}, {}, {}};
        f.start = FromShares(f.solid, s.startOnBox);
        f.end = FromShares(f.solid, s.endOnBox);
        f.routes = FindRoutes(f.solid, f.start, f.end);
        for (const FaceRoute& route : f.routes) {
            f.names.push_back(CrossedEdges({f.solid, f.start, f.end}, route));
            f.edges.push_back(EdgesOf(f.names.back(), route));
        }
        for (std::size_t i = 0; i < f.routes.size(); ++i) f.byEdges.push_back(i);
        std::sort(f.byEdges.begin(), f.byEdges.end(), [&](std::size_t a, std::size_t b) {
            // Compared in place: this runs on every move of a point.
            const std::size_t edgesA = f.routes[a].edges.size(), edgesB = f.routes[b].edges.size();
            return std::tie(edgesA, f.names[a], f.routes[a].faces) <
                   std::tie(edgesB, f.names[b], f.routes[b].faces);
        });
        found_ = std::make_unique<Found>(std::move(f));
        return *found_;
    }

    // The route of an option button or of the list, in the order they now
    // offer them; none where there is no such route.
    const FaceRoute* OfferedRoute(const scene::Scene& s, int choice) const {
        const Found& found = FoundFor(s);
        if (choice < 0) return nullptr;
        const std::size_t at = static_cast<std::size_t>(choice);
        if (scene::AnswerHidden(s))
            return at < found.byEdges.size() ? &found.routes[found.byEdges[at]] : nullptr;
        return at < found.routes.size() ? &found.routes[at] : nullptr;
    }

    // The route shown, with its crossings where the pupil moved them; none
    // chosen, the shortest, but no route at all while the answer is hidden.
    std::optional<FaceRoute> ShownRoute(const scene::Scene& s) const {
        const std::vector<FaceRoute>& routes = FoundFor(s).routes;
        if (routes.empty()) return std::nullopt;
        const FaceRoute* chosen = OfferedRoute(s, s.chosenOption);
        if (chosen == nullptr && scene::AnswerHidden(s)) return std::nullopt;
        FaceRoute route = chosen ? *chosen : routes.front();
        if (s.crossingsMoved.size() == route.crossings.size()) route.crossings = s.crossingsMoved;
        return route;
    }

    // The edge of the crossing the keys move, as it lies while the net
    // opens.
    std::optional<HeldEdge> HeldEdgeOf(const scene::Scene& s, const FaceRoute& route,
                                       double unfoldDegrees) const {
        if (route.edges.empty()) return std::nullopt;
        const Polyhedron& solid = FoundFor(s).solid;
        const int i = std::clamp(s.heldCrossing, 0, static_cast<int>(route.edges.size()) - 1);
        const OpenedNet opened(solid, route, unfoldDegrees);
        const Edge& edge = route.edges[static_cast<std::size_t>(i)];
        return HeldEdge{i,
                        InScene(opened.at(i, solid.vertices[static_cast<std::size_t>(edge.from)])),
                        InScene(opened.at(i, solid.vertices[static_cast<std::size_t>(edge.to)]))};
    }

    // The point of a face turned towards the viewer under the pointer, or a
    // vertex or edge midpoint near it.
    static std::optional<SpacePoint> SurfacePointUnder(scene::Scene& s, const Polyhedron& solid,
                                                       double x, double y) {
        for (const SpacePoint p : SnapPoints(solid)) {
            const scene::ScreenPoint on = scene::Projected(s, InScene(p));
            if (std::hypot(on.x - x, on.y - y) < kSnap) return p;
        }
        for (int face = 0; face < static_cast<int>(solid.faces.size()); ++face) {
            const SpacePoint n = OutwardNormal(solid, face);
            if (!draw::FacesViewer(s, n)) continue;
            const SpacePoint corner = InScene(solid.vertices[static_cast<std::size_t>(
                solid.faces[static_cast<std::size_t>(face)].front())]);
            const std::optional<SpacePoint> hit =
                scene::PointOnPlaneUnder(s, x, y, n, Dot(n, corner));
            if (!hit) continue;
            const SpacePoint p = Times(2, *hit);
            const std::vector<int> holding = FacesHolding(solid, p);
            if (std::find(holding.begin(), holding.end(), face) != holding.end()) return p;
        }
        return std::nullopt;
    }

    // The edges, each solid where one of its faces is turned towards the
    // viewer.
    static void DrawSolid(scene::Scene& s, toolkit::Canvas& canvas, const Polyhedron& solid) {
        const int faces = static_cast<int>(solid.faces.size());
        for (int a = 0; a < faces; ++a)
            for (int b = a + 1; b < faces; ++b)
                if (const std::optional<Edge> edge = SharedEdge(solid, a, b)) {
                    const bool seen = draw::FacesViewer(s, OutwardNormal(solid, a)) ||
                                      draw::FacesViewer(s, OutwardNormal(solid, b));
                    draw::DrawStraight(
                        s, canvas, InScene(solid.vertices[static_cast<std::size_t>(edge->from)]),
                        InScene(solid.vertices[static_cast<std::size_t>(edge->to)]), seen,
                        draw::kEdgePen);
                }
    }

    // The route's faces but the one that stays, as they open.
    static void DrawOpenedFaces(scene::Scene& s, toolkit::Canvas& canvas, const Polyhedron& solid,
                                const FaceRoute& route, const OpenedNet& opened) {
        for (int i = 0; i < static_cast<int>(route.faces.size()); ++i) {
            if (i == opened.staying()) continue;
            const std::vector<int>& loop =
                solid.faces[static_cast<std::size_t>(route.faces[static_cast<std::size_t>(i)])];
            const bool seen = draw::FacesViewer(s, opened.normal(i));
            for (std::size_t k = 0; k < loop.size(); ++k)
                draw::DrawStraight(
                    s, canvas,
                    InScene(opened.at(i, solid.vertices[static_cast<std::size_t>(loop[k])])),
                    InScene(opened.at(
                        i, solid.vertices[static_cast<std::size_t>(loop[(k + 1) % loop.size()])])),
                    seen, draw::kEdgePen);
        }
    }

    struct Lettered {
        std::string letter;
        SpacePoint at;
    };

    static std::vector<Lettered> SolidVertices(const Polyhedron& solid) {
        std::vector<Lettered> vertices;
        for (std::size_t v = 0; v < solid.vertices.size(); ++v)
            vertices.push_back({solid.letters[v], solid.vertices[v]});
        return vertices;
    }

    // The corners of the route's faces as they open, and of the face the net
    // hangs from, each place once; a vertex met again at another place of
    // the net is marked ′ (then ″).
    static std::vector<Lettered> NetVertices(const Polyhedron& solid, const FaceRoute& route,
                                             const OpenedNet& opened) {
        static const char* const kMarks[] = {"", "′", "″", "‴"};
        std::vector<Lettered> vertices;
        std::vector<int> met;
        const auto letter = [&](int v, SpacePoint at) {
            if (std::any_of(vertices.begin(), vertices.end(),
                            [&](const Lettered& l) { return Distance(l.at, at) < 1e-9; }))
                return;
            const auto times = std::min<std::ptrdiff_t>(std::count(met.begin(), met.end(), v), 3);
            met.push_back(v);
            vertices.push_back({solid.letters[static_cast<std::size_t>(v)] + kMarks[times], at});
        };
        if (opened.base() >= 0)
            for (const int v : solid.faces[static_cast<std::size_t>(opened.base())])
                letter(v, solid.vertices[static_cast<std::size_t>(v)]);
        for (int i = 0; i < static_cast<int>(route.faces.size()); ++i)
            for (const int v :
                 solid.faces[static_cast<std::size_t>(route.faces[static_cast<std::size_t>(i)])])
                letter(v, opened.at(i, solid.vertices[static_cast<std::size_t>(v)]));
        return vertices;
    }

    // The points' letters first, then the vertices', so that a vertex's
    // letter that meets a point's moves aside.
    static void DrawLetters(scene::Scene& s, toolkit::Canvas& canvas,
                            const std::vector<Lettered>& points,
                            const std::vector<Lettered>& vertices) {
        canvas.setFontSize(16);
        for (const std::vector<Lettered>* letters : {&points, &vertices})
            for (const Lettered& l : *letters)
                draw::DrawMarker(s, canvas, InScene(l.at), l.letter.c_str());
    }

    const PolyhedronTask& task_;
    mutable std::unique_ptr<Found> found_;
};

}  // namespace

std::unique_ptr<SolidExercise> PolyhedronPoints(const PolyhedronTask& task) {
    return std::make_unique<TwoPointsOnPolyhedron>(task);
}

}  // namespace solids
