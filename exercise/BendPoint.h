// Where the bend point of each edge lies: along one axis from the edge's base
// end, as far as the edge is long.
#pragma once

#include "scene/Edge.h"
#include "scene/Scene.h"

namespace exercise {

struct DragEdge {
    int end1, end2;                               // the edge's ends on the canvas
    int base;                                     // where the ratio is 0
    int bend;                                     // the bend point of the string
    scene::PointArray scene::Scene::*coordinate;  // the one it moves along
};

// The edge must not be None.
const DragEdge& DragEdgeOf(scene::Edge edge);

// From the base end to the other along the coordinate, in the point table as
// drawn: negative on a box mirrored by a negative length, and unchanged by a
// length typed but not yet applied.
double EdgeSpan(const scene::Scene& s, const DragEdge& e);

// From 0 at the base end to 1 at the other; 0 on an edge of no length.
double BendRatio(const scene::Scene& s, const DragEdge& e);

// Puts the bend point at a ratio along the edge, the other two coordinates
// left as the edge has them.
void SetBendRatio(scene::Scene& s, const DragEdge& e, double ratio);

}  // namespace exercise
