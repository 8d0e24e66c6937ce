#include "exercise/Drag.h"

#include <cmath>

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/BendPoint.h"
#include "exercise/Route.h"
#include "form/Form1.h"
#include "scene/Conversions.h"
#include "scene/PlaneHelpers.h"
#include "scene/Solid.h"

namespace exercise {

namespace {

using namespace scene;

// Onto the stretch between the two ends: the nearer end when beyond it.
double ClampBetween(double value, double end1, double end2) {
    if (value > MaxOf(end1, end2)) return MaxOf(end1, end2);
    if (value < MinOf(end1, end2)) return MinOf(end1, end2);
    return value;
}

void ClampFootToEdge(Scene& s, const DragEdge& e) {
    s.footX = ClampBetween(s.footX, s.scrX[e.end1], s.scrX[e.end2]);
    s.footY = ClampBetween(s.footY, s.scrY[e.end1], s.scrY[e.end2]);
}

// Called only when the foot was found, so the edge is at least sqrt(0.001)
// long on the canvas and the ratio is well defined.
void MoveBendPoint(window::Form1& f, const DragEdge& e) {
    Scene& s = f.scene;
    const double edgeOnCanvas =
        Distance2D(s.scrX[e.end1], s.scrY[e.end1], s.scrX[e.end2], s.scrY[e.end2]);
    SetBendRatio(f.scene, e,
                 Distance2D(s.footX, s.footY, s.scrX[e.base], s.scrY[e.base]) / edgeOnCanvas);
}

}  // namespace

void Picture1_MouseDown(window::Form1& f, int, int, int, float, float) {
    f.scene.dragState = 2;
}

void Picture1_MouseUp(window::Form1& f, int, int, int, float, float) {
    f.scene.dragState = 1;
}

void Picture1_MouseMove(window::Form1& f, int, int, int, float x, float y) {
    Scene& s = f.scene;
    if (s.dragState != 2) return;
    const Edge edge = ChosenEdge(f);
    if (edge == Edge::None) return;
    const DragEdge& e = DragEdgeOf(edge);

    draw::BeginScene(f);
    draw::DrawSolid(f);
    draw::DrawMarkers(f);
    const bool footWritten = FootOfPerpendicular(s, x, y, s.scrX[e.end1], s.scrY[e.end1],
                                                 s.scrX[e.end2], s.scrY[e.end2]);
    const double r = std::sqrt((x - s.footX) * (x - s.footX) + (y - s.footY) * (y - s.footY));
    if (r < 1) {
        ClampFootToEdge(s, e);
        f.ui.Picture1(1).DrawDot(ToSingle(s.footX), ToSingle(s.footY), {255, 0, 0});
        // An edge seen end-on (pi's last digits leave it about 1e-10 long)
        // gives no foot and no ratio: the bend point then stays where it is.
        if (footWritten) MoveBendPoint(f, e);
        DrawRoute(f);
    }
    draw::DrawLabels(f, draw::LabelText(edge, draw::FaceOpened(f)));
}

}  // namespace exercise
