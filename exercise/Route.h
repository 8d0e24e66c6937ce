// The route table: how the string over each edge is drawn as two pieces.
#pragma once

#include "scene/Edge.h"

namespace window {
struct Form1;
}

namespace exercise {

// One DrawSegment call of the string.
struct RoutePiece {
    int p1, p2, p3, slot, colour;
};

struct Route {
    RoutePiece first;
    RoutePiece second;
};

// The first of Option1(0), Option1(1), Option1(2) that is on.
scene::Edge ChosenEdge(const window::Form1& f);

// The two pieces over an edge; the edge must not be None.
const Route& RouteOf(scene::Edge edge);

// The string over the chosen edge, piece 1 then piece 2; nothing with none.
void DrawRoute(window::Form1& f);

}  // namespace exercise
