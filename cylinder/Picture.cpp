#include "cylinder/Picture.h"

#include <cmath>
#include <numbers>

#include "cylinder/Sheet.h"
#include "draw/Curves.h"

namespace cylinder {

namespace {

constexpr double kPi = std::numbers::pi;
using draw::kEdgePen;

struct Drawing {
    scene::Scene& s;
    toolkit::Canvas& canvas;
    const Cylinder& c;
    double unfold;

    SpacePoint at(double along, double up) const { return SheetPoint(c, unfold, along, up); }
    bool seen(double along) const { return draw::FacesViewer(s, SheetNormal(c, unfold, along)); }
};

// Turns of the sheet drawn: the closed side is one turn, however often the
// string winds round it; opened, the n layers part.
int TurnsShown(const Drawing& d) {
    return d.unfold > 0 ? d.c.turns : 1;
}

double Circumference(const Cylinder& c) {
    return 2 * kPi * c.radius;
}

// A rim is seen where the side faces the viewer, and on the closed
// cylinder also where its end does.
void DrawRims(Drawing& d) {
    const double length = Circumference(d.c) * TurnsShown(d);
    for (const bool top : {false, true}) {
        const double up = top ? d.c.height : 0;
        const bool endSeen = d.unfold == 0 && (top ? d.s.viewDirZ > 0 : d.s.viewDirZ < 0);
        draw::DrawCurve(
            d.s, d.canvas, [&](double t) { return d.at(t * length, up); },
            [&](double t) { return endSeen || d.seen(t * length); }, kPiecesPerTurn * TurnsShown(d),
            kEdgePen);
    }
}

void DrawUpright(Drawing& d, double along, bool seen) {
    draw::DrawStraight(d.s, d.canvas, d.at(along, 0), d.at(along, d.c.height), seen, kEdgePen);
}

// The cut AB, and opened, the other cut and the seams between the net's
// rectangles; on the closed side only where the cut is shown.
void DrawCuts(Drawing& d, bool cutShown) {
    for (int seam = cutShown ? 0 : 1; seam <= (d.unfold > 0 ? d.c.turns : 0); ++seam) {
        const double along = seam * Circumference(d.c);
        DrawUpright(d, along, d.seen(along));
    }
}

// The outline: the lines of the side along which it turns away from the
// viewer, where its normal is square to the view.
void DrawOutline(Drawing& d) {
    const double k = Curvature(d.c, d.unfold);
    if (k == 0) return;
    const double length = Circumference(d.c) * TurnsShown(d);
    // The normal at `along` points at the angle k (along - πr) + π.
    const double first = -kPi * d.c.radius * k, last = first + length * k;
    const double view = std::atan2(d.s.viewDirY, d.s.viewDirX);
    for (const double side : {-kPi / 2, kPi / 2}) {
        double angle = view + side - kPi;
        angle -= 2 * kPi * std::ceil((angle - last) / (2 * kPi));
        for (; angle >= first; angle -= 2 * kPi) DrawUpright(d, angle / k + kPi * d.c.radius, true);
    }
}

// From A straight on the net to P, half a turn round at height p, and on to
// B above A after n turns.
void DrawString(Drawing& d, double heightOfP) {
    const double half = kPi * d.c.radius, whole = Circumference(d.c) * d.c.turns;
    const draw::CurvePen pen = draw::StringPen();
    draw::DrawCurve(
        d.s, d.canvas, [&](double t) { return d.at(t * half, t * heightOfP); },
        [&](double t) { return d.seen(t * half); }, kPiecesPerTurn / 2, pen);
    const auto along = [&](double t) { return half + t * (whole - half); };
    draw::DrawCurve(
        d.s, d.canvas,
        [&](double t) { return d.at(along(t), heightOfP + t * (d.c.height - heightOfP)); },
        [&](double t) { return d.seen(along(t)); }, kPiecesPerTurn * d.c.turns, pen);
}

}  // namespace

void DrawSide(scene::Scene& s, toolkit::Canvas& canvas, const Cylinder& c, double unfoldDegrees,
              bool cutShown) {
    Drawing d{s, canvas, c, unfoldDegrees};
    DrawRims(d);
    DrawCuts(d, cutShown || unfoldDegrees > 0);
    DrawOutline(d);
}

void DrawCylinder(scene::Scene& s, toolkit::Canvas& canvas, const Cylinder& c,
                  const PictureState& state) {
    DrawSide(s, canvas, c, state.unfoldDegrees, true);
    Drawing d{s, canvas, c, state.unfoldDegrees};
    DrawString(d, state.heightOfP);
    canvas.setFontSize(16);
    draw::DrawMarker(s, canvas, d.at(0, 0), "A");
    draw::DrawMarker(s, canvas, d.at(Circumference(c) * c.turns, c.height), "B");
    draw::DrawMarker(s, canvas, d.at(kPi * c.radius, state.heightOfP), "P");
}

}  // namespace cylinder
