/*
 * Draws curves in space as chains of short straight pieces, and labelled dots. Points are
 * projected first and joined on the canvas, and the caller's functions say where the curve runs
 * and where it is seen. Piece sets colour, style and width each time, so no piece depends on the
 * pen left by an earlier call.
 */
#include "draw/Curves.h"

#include "draw/Markers.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "toolkit/Palette.h"

namespace draw {

namespace {

constexpr toolkit::Rgb kDotColour{0, 0, 255};
constexpr int kDotDiameter = 8;
// The string's colour over BF on the box, number 1 of the palette.
constexpr int kStringPaletteNumber = 1;
constexpr int kStringWidth = 4;

struct CanvasPoint {
    float x = 0, y = 0;
};

CanvasPoint Project(scene::Scene& s, scene::SpacePoint p) {
    const scene::ScreenPoint on = scene::Projected(s, p);
    return {scene::ToSingle(on.x), scene::ToSingle(on.y)};
}

void Piece(toolkit::Canvas& canvas, CanvasPoint from, CanvasPoint to, bool seen, CurvePen pen) {
    canvas.setPenColour(pen.colour);
    canvas.setPenStyle(seen ? toolkit::PenStyle::Solid : toolkit::PenStyle::Dotted);
    canvas.setPenWidth(seen ? pen.solidWidth : 1);
    canvas.DrawLine(from.x, from.y, to.x, to.y);
}

}  // namespace

CurvePen StringPen() {
    return {toolkit::PaletteColour(kStringPaletteNumber), kStringWidth};
}

// Only the sign counts, so the normal need not be of unit length; a surface seen exactly edge-on
// gives 0 and counts as facing.
bool FacesViewer(const scene::Scene& s, scene::SpacePoint normal) {
    return normal.x * s.viewDirX + normal.y * s.viewDirY + normal.z * s.viewDirZ >= 0;
}

void DrawCurve(scene::Scene& s, toolkit::Canvas& canvas,
               const std::function<scene::SpacePoint(double t)>& at,
               const std::function<bool(double t)>& seen, int pieces, CurvePen pen) {
    CanvasPoint from = Project(s, at(0));
    for (int i = 1; i <= pieces; ++i) {
        // With 4 pieces the ends lie at t = 0, 0.25, 0.5, 0.75 and 1, and seen is asked at 0.125,
        // 0.375, 0.625 and 0.875.
        const CanvasPoint to = Project(s, at(static_cast<double>(i) / pieces));
        Piece(canvas, from, to, seen((i - 0.5) / pieces), pen);
        from = to;
    }
}

void DrawStraight(scene::Scene& s, toolkit::Canvas& canvas, scene::SpacePoint from,
                  scene::SpacePoint to, bool seen, CurvePen pen) {
    Piece(canvas, Project(s, from), Project(s, to), seen, pen);
}

void DrawMarker(scene::Scene& s, toolkit::Canvas& canvas, scene::SpacePoint at,
                const char* letter) {
    const CanvasPoint p = Project(s, at);
    // DrawDot is given no size, so the pen's width sets it.
    canvas.setPenWidth(kDotDiameter);
    canvas.DrawDot(p.x, p.y, kDotColour);
    DrawLetterBeside(canvas, p.x, p.y, letter);
}

}  // namespace draw
