#include "cone/Picture.h"

#include <cmath>
#include <numbers>

#include "cone/Sheet.h"
#include "draw/Curves.h"

namespace cone {

namespace {

constexpr double kPi = std::numbers::pi;
using draw::kEdgePen;

struct Drawing {
    scene::Scene& s;
    toolkit::Canvas& canvas;
    const Cone& c;
    double unfold;
    double rotation = 0;  // of the cut, round the axis from A's line

    double halfAngle() const { return HalfAngleInRadians(c); }
    SpacePoint at(double out, double turn) const {
        return Rotated(SheetPoint(c, unfold, out, turn), rotation);
    }
    bool seen(double turn) const {
        return draw::FacesViewer(s, Rotated(SheetNormal(c, unfold, turn), rotation));
    }
};

// The rim is seen where the side faces the viewer, and on the closed cone
// also where its base does.
void DrawRim(Drawing& d) {
    const bool baseSeen = d.unfold == 0 && d.s.viewDirZ < 0;
    const double half = d.halfAngle();
    draw::DrawCurve(
        d.s, d.canvas, [&](double t) { return d.at(d.c.slant, -half + 2 * half * t); },
        [&](double t) { return baseSeen || d.seen(-half + 2 * half * t); }, kRimPieces, kEdgePen);
}

void DrawSlant(Drawing& d, double turn, bool seen) {
    draw::DrawStraight(d.s, d.canvas, Apex(d.c), d.at(d.c.slant, turn), seen, kEdgePen);
}

// The cut OA, and opened, OA′; on the closed side only where the cut is
// shown.
void DrawCuts(Drawing& d, bool cutShown) {
    if (cutShown || d.unfold > 0) DrawSlant(d, -d.halfAngle(), d.seen(-d.halfAngle()));
    if (d.unfold > 0) DrawSlant(d, d.halfAngle(), d.seen(d.halfAngle()));
}

// The outline: the slant lines where the side's normal is square to the
// view. Seen from within the cone of its normals, from high above, it has
// none.
void DrawOutline(Drawing& d) {
    const SpacePoint up = SheetNormal(d.c, d.unfold, 0);
    const double slope = std::hypot(up.x, up.y);  // the normal's part across the axis
    const double level = std::hypot(d.s.viewDirX, d.s.viewDirY);
    if (slope * level == 0) return;
    const double cosine = -up.z * d.s.viewDirZ / (slope * level);
    if (std::fabs(cosine) > 1) return;
    const double view = std::atan2(d.s.viewDirY, d.s.viewDirX) - d.rotation;
    const double wound = RimRadius(d.c, d.unfold) / d.c.slant;
    for (const double side : {-1.0, 1.0}) {
        // The azimuth less the π of the line opposite A, into (-π, π].
        double azimuth = view + side * std::acos(cosine) - kPi;
        azimuth -= 2 * kPi * std::ceil((azimuth - kPi) / (2 * kPi));
        const double turn = azimuth * wound;
        if (std::fabs(turn) <= d.halfAngle()) DrawSlant(d, turn, true);
    }
}

// Straight on the sector from A to P and from P to the end, A′ or M′.
void DrawLoop(Drawing& d, double distanceOfP) {
    const double half = d.halfAngle();
    for (const double side : {-1.0, 1.0})
        DrawStraightOnSector(
            d.s, d.canvas, side < 0 ? d.c.slant : EndDistance(d.c), side * half, distanceOfP, 0,
            [&](double out, double turn) { return d.at(out, turn); },
            [&](double turn) { return d.seen(turn); });
}

}  // namespace

SpacePoint Rotated(SpacePoint p, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

void DrawStraightOnSector(scene::Scene& s, toolkit::Canvas& canvas, double fromOut, double fromTurn,
                          double toOut, double toTurn,
                          const std::function<SpacePoint(double out, double turn)>& at,
                          const std::function<bool(double turn)>& seen) {
    const double x0 = fromOut * std::cos(fromTurn), y0 = fromOut * std::sin(fromTurn);
    const double x1 = toOut * std::cos(toTurn), y1 = toOut * std::sin(toTurn);
    // At O itself the turn is the one the piece leaves or reaches it by.
    const auto turnAt = [&](double x, double y) {
        return std::hypot(x, y) > 1e-12 ? std::atan2(y, x) : fromOut > 0 ? fromTurn : toTurn;
    };
    const auto point = [&](double t) {
        const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
        return std::pair{std::hypot(x, y), turnAt(x, y)};
    };
    draw::DrawCurve(
        s, canvas,
        [&](double t) {
            const auto [out, turn] = point(t);
            return at(out, turn);
        },
        [&](double t) { return seen(point(t).second); }, kStringPieces, draw::StringPen());
}

void DrawSide(scene::Scene& s, toolkit::Canvas& canvas, const Cone& c, double unfoldDegrees,
              double rotation, bool cutShown) {
    Drawing d{s, canvas, c, unfoldDegrees, rotation};
    DrawRim(d);
    DrawCuts(d, cutShown);
    DrawOutline(d);
}

void DrawCone(scene::Scene& s, toolkit::Canvas& canvas, const Cone& c, const PictureState& state) {
    DrawSide(s, canvas, c, state.unfoldDegrees, 0, true);
    Drawing d{s, canvas, c, state.unfoldDegrees};
    DrawLoop(d, state.distanceOfP);
    canvas.setFontSize(16);
    draw::DrawMarker(s, canvas, Apex(c), "O");
    draw::DrawMarker(s, canvas, d.at(c.slant, -d.halfAngle()), "A");
    if (d.unfold > 0) draw::DrawMarker(s, canvas, d.at(c.slant, d.halfAngle()), "A′");
    // The string's end: M on OA, and once the side opens, M′ on OA′, where
    // the string ends on the net; OA's own middle is left to its caption.
    if (c.end == End::Midpoint)
        draw::DrawMarker(s, canvas, d.at(c.slant / 2, d.halfAngle()), d.unfold > 0 ? "M′" : "M");
    draw::DrawMarker(s, canvas, d.at(state.distanceOfP, 0), "P");
}

}  // namespace cone
