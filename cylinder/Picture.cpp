#include "cylinder/Picture.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "cylinder/Sheet.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "toolkit/Palette.h"

namespace cylinder {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr toolkit::Rgb kEdgeColour{0, 0, 0};
constexpr toolkit::Rgb kDotColour{0, 0, 255};
constexpr toolkit::Rgb kLetterColour{255, 0, 0};
// The string's colour on the box, number 1 of the palette.
constexpr int kStringPaletteNumber = 1;
// Pieces of a curve for each turn round the side.
constexpr int kPiecesPerTurn = 96;

struct Drawing {
    scene::Scene& s;
    toolkit::Canvas& canvas;
    const Cylinder& c;
    double unfold;
};

struct ScreenPoint {
    float x = 0, y = 0;
};

ScreenPoint Project(scene::Scene& s, SpacePoint p) {
    s.projX = p.x;
    s.projY = p.y;
    s.projZ = p.z;
    scene::ProjectPoint(s);
    return {scene::ToSingle(s.screenX), scene::ToSingle(s.screenY)};
}

bool FacesViewer(const scene::Scene& s, SpacePoint normal) {
    return normal.x * s.viewDirX + normal.y * s.viewDirY + normal.z * s.viewDirZ >= 0;
}

// A point of the net, (along, up), and whether the line there is seen.
using NetPath = std::function<void(double t, double& along, double& up)>;
using Seen = std::function<bool(double along)>;

// A curve on the sheet in pieces, each solid or dotted as it is seen at its
// middle; `solidWidth` for the seen pieces.
void DrawOnSheet(Drawing& d, const NetPath& path, int pieces, const Seen& seen, toolkit::Rgb colour,
                 int solidWidth) {
    d.canvas.setPenColour(colour);
    double along = 0, up = 0;
    path(0, along, up);
    ScreenPoint from = Project(d.s, SheetPoint(d.c, d.unfold, along, up));
    for (int i = 1; i <= pieces; ++i) {
        path((i - 0.5) / pieces, along, up);
        const bool solid = seen(along);
        path(static_cast<double>(i) / pieces, along, up);
        const ScreenPoint to = Project(d.s, SheetPoint(d.c, d.unfold, along, up));
        d.canvas.setPenStyle(solid ? toolkit::PenStyle::Solid : toolkit::PenStyle::Dotted);
        d.canvas.setPenWidth(solid ? solidWidth : 1);
        d.canvas.DrawLine(from.x, from.y, to.x, to.y);
        from = to;
    }
}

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
    const int pieces = kPiecesPerTurn * TurnsShown(d);
    for (const bool top : {false, true}) {
        const double up = top ? d.c.height : 0;
        const bool endSeen = d.unfold == 0 && (top ? d.s.viewDirZ > 0 : d.s.viewDirZ < 0);
        DrawOnSheet(
            d,
            [&](double t, double& along, double& height) {
                along = t * length;
                height = up;
            },
            pieces,
            [&](double along) {
                return endSeen || FacesViewer(d.s, SheetNormal(d.c, d.unfold, along));
            },
            kEdgeColour, 2);
    }
}

void DrawUpright(Drawing& d, double along, bool solid) {
    const ScreenPoint bottom = Project(d.s, SheetPoint(d.c, d.unfold, along, 0));
    const ScreenPoint top = Project(d.s, SheetPoint(d.c, d.unfold, along, d.c.height));
    d.canvas.setPenColour(kEdgeColour);
    d.canvas.setPenStyle(solid ? toolkit::PenStyle::Solid : toolkit::PenStyle::Dotted);
    d.canvas.setPenWidth(solid ? 2 : 1);
    d.canvas.DrawLine(bottom.x, bottom.y, top.x, top.y);
}

// The cut AB, and opened, the other cut and the seams between the net's
// rectangles.
void DrawCuts(Drawing& d) {
    for (int seam = 0; seam <= (d.unfold > 0 ? d.c.turns : 0); ++seam) {
        const double along = seam * Circumference(d.c);
        DrawUpright(d, along, FacesViewer(d.s, SheetNormal(d.c, d.unfold, along)));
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
        // Angles of the normal, less π, that are square to the view.
        double angle = view + side - kPi;
        angle -= 2 * kPi * std::ceil((angle - last) / (2 * kPi));
        for (; angle >= first; angle -= 2 * kPi) DrawUpright(d, angle / k + kPi * d.c.radius, true);
    }
}

// From A straight on the net to P, half a turn round at height p, and on to
// B above A after n turns.
void DrawString(Drawing& d, double heightOfP) {
    const double half = kPi * d.c.radius, whole = Circumference(d.c) * d.c.turns;
    const auto seen = [&](double along) {
        return FacesViewer(d.s, SheetNormal(d.c, d.unfold, along));
    };
    const toolkit::Rgb colour = toolkit::PaletteColour(kStringPaletteNumber);
    DrawOnSheet(
        d,
        [&](double t, double& along, double& up) {
            along = t * half;
            up = t * heightOfP;
        },
        kPiecesPerTurn / 2, seen, colour, 4);
    DrawOnSheet(
        d,
        [&](double t, double& along, double& up) {
            along = half + t * (whole - half);
            up = heightOfP + t * (d.c.height - heightOfP);
        },
        kPiecesPerTurn * d.c.turns, seen, colour, 4);
}

void DrawMarker(Drawing& d, double along, double up, const char* letter) {
    const ScreenPoint at = Project(d.s, SheetPoint(d.c, d.unfold, along, up));
    d.canvas.setPenWidth(8);
    d.canvas.DrawDot(at.x, at.y, kDotColour);
    d.canvas.setPenColour(kLetterColour);
    d.canvas.setTextX(at.x);
    d.canvas.setTextY(at.y);
    d.canvas.DrawText(letter);
}

}  // namespace

void DrawCylinder(scene::Scene& s, toolkit::Canvas& canvas, const Cylinder& c,
                  const PictureState& state) {
    Drawing d{s, canvas, c, state.unfoldDegrees};
    DrawRims(d);
    DrawCuts(d);
    DrawOutline(d);
    DrawString(d, state.heightOfP);
    canvas.setFontSize(16);
    DrawMarker(d, 0, 0, "A");
    DrawMarker(d, Circumference(c) * c.turns, c.height, "B");
    DrawMarker(d, kPi * c.radius, state.heightOfP, "P");
}

}  // namespace cylinder
