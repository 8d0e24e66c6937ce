#include "draw/Segments.h"

#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "window/Form1.h"
#include "window/toolkit/Palette.h"

namespace draw {

namespace {

void ProjectInto(scene::Scene& s, int point) {
    s.projX = s.ptX[point];
    s.projY = s.ptY[point];
    s.projZ = s.ptZ[point];
    scene::ProjectPoint(s);
    s.scrX[point] = s.screenX;
    s.scrY[point] = s.screenY;
}

}  // namespace

void DrawSegment(window::Form1& f, int p1, int p2, int p3, int slot, int colour) {
    scene::Scene& s = f.scene;
    ProjectInto(s, p1);
    ProjectInto(s, p2);
    s.edgeUX[slot] = s.ptX[p1] - s.ptX[p3];
    s.edgeUY[slot] = s.ptY[p1] - s.ptY[p3];
    s.edgeUZ[slot] = s.ptZ[p1] - s.ptZ[p3];
    s.edgeVX[slot] = s.ptX[p2] - s.ptX[p3];
    s.edgeVY[slot] = s.ptY[p2] - s.ptY[p3];
    s.edgeVZ[slot] = s.ptZ[p2] - s.ptZ[p3];
    s.normalX[slot] = s.edgeUY[slot] * s.edgeVZ[slot] - s.edgeUZ[slot] * s.edgeVY[slot];
    s.normalY[slot] = s.edgeUZ[slot] * s.edgeVX[slot] - s.edgeUX[slot] * s.edgeVZ[slot];
    s.normalZ[slot] = s.edgeUX[slot] * s.edgeVY[slot] - s.edgeUY[slot] * s.edgeVX[slot];
    s.facing[slot] =
        s.viewDirX * s.normalX[slot] + s.viewDirY * s.normalY[slot] + s.viewDirZ * s.normalZ[slot];

    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenColour(toolkit::PaletteColour(colour));
    canvas.setPenWidth(1);
    canvas.setPenStyle(toolkit::PenStyle::Dotted);
    if (s.facing[slot] >= 0) {
        canvas.setPenStyle(toolkit::PenStyle::Solid);
        canvas.setPenWidth(4);
    }
    using scene::ToSingle;
    canvas.DrawLine(ToSingle(s.scrX[p1]), ToSingle(s.scrY[p1]), ToSingle(s.scrX[p2]),
                    ToSingle(s.scrY[p2]));
}

}  // namespace draw
