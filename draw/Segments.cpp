/*
 * Draws one piece of the string: refreshes the canvas places of its two ends from the point table,
 * then lets the facing of a plane through them choose the pen.
 */
#include "draw/Segments.h"

#include "draw/Faces.h"
#include "form/Form1.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "toolkit/Palette.h"

namespace draw {

namespace {

// ProjectPoint works through the scene's shared proj and screen fields, so each result must be
// copied out before the next point goes in.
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
    const double facing = StorePlaneFacing(s, slot, p1, p2, p3);

    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenColour(toolkit::PaletteColour(colour));
    canvas.setPenWidth(1);
    canvas.setPenStyle(toolkit::PenStyle::Dotted);
    // A facing of exactly 0 is drawn solid too.
    if (facing >= 0) {
        canvas.setPenStyle(toolkit::PenStyle::Solid);
        canvas.setPenWidth(4);
    }
    using scene::ToSingle;
    canvas.DrawLine(ToSingle(s.scrX[p1]), ToSingle(s.scrY[p1]), ToSingle(s.scrX[p2]),
                    ToSingle(s.scrY[p2]));
}

}  // namespace draw
