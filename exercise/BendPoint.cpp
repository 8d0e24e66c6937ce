#include "exercise/BendPoint.h"

#include "scene/Solid.h"
#include "window/Form1.h"

namespace exercise {

using namespace scene;

const DragEdge& DragEdgeOf(Edge edge) {
    static const DragEdge kBF{kB, kF, kF, kBendBF, &Scene::ptZ, 0};
    static const DragEdge kBC{kB, kC, kC, kBendBC, &Scene::ptX, 2};
    static const DragEdge kCD{kC, kD, kD, kBendCD, &Scene::ptY, 1};
    if (edge == Edge::BC) return kBC;
    if (edge == Edge::CD) return kCD;
    return kBF;
}

double HalfLength(const window::Form1& f, const DragEdge& e) {
    return EdgeLength(f.ui.Text3(e.lengthBox).text()) / 2;
}

double BendRatio(const window::Form1& f, const DragEdge& e) {
    const double length = HalfLength(f, e);
    if (length == 0) return 0;
    const PointArray& coordinate = f.scene.*e.coordinate;
    return (coordinate[e.bend] - coordinate[e.base]) / length;
}

void SetBendRatio(window::Form1& f, const DragEdge& e, double ratio) {
    PointArray& coordinate = f.scene.*e.coordinate;
    coordinate[e.bend] = coordinate[e.base] + HalfLength(f, e) * ratio;
}

}  // namespace exercise
