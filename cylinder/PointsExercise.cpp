#include "cylinder/PointsExercise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cylinder/Picture.h"
#include "cylinder/Points.h"
#include "cylinder/Sheet.h"
#include "draw/Curves.h"
#include "exercise/Working.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "solids/SidePoints.h"

namespace cylinder {

namespace {

using solids::Dimension;

constexpr double kPi = std::numbers::pi;
using solids::kNoneChosen;
// A dragged point snaps to a rim, the side's middle or a line every 45°
// round.
using solids::kSnap;

constexpr Dimension kDimensions[] = {
    {"r=", "半径r", 1, 0.5, 0.5, 50},
    {"h=", "高さh", 4, 0.5, 0.5, 50},
};

Cylinder CylinderOf(const scene::Scene& s) {
    return {s.solidDimensions[0], s.solidDimensions[1], 1};
}

double Around(const Cylinder& c) {
    return 2 * kPi * c.radius;
}

// The points are kept as shares of the rim and the height, so that they keep
// their places when the cylinder's dimensions change.
SidePoint FromShares(const Cylinder& c, scene::SpacePoint share) {
    return {share.x * Around(c), share.y * c.height};
}
scene::SpacePoint ToShares(const Cylinder& c, SidePoint p) {
    return {p.around / Around(c), p.up / c.height, 0};
}
SidePoint PointP(const scene::Scene& s) {
    return FromShares(CylinderOf(s), s.startOnBox);
}
SidePoint PointQ(const scene::Scene& s) {
    return FromShares(CylinderOf(s), s.endOnBox);
}

// In lengths from the cylinder's middle, the axis on z, A's line through
// the x axis: as a task's link gives the points.
scene::SpacePoint InLengths(const Cylinder& c, SidePoint p) {
    const double angle = p.around / c.radius;
    return {c.radius * std::cos(angle), c.radius * std::sin(angle), p.up - c.height / 2};
}

// The route on the option button chosen; none chosen, the shortest, but
// none while the answer is hidden.
std::optional<SideRoute> ShownRoute(const scene::Scene& s) {
    const std::vector<SideRoute> routes = RoutesBetween(CylinderOf(s), PointP(s), PointQ(s));
    if (s.chosenOption >= 0 && s.chosenOption < static_cast<int>(routes.size()))
        return routes[static_cast<std::size_t>(s.chosenOption)];
    if (scene::AnswerHidden(s)) return std::nullopt;
    return routes.front();
}

// The closed side, or the net as it opens with as many rectangles as the
// route shown needs.
Cylinder Drawn(const scene::Scene& s, const std::optional<SideRoute>& route) {
    Cylinder c = CylinderOf(s);
    if (route) c.turns = OnNet(c, PointP(s), *route).turns;
    return c;
}

// The routes by how they turn, to the whole degree: the short way "90°まわる"
// (straight up "まっすぐ"), the other way "逆に270°", and the short way
// with a turn more "1周と90°", so that two ways of one angle differ.
std::string Caption(const std::vector<SideRoute>& routes, std::size_t which) {
    const std::string first = std::to_string(std::lround(routes[0].degrees)) + "°";
    if (which == 0) return first == "0°" ? "まっすぐ" : first + "まわる";
    if (which == 1) return "逆に" + std::to_string(std::lround(routes[1].degrees)) + "°";
    return "1周と" + first;
}

// The point of the side turned towards the viewer under the pointer: where
// the line of sight through it meets the side nearer the viewer.
std::optional<SidePoint> PointUnder(const scene::Scene& s, const Cylinder& c, double x, double y) {
    const std::optional<scene::SpacePoint> on = scene::PointOnPlaneUnder(s, x, y, 2, 0);
    const double vx = s.viewDirX, vy = s.viewDirY, vz = s.viewDirZ;
    const double level = vx * vx + vy * vy;
    if (!on || level < 1e-12) return std::nullopt;
    const double radius = c.radius / 2;
    const double b = on->x * vx + on->y * vy;
    const double reach = b * b - level * (on->x * on->x + on->y * on->y - radius * radius);
    if (reach < 0) return std::nullopt;
    const double t = (-b + std::sqrt(reach)) / level;
    const double px = on->x + t * vx, py = on->y + t * vy, pz = on->z + t * vz;
    if (std::fabs(pz) > c.height / 4) return std::nullopt;
    double angle = std::atan2(py, px);
    if (angle < 0) angle += 2 * kPi;
    return SidePoint{std::min(angle, 2 * kPi) * c.radius, pz * 2 + c.height / 2};
}

// Onto a rim, the middle of the side or a line every 45° round, where the
// pointer is that near it on the canvas.
SidePoint Snapped(scene::Scene& s, const Cylinder& c, SidePoint p) {
    const auto near = [&](SidePoint a, SidePoint b) {
        const scene::ScreenPoint pa = scene::Projected(s, SheetPoint(c, 0, a.around, a.up));
        const scene::ScreenPoint pb = scene::Projected(s, SheetPoint(c, 0, b.around, b.up));
        return std::hypot(pa.x - pb.x, pa.y - pb.y) < kSnap;
    };
    const double eighth = Around(c) / 8;
    SidePoint snapped = p;
    const SidePoint onLine{std::fmod(std::round(p.around / eighth) * eighth, Around(c)), p.up};
    if (near(onLine, p)) snapped.around = onLine.around;
    for (const double up : {0.0, c.height / 2, c.height})
        if (near({snapped.around, up}, snapped)) snapped.up = up;
    return snapped;
}

class TwoPointsOnCylinder : public solids::SolidExercise {
  public:
    const char* name() const override { return "円柱"; }
    std::string task(const scene::Scene&) const override {
        return "円柱の側面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"展開図ではひもはどんな線？", "ひもの長さはそれで本当に最短？",
                "P,Qをドラッグして,まわり方ごとの長さをくらべよう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    std::string refusal(const solids::Dimensions&) const override { return {}; }

    // P on the bottom rim, Q a quarter of the way round on the top.
    void start(scene::Scene& s) const override {
        s.startOnBox = {0, 0, 0};
        s.endOnBox = {0.25, 1, 0};
        s.draggedPoint = 1;
        s.chosenOption = kNoneChosen;
    }
    void dimensionsChanged(scene::Scene&) const override {}

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const std::optional<SideRoute> route = ShownRoute(s);
        const Cylinder c = Drawn(s, route);
        DrawSide(s, canvas, c, unfoldDegrees, false);
        const SidePoint p = PointP(s), q = PointQ(s);
        RouteOnNet net{p.around, q.around, 1};
        if (route) {
            net = OnNet(c, p, *route);
            const auto along = [&](double t) { return net.from + t * (net.to - net.from); };
            draw::DrawCurve(
                s, canvas,
                [&](double t) {
                    return SheetPoint(c, unfoldDegrees, along(t), p.up + t * route->rise);
                },
                [&](double t) {
                    return draw::FacesViewer(s, SheetNormal(c, unfoldDegrees, along(t)));
                },
                kPiecesPerTurn * net.turns, draw::StringPen());
        }
        canvas.setFontSize(16);
        draw::DrawMarker(s, canvas, SheetPoint(c, unfoldDegrees, net.from, p.up), "P");
        draw::DrawMarker(s, canvas, SheetPoint(c, unfoldDegrees, net.to, q.up), "Q");
    }

    // The rims of the closed side, or the corners of the flat net.
    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        return SheetOutline(Drawn(s, ShownRoute(s)), unfoldDegrees);
    }
    solids::NetView netView(const scene::Scene&) const override { return {180, 0}; }

    // P or Q, whichever is nearer the pointer within a unit, on the closed
    // side.
    void pressAt(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        s.draggedPoint = 0;
        if (unfoldDegrees != 0) return;
        const Cylinder c = CylinderOf(s);
        const SidePoint p = PointP(s), q = PointQ(s);
        s.draggedPoint = solids::NearerOfTwo(s, SheetPoint(c, 0, p.around, p.up),
                                             SheetPoint(c, 0, q.around, q.up), x, y);
    }
    bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        if (s.draggedPoint == 0 || unfoldDegrees != 0) return false;
        const Cylinder c = CylinderOf(s);
        const std::optional<SidePoint> p = PointUnder(s, c, x, y);
        if (!p) return false;
        (s.draggedPoint == 1 ? s.startOnBox : s.endOnBox) = ToShares(c, Snapped(s, c, *p));
        return true;
    }
    // The arrows move the point dragged last round the side and up it, by
    // 1/20 of the rim or of the height (1/100 with Shift).
    bool keyed(scene::Scene& s, double, const solids::CanvasKey& key) const override {
        return solids::KeyedShares(s.draggedPoint == 2 ? s.endOnBox : s.startOnBox, key, true);
    }

    std::optional<std::array<scene::SpacePoint, 2>> ends(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s);
        return std::array<scene::SpacePoint, 2>{InLengths(c, PointP(s)), InLengths(c, PointQ(s))};
    }
    // Points on the side, a millionth of a length off it at most.
    bool putEnds(scene::Scene& s, scene::SpacePoint start, scene::SpacePoint end) const override {
        const Cylinder c = CylinderOf(s);
        const auto onSide = [&](scene::SpacePoint p) -> std::optional<SidePoint> {
            if (std::fabs(std::hypot(p.x, p.y) - c.radius) > 1e-6 ||
                std::fabs(p.z) > c.height / 2 + 1e-6)
                return std::nullopt;
            double degrees = std::atan2(p.y, p.x) * 180 / kPi;
            if (degrees < 0) degrees += 360;
            degrees = std::fmod(solids::Tidied(degrees, 1), 360);
            return SidePoint{degrees * kPi / 180 * c.radius,
                             std::clamp(solids::Tidied(p.z + c.height / 2, 0.25), 0.0, c.height)};
        };
        const std::optional<SidePoint> p = onSide(start), q = onSide(end);
        if (!p || !q) return false;
        s.startOnBox = ToShares(c, *p);
        s.endOnBox = ToShares(c, *q);
        return true;
    }

    std::array<std::string, 3> choices(const scene::Scene& s) const override {
        const std::vector<SideRoute> routes = RoutesBetween(CylinderOf(s), PointP(s), PointQ(s));
        return {Caption(routes, 0), Caption(routes, 1), Caption(routes, 2)};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }
    // Once checked, the shortest is drawn with its working, whichever way
    // the pupil had chosen.
    bool choicesNameRoutes() const override { return true; }
    // None chosen, the shortest is drawn once the answer shows.
    int drawnChoice(const scene::Scene& s) const override {
        if (s.chosenOption >= 0) return s.chosenOption;
        return scene::AnswerHidden(s) ? kNoneChosen : 0;
    }

    double drawnLength(const scene::Scene& s) const override {
        const std::optional<SideRoute> route = ShownRoute(s);
        return route ? route->length : 0;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s);
        const std::vector<SideRoute> routes = RoutesBetween(c, PointP(s), PointQ(s));
        std::vector<exercise::PanelLine> lines{
            {"いまの長さ ", exercise::InDecimals(drawnLength(s)), ""}};
        for (std::size_t i = 0; i < routes.size(); ++i) {
            const bool shortest = routes[i].length - routes.front().length < 1e-9;
            lines.push_back(
                {Caption(routes, i) + " ", WrittenRouteLength(routes[i]), shortest ? " ★" : ""});
        }
        lines.push_back({"★ いちばん短い", {}, ""});
        return lines;
    }
    std::optional<draw::LengthGraph> graph(const scene::Scene&) const override {
        return std::nullopt;
    }

    // The short way round, on the net's rectangle: from P along the rim,
    // then up to Q.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Cylinder closed = CylinderOf(s);
        const SidePoint p = PointP(s), q = PointQ(s);
        const SideRoute route = RoutesBetween(closed, p, q).front();
        exercise::ShortestCheck check;
        check.length = route.length;
        check.working = RouteWorking(closed, p, q, route);
        if (route.run > 0 && route.rise != 0) {
            Cylinder c = closed;
            const RouteOnNet net = OnNet(c, p, route);
            c.turns = net.turns;
            check.triangle = {SheetPoint(c, 90, net.from, p.up), SheetPoint(c, 90, net.to, p.up),
                              SheetPoint(c, 90, net.to, q.up)};
            const std::string run = RunInPi(route);
            check.firstLeg = run.empty() ? scene::TwoPlaces(route.run) : run;
            const double rise = std::fabs(route.rise);
            check.secondLeg = std::fabs(rise * 4 - std::round(rise * 4)) < 1e-9
                                  ? scene::NumberToText(std::round(rise * 4) / 4)
                                  : scene::TwoPlaces(rise);
        }
        return check;
    }
};

}  // namespace

const solids::SolidExercise& PointsExercise() {
    static const TwoPointsOnCylinder exercise;
    return exercise;
}

}  // namespace cylinder
