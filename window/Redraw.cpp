#include "window/Redraw.h"

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/Route.h"
#include "scene/Solid.h"
#include "window/Form1.h"

namespace window {

void RedrawClosedBox(Form1& f) {
    scene::BuildSolid(f);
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
