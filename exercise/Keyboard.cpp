#include "exercise/Keyboard.h"

#include <algorithm>

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/BendPoint.h"
#include "exercise/Route.h"
#include "scene/Conversions.h"
#include "window/Form1.h"

namespace exercise {

namespace {

// The ratio that a key asks for, or a negative value for a key that does
// nothing here.
double RatioAfterKey(double ratio, int key, int shift) {
    const double step = (shift & 1) != 0 ? 0.01 : 0.05;
    switch (key) {
        case kKeyLeft:
            return std::max(0.0, ratio - step);
        case kKeyRight:
            return std::min(1.0, ratio + step);
        case kKeyHome:
            return 0;
        case kKeyEnd:
            return 1;
    }
    return -1;
}

}  // namespace

void Picture1_KeyDown(window::Form1& f, int, int key, int shift) {
    const scene::Edge edge = ChosenEdge(f);
    if (edge == scene::Edge::None) return;
    const DragEdge& e = DragEdgeOf(edge);
    const double ratio = RatioAfterKey(std::clamp(BendRatio(f, e), 0.0, 1.0), key, shift);
    if (ratio < 0) return;
    SetBendRatio(f, e, ratio);

    // The same picture as a drag step that caught the edge.
    scene::Scene& s = f.scene;
    draw::BeginScene(f);
    draw::DrawSolid(f);
    draw::DrawMarkers(f);
    f.ui.Picture1(1).DrawDot(scene::ToSingle(s.scrX[e.bend]), scene::ToSingle(s.scrY[e.bend]),
                             {255, 0, 0});
    DrawRoute(f);
    draw::DrawLabels(f, draw::LabelText(edge, draw::FaceOpened(f)));
}

}  // namespace exercise
