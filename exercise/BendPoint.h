// Where the bend point of each edge lies: along one axis from the edge's base
// end, as far as the edge is long.
#pragma once

#include "scene/Edge.h"
#include "scene/Scene.h"

namespace window {
struct Form1;
}

namespace exercise {

struct DragEdge {
    int end1, end2;                               // the edge's ends on the canvas
    int base;                                     // where the ratio is 0
    int bend;                                     // the bend point of the string
    scene::PointArray scene::Scene::*coordinate;  // the one it moves along
    int lengthBox;                                // Text3 index of the edge's length
};

// The edge must not be None.
const DragEdge& DragEdgeOf(scene::Edge edge);

// The edge's length in the point table's units: half the entered length.
double HalfLength(const window::Form1& f, const DragEdge& e);

// From 0 at the base end to 1 at the other; 0 on an edge of no length.
double BendRatio(const window::Form1& f, const DragEdge& e);

// Puts the bend point at a ratio along the edge, the other two coordinates
// left as the edge has them.
void SetBendRatio(window::Form1& f, const DragEdge& e, double ratio);

}  // namespace exercise
