#include "exercise/Route.h"

#include "draw/Segments.h"
#include "form/Form1.h"
#include "scene/Solid.h"

namespace exercise {

namespace {

using namespace scene;

// Each row's three points give its piece the outward normal of the face it
// lies on, so a piece is solid exactly when its face is turned to the viewer.
const Route kBF{{kNetA_BF, kBendBF, kB, 7, 1}, {kBendBF, kG, kB, 5, 1}};
const Route kBC{{kNetA_BC, kBendBC, kNetD_BC, 8, 10}, {kBendBC, kG, kC, 5, 10}};
const Route kCD{{kA, kBendCD, kD, 1, 5}, {kBendCD, kNetG_CD, kNetH_CD, 9, 5}};

void DrawPiece(window::Form1& f, const RoutePiece& piece) {
    draw::DrawSegment(f, piece.p1, piece.p2, piece.p3, piece.slot, piece.colour);
}

}  // namespace

Edge ChosenEdge(const window::Form1& f) {
    if (f.ui.Option1(0).value()) return Edge::BF;
    if (f.ui.Option1(1).value()) return Edge::BC;
    if (f.ui.Option1(2).value()) return Edge::CD;
    return Edge::None;
}

const Route& RouteOf(Edge edge) {
    switch (edge) {
        case Edge::BC:
            return kBC;
        case Edge::CD:
            return kCD;
        case Edge::BF:
        case Edge::None:
            break;
    }
    return kBF;
}

void DrawRoute(window::Form1& f) {
    const Edge edge = ChosenEdge(f);
    if (edge == Edge::None) return;
    const Route& route = RouteOf(edge);
    DrawPiece(f, route.first);
    DrawPiece(f, route.second);
}

}  // namespace exercise
