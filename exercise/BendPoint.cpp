/*
 * Describes each edge by its ends, bend point and one running coordinate, so that the same
 * arithmetic turns a place into a ratio and back on each of them.
 */
#include "exercise/BendPoint.h"

#include "scene/Solid.h"

namespace exercise {

using namespace scene;

const DragEdge& DragEdgeOf(Edge edge) {
    static const DragEdge kBF{kB, kF, kF, kBendBF, &Scene::ptZ};
    static const DragEdge kBC{kB, kC, kC, kBendBC, &Scene::ptX};
    static const DragEdge kCD{kC, kD, kD, kBendCD, &Scene::ptY};
    if (edge == Edge::BC) return kBC;
    if (edge == Edge::CD) return kCD;
    return kBF;
}

double EdgeSpan(const Scene& s, const DragEdge& e) {
    const PointArray& coordinate = s.*e.coordinate;
    const int otherEnd = e.end1 == e.base ? e.end2 : e.end1;
    return coordinate[otherEnd] - coordinate[e.base];
}

double BendRatio(const Scene& s, const DragEdge& e) {
    const double span = EdgeSpan(s, e);
    if (span == 0) return 0;
    const PointArray& coordinate = s.*e.coordinate;
    return (coordinate[e.bend] - coordinate[e.base]) / span;
}

// The ratio is not clamped here. With the base at 2 and the other end at -4, the span is -6 and a
// ratio of 0.25 gives 0.5.
void SetBendRatio(Scene& s, const DragEdge& e, double ratio) {
    PointArray& coordinate = s.*e.coordinate;
    coordinate[e.bend] = coordinate[e.base] + EdgeSpan(s, e) * ratio;
}

}  // namespace exercise
