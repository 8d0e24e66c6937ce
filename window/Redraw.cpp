/*
 * Composes the redraws that handlers share. Both clear the scene, draw the solid and then put
 * markers and letters over it; the closed-box one refills the point table first, while the turned
 * view keeps the points already there.
 */
#include "window/Redraw.h"

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/Route.h"
#include "form/Form1.h"
#include "scene/Solid.h"

namespace window {

namespace {

// The point table from the texts of Text3(0), Text3(1) and Text3(2).
void BuildSolid(Form1& f) {
    // Text3's indices follow the order AE, EF, FG, the same as FillPointTable's arguments.
    const double FG = scene::EdgeLength(f.ui.Text3(2).text());
    const double EF = scene::EdgeLength(f.ui.Text3(1).text());
    const double AE = scene::EdgeLength(f.ui.Text3(0).text());
    scene::FillPointTable(f.scene, AE, EF, FG);
}

}  // namespace

void RedrawClosedBox(Form1& f) {
    BuildSolid(f);
    draw::BeginScene(f);
    draw::DrawSolid(f);
    draw::DrawMarkersAndLabels(f, draw::LabelText(scene::Edge::None, false));
}

void RedrawTurnedView(Form1& f) {
    draw::BeginScene(f);
    draw::DrawSolid(f);
    draw::DrawMarkers(f);
    draw::DrawLabels(f, draw::LabelText(exercise::ChosenEdge(f), draw::FaceOpened(f)));
    exercise::DrawRoute(f);
}

void TurnOffOptions(Form1& f) {
    for (int i = 0; i <= 2; ++i) f.ui.Option1(i).turnOff();
}

}  // namespace window
