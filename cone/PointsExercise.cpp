#include "cone/PointsExercise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cone/Picture.h"
#include "cone/Points.h"
#include "cone/Sheet.h"
#include "draw/Curves.h"
#include "exercise/Working.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "solids/SidePoints.h"

namespace cone {

namespace {

using solids::Dimension;

constexpr double kPi = std::numbers::pi;
using solids::kNoneChosen;
// A dragged point snaps to the rim, the middle of a line from O, O itself
// or a line from O every 45° round.
using solids::kSnap;

constexpr Dimension kDimensions[] = {
    {"r=", "底面の半径r", 1, 0.5, 0.5, 50},
    {"ℓ=", "母線ℓ", 3, 0.5, 0.5, 50},
};

Cone ConeOf(const scene::Scene& s) {
    return {s.solidDimensions[0], s.solidDimensions[1], End::A};
}

// The points are kept as shares of the turn and of the slant, so that they
// keep their places when the cone's dimensions change.
SidePoint FromShares(const Cone& c, scene::SpacePoint share) {
    return {share.y * c.slant, share.x * 2 * kPi};
}
scene::SpacePoint ToShares(const Cone& c, SidePoint p) {
    return {p.around / (2 * kPi), p.out / c.slant, 0};
}
SidePoint PointP(const scene::Scene& s) {
    return FromShares(ConeOf(s), s.startOnBox);
}
SidePoint PointQ(const scene::Scene& s) {
    return FromShares(ConeOf(s), s.endOnBox);
}

double Height(const Cone& c) {
    return std::sqrt(std::max(0.0, c.slant * c.slant - c.radius * c.radius));
}

// In lengths from the middle of the cone's height, the axis on z, O above,
// A's line over the x axis: as a task's link gives the points.
scene::SpacePoint InLengths(const Cone& c, SidePoint p) {
    const double across = p.out * c.radius / c.slant;
    return {across * std::cos(p.around), across * std::sin(p.around),
            Height(c) / 2 - p.out * Height(c) / c.slant};
}

std::optional<SideRoute> ShownRoute(const scene::Scene& s) {
    const std::vector<SideRoute> routes = RoutesBetween(ConeOf(s), PointP(s), PointQ(s));
    if (s.chosenOption >= 0 && s.chosenOption < static_cast<int>(routes.size()))
        return routes[static_cast<std::size_t>(s.chosenOption)];
    if (scene::AnswerHidden(s)) return std::nullopt;
    return routes.front();
}

// The side cut along OP, as it flattens.
struct Sheet {
    const Cone& c;
    double unfold, rotation;
    scene::SpacePoint at(double out, double turn) const {
        return Rotated(SheetPoint(c, unfold, out, turn), rotation);
    }
    bool seen(const scene::Scene& s, double turn) const {
        return draw::FacesViewer(s, Rotated(SheetNormal(c, unfold, turn), rotation));
    }
};

// The string on the sector: straight from its start to Q, or up to O and
// down again.
void DrawRoute(scene::Scene& s, toolkit::Canvas& canvas, const Sheet& sheet, SidePoint p,
               SidePoint q, const SideRoute& route, const RouteOnSector& on) {
    const auto piece = [&](double fromOut, double fromTurn, double toOut, double toTurn) {
        DrawStraightOnSector(
            s, canvas, fromOut, fromTurn, toOut, toTurn,
            [&](double out, double turn) { return sheet.at(out, turn); },
            [&](double turn) { return sheet.seen(s, turn); });
    };
    if (route.throughApex) {
        piece(p.out, on.from, 0, on.from);
        piece(0, on.to, q.out, on.to);
    } else {
        piece(p.out, on.from, q.out, on.to);
    }
}

// The routes by how they turn, to the whole degree: the short way "90°まわる"
// (along one line from O "まっすぐ"), the other way "逆に270°", so that two ways of one
// angle differ.
std::string Caption(const std::vector<SideRoute>& routes, std::size_t which) {
    const std::string first = std::to_string(std::lround(routes[0].degrees)) + "°";
    if (which == 0) return first == "0°" ? "まっすぐ" : first + "まわる";
    return "逆に" + std::to_string(std::lround(routes[which].degrees)) + "°";
}

// The point of the side turned towards the viewer under the pointer: where
// the line of sight through it meets the side nearer the viewer.
std::optional<SidePoint> PointUnder(const scene::Scene& s, const Cone& c, double x, double y) {
    const std::optional<scene::SpacePoint> on = scene::PointOnPlaneUnder(s, x, y, 2, 0);
    if (!on) return std::nullopt;
    const double vx = s.viewDirX, vy = s.viewDirY, vz = s.viewDirZ;
    const double top = Apex(c).z, k = c.radius / Height(c);
    // ρ = k (top − z) along the line on + t v.
    const double drop = top - on->z;
    const double a = vx * vx + vy * vy - k * k * vz * vz;
    const double b = 2 * (on->x * vx + on->y * vy + k * k * drop * vz);
    const double cc = on->x * on->x + on->y * on->y - k * k * drop * drop;
    std::vector<double> roots;
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) roots.push_back(-cc / b);
    } else {
        const double reach = b * b - 4 * a * cc;
        if (reach < 0) return std::nullopt;
        roots = {(-b + std::sqrt(reach)) / (2 * a), (-b - std::sqrt(reach)) / (2 * a)};
    }
    std::optional<SidePoint> nearest;
    double nearestT = -INFINITY;
    for (const double t : roots) {
        const double px = on->x + t * vx, py = on->y + t * vy, pz = on->z + t * vz;
        if (pz > top + 1e-12 || pz < -top - 1e-12 || t <= nearestT) continue;
        double angle = std::atan2(py, px);
        if (angle < 0) angle += 2 * kPi;
        nearestT = t;
        nearest = SidePoint{std::clamp(2 * (top - pz) / Height(c) * c.slant, 0.0, c.slant), angle};
    }
    return nearest;
}

SidePoint Snapped(scene::Scene& s, const Cone& c, SidePoint p) {
    const Sheet closed{c, 0, 0};
    const double half = HalfAngleInRadians(c);
    const auto onCanvas = [&](SidePoint a) {
        return scene::Projected(s, closed.at(a.out, -half + a.around * c.radius / c.slant));
    };
    const auto near = [&](SidePoint a, SidePoint b) {
        const scene::ScreenPoint pa = onCanvas(a), pb = onCanvas(b);
        return std::hypot(pa.x - pb.x, pa.y - pb.y) < kSnap;
    };
    SidePoint snapped = p;
    const double eighth = kPi / 4;
    const SidePoint onLine{p.out, std::fmod(std::round(p.around / eighth) * eighth, 2 * kPi)};
    if (near(onLine, p)) snapped.around = onLine.around;
    for (const double out : {0.0, c.slant / 2, c.slant})
        if (near({out, snapped.around}, snapped)) snapped.out = out;
    return snapped;
}

class TwoPointsOnCone : public solids::SolidExercise {
  public:
    const char* name() const override { return "円錐"; }
    std::string task(const scene::Scene&) const override {
        return "円錐の側面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"展開図ではひもはどんな線？", "ひもの長さはそれで本当に最短？",
                "P,Qをドラッグして,まわり方ごとの長さをくらべよう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    std::string refusal(const solids::Dimensions& d) const override {
        if (d[0] < d[1]) return {};
        return "底面の半径rは母線ℓより短くしてください。";
    }

    // P and Q on the rim, half way round from each other.
    void start(scene::Scene& s) const override {
        s.startOnBox = {0, 1, 0};
        s.endOnBox = {0.5, 1, 0};
        s.draggedPoint = 1;
        s.chosenOption = kNoneChosen;
    }
    void dimensionsChanged(scene::Scene&) const override {}

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const Cone c = ConeOf(s);
        const SidePoint p = PointP(s), q = PointQ(s);
        const Sheet sheet{c, unfoldDegrees, p.around};
        DrawSide(s, canvas, c, unfoldDegrees, p.around, false);
        const double half = HalfAngleInRadians(c);
        const std::optional<SideRoute> route = ShownRoute(s);
        const RouteOnSector on = OnSector(c, p, q, route.value_or(SideRoute{}));
        if (route) DrawRoute(s, canvas, sheet, p, q, *route, on);
        canvas.setFontSize(16);
        draw::DrawMarker(s, canvas, Apex(c), "O");
        draw::DrawMarker(s, canvas, sheet.at(p.out, -half), "P");
        if (unfoldDegrees > 0) draw::DrawMarker(s, canvas, sheet.at(p.out, half), "P′");
        draw::DrawMarker(s, canvas, sheet.at(q.out, on.to), "Q");
    }

    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        const Cone c = ConeOf(s);
        const Sheet sheet{c, unfoldDegrees, PointP(s).around};
        const double half = HalfAngleInRadians(c);
        std::vector<scene::SpacePoint> points{Apex(c)};
        for (int i = 0; i <= 16; ++i)
            points.push_back(sheet.at(c.slant, -half + 2 * half * i / 16));
        return points;
    }
    solids::NetView netView(const scene::Scene&) const override { return {0, 90}; }

    // P or Q, whichever is nearer the pointer within a unit, on the closed
    // side.
    void pressAt(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        s.draggedPoint = 0;
        if (unfoldDegrees != 0) return;
        const Cone c = ConeOf(s);
        const double half = HalfAngleInRadians(c);
        const Sheet closed{c, 0, 0};
        const auto at = [&](SidePoint p) {
            return closed.at(p.out, -half + p.around * c.radius / c.slant);
        };
        s.draggedPoint = solids::NearerOfTwo(s, at(PointP(s)), at(PointQ(s)), x, y);
    }
    bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const override {
        if (s.draggedPoint == 0 || unfoldDegrees != 0) return false;
        const Cone c = ConeOf(s);
        const std::optional<SidePoint> p = PointUnder(s, c, x, y);
        if (!p) return false;
        (s.draggedPoint == 1 ? s.startOnBox : s.endOnBox) = ToShares(c, Snapped(s, c, *p));
        return true;
    }
    // The arrows move the point dragged last round the axis, and up
    // towards O or down towards the rim, by 1/20 (1/100 with Shift).
    bool keyed(scene::Scene& s, double, const solids::CanvasKey& key) const override {
        return solids::KeyedShares(s.draggedPoint == 2 ? s.endOnBox : s.startOnBox, key, false);
    }

    std::optional<std::array<scene::SpacePoint, 2>> ends(const scene::Scene& s) const override {
        const Cone c = ConeOf(s);
        return std::array<scene::SpacePoint, 2>{InLengths(c, PointP(s)), InLengths(c, PointQ(s))};
    }
    // Points on the side, a millionth of a length off it at most.
    bool putEnds(scene::Scene& s, scene::SpacePoint start, scene::SpacePoint end) const override {
        const Cone c = ConeOf(s);
        const double h = Height(c);
        const auto onSide = [&](scene::SpacePoint p) -> std::optional<SidePoint> {
            const double drop = h / 2 - p.z;
            if (drop < -1e-6 || drop > h + 1e-6 ||
                std::fabs(std::hypot(p.x, p.y) - drop * c.radius / h) > 1e-6)
                return std::nullopt;
            double degrees = std::atan2(p.y, p.x) * 180 / kPi;
            if (degrees < 0) degrees += 360;
            degrees = std::fmod(solids::Tidied(degrees, 1), 360);
            return SidePoint{std::clamp(solids::Tidied(drop / h * c.slant, 0.25), 0.0, c.slant),
                             degrees * kPi / 180};
        };
        const std::optional<SidePoint> p = onSide(start), q = onSide(end);
        if (!p || !q) return false;
        s.startOnBox = ToShares(c, *p);
        s.endOnBox = ToShares(c, *q);
        return true;
    }

    std::array<std::string, 3> choices(const scene::Scene& s) const override {
        const std::vector<SideRoute> routes = RoutesBetween(ConeOf(s), PointP(s), PointQ(s));
        return {Caption(routes, 0), Caption(routes, 1), ""};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }
    // Once checked, the shortest is drawn with its working, whichever way
    // the pupil had chosen.
    bool choicesNameRoutes() const override { return true; }
    int drawnChoice(const scene::Scene& s) const override {
        if (s.chosenOption >= 0) return s.chosenOption;
        return scene::AnswerHidden(s) ? kNoneChosen : 0;
    }

    double drawnLength(const scene::Scene& s) const override {
        const std::optional<SideRoute> route = ShownRoute(s);
        return route ? route->length : 0;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const SidePoint p = PointP(s), q = PointQ(s);
        const std::vector<SideRoute> routes = RoutesBetween(ConeOf(s), p, q);
        std::vector<exercise::PanelLine> lines{
            {"いまの長さ ", exercise::InDecimals(drawnLength(s)), ""}};
        for (std::size_t i = 0; i < routes.size(); ++i) {
            const bool shortest = routes[i].length - routes.front().length < 1e-9;
            lines.push_back(
                {Caption(routes, i) + " ", WrittenRouteLength(routes[i], p, q),
                 std::string(routes[i].throughApex ? "（Oを通る）" : "") + (shortest ? " ★" : "")});
        }
        lines.push_back({"★ いちばん短い", {}, ""});
        return lines;
    }
    std::optional<draw::LengthGraph> graph(const scene::Scene&) const override {
        return std::nullopt;
    }

    // The short way round, on the sector; its right triangle where the
    // angle at O is 90°.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Cone c = ConeOf(s);
        const SidePoint p = PointP(s), q = PointQ(s);
        const SideRoute route = RoutesBetween(c, p, q).front();
        exercise::ShortestCheck check;
        check.length = route.length;
        check.working = RouteWorking(c, p, q, route);
        if (!route.throughApex && std::fabs(route.atApex - 90) < 1e-9) {
            const Sheet flat{c, 90, p.around};
            const RouteOnSector on = OnSector(c, p, q, route);
            check.triangle = {flat.at(p.out, on.from), Apex(c), flat.at(q.out, on.to)};
            const auto leg = [](double length) {
                return std::fabs(length * 4 - std::round(length * 4)) < 1e-9
                           ? scene::NumberToText(std::round(length * 4) / 4)
                           : scene::TwoPlaces(length);
            };
            check.firstLeg = leg(p.out);
            check.secondLeg = leg(q.out);
        }
        return check;
    }
};

}  // namespace

const solids::SolidExercise& PointsExercise() {
    static const TwoPointsOnCone exercise;
    return exercise;
}

}  // namespace cone
