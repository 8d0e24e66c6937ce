/*
 * Prepares the canvas for a redraw and draws the three axes as dotted lines through the centre.
 * BeginScene first sets the view direction from the two text boxes, then projects one point at 1.5
 * and one at 3.5 on each axis, and only then clears and draws. Project passes each point through
 * the scene's shared proj and screen fields, so it copies the result out before the next call
 * overwrites it.
 */
#include "draw/Axes.h"

#include "form/Form1.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"

namespace draw {

namespace {

struct CanvasPoint {
    double x = 0;
    double y = 0;
    // Gives the opposite end of an axis without projecting it, which holds only while the scene's
    // origin projects to canvas (0, 0).
    CanvasPoint operator-() const { return {-x, -y}; }
};

CanvasPoint Project(scene::Scene& s, double x, double y, double z) {
    s.projX = x;
    s.projY = y;
    s.projZ = z;
    scene::ProjectPoint(s);
    return {s.screenX, s.screenY};
}

void Line(toolkit::Canvas& canvas, CanvasPoint from, CanvasPoint to) {
    using scene::ToSingle;
    canvas.DrawLine(ToSingle(from.x), ToSingle(from.y), ToSingle(to.x), ToSingle(to.y));
}

void Line(toolkit::Canvas& canvas, CanvasPoint from, CanvasPoint to, toolkit::Rgb colour) {
    using scene::ToSingle;
    canvas.DrawLine(ToSingle(from.x), ToSingle(from.y), ToSingle(to.x), ToSingle(to.y), colour);
}

}  // namespace

void BeginScene(window::Form1& f) {
    scene::Scene& s = f.scene;
    scene::SetViewDirection(s, scene::LeadingNumber(f.ui.Text1.text()),
                            scene::LeadingNumber(f.ui.Text2.text()));

    const CanvasPoint x35 = Project(s, 3.5, 0, 0);
    const CanvasPoint x15 = Project(s, 1.5, 0, 0);
    const CanvasPoint y35 = Project(s, 0, 3.5, 0);
    const CanvasPoint y15 = Project(s, 0, 1.5, 0);
    const CanvasPoint z35 = Project(s, 0, 0, 3.5);
    const CanvasPoint z15 = Project(s, 0, 0, 1.5);

    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.Clear();
    canvas.setFontSize(16);
    canvas.setFontName("HGS創英角ﾎﾟｯﾌﾟ体");
    canvas.setPenWidth(1);
    canvas.setPenStyle(toolkit::PenStyle::Dotted);

    // Light middle pieces, so the box stands out against the axes it encloses.
    Line(canvas, -x15, x15, {170, 170, 255});
    Line(canvas, -y15, y15, {255, 170, 170});
    Line(canvas, -z15, z15, {170, 255, 170});

    // The outer pieces are drawn without a colour of their own, so the pen's colour must be set
    // before each pair.
    canvas.setPenColour({0, 0, 255});
    Line(canvas, x15, x35);
    Line(canvas, -x15, -x35);
    canvas.setPenColour({255, 0, 0});
    Line(canvas, y15, y35);
    Line(canvas, -y15, -y35);
    canvas.setPenColour({0, 255, 0});
    Line(canvas, z15, z35);
    Line(canvas, -z15, -z35);
}

}  // namespace draw
