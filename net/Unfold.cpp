#include "net/Unfold.h"

#include <cmath>

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/Route.h"
#include "form/Form1.h"
#include "scene/Conversions.h"
#include "scene/Solid.h"

namespace net {

namespace {

using namespace scene;

// A free corner of a net face, turned in the plane of two coordinates about
// the pivot on the hinge edge.
struct Turn {
    int moved, vertex, pivot;
};

struct Opening {
    PointArray Scene::*first;   // first coordinate of the turned pair
    PointArray Scene::*second;  // second coordinate of the turned pair
    double sense;               // +1 or -1, so the face opens away from the box
    Turn corners[2];
};

const Opening& OpeningOf(Edge edge) {
    static const Opening kBF{
        &Scene::ptX, &Scene::ptY, +1, {{kNetA_BF, kA, kB}, {kNetE_BF, kE, kF}}};
    static const Opening kBC{
        &Scene::ptY, &Scene::ptZ, -1, {{kNetA_BC, kA, kB}, {kNetD_BC, kD, kC}}};
    static const Opening kCD{
        &Scene::ptX, &Scene::ptZ, -1, {{kNetH_CD, kH, kD}, {kNetG_CD, kG, kC}}};
    if (edge == Edge::BC) return kBC;
    if (edge == Edge::CD) return kCD;
    return kBF;
}

// Always from the closed box's vertex, so the place depends on the angle alone.
void TurnCorner(Scene& s, const Opening& opening, const Turn& turn, double angle) {
    PointArray& first = s.*opening.first;
    PointArray& second = s.*opening.second;
    const double d1 = first[turn.vertex] - first[turn.pivot];
    const double d2 = second[turn.vertex] - second[turn.pivot];
    const double c = std::cos(angle);
    const double sn = std::sin(angle);
    first[turn.moved] = (d1 * c - d2 * sn) + first[turn.pivot];
    second[turn.moved] = (d1 * sn + d2 * c) + second[turn.pivot];
}

}  // namespace

void HScroll5_Change(window::Form1& f) {
    Scene& s = f.scene;
    const int degrees = f.ui.HScroll5.value();
    const double alpha = s.pi * (degrees / 180.0);
    const Edge edge = exercise::ChosenEdge(f);
    if (edge != Edge::None) {
        const Opening& opening = OpeningOf(edge);
        for (const Turn& turn : opening.corners)
            TurnCorner(s, opening, turn, opening.sense * alpha);
        draw::BeginScene(f);
        draw::DrawSolid(f);
        exercise::DrawRoute(f);
        draw::DrawMarkersAndLabels(f, draw::LabelText(edge, true));
    }
    f.ui.Text6.setText(NumberToText(degrees));
}

}  // namespace net
