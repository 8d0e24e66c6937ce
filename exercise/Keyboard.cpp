#include "exercise/Keyboard.h"

#include <algorithm>
#include <cmath>

#include "draw/Axes.h"
#include "draw/Faces.h"
#include "draw/Markers.h"
#include "exercise/Route.h"
#include "form/Form1.h"
#include "scene/Conversions.h"

namespace exercise {

namespace {

int OtherEnd(const DragEdge& e) {
    return e.end1 == e.base ? e.end2 : e.end1;
}

// -1, 0 or 1: which way a part of the edge's run on the canvas points, with a
// part too small to see, as on an upright edge's width, taken as none.
int Way(double part, double run) {
    if (std::fabs(part) <= 1e-9 * run) return 0;
    return part > 0 ? 1 : -1;
}

// +1 where the key moves towards the far end, -1 towards the near end, 0 for
// a key that points across the edge or does nothing here.
int Towards(const scene::Scene& s, const ScreenEnds& ends, int key) {
    const double right = s.scrX[ends.farEnd] - s.scrX[ends.nearEnd];
    const double up = s.scrY[ends.farEnd] - s.scrY[ends.nearEnd];
    const double run = std::hypot(right, up);
    const int farIsRight = Way(right, run);
    const int farIsUp = Way(up, run);
    switch (key) {
        case kKeyRight:
            return farIsRight;
        case kKeyLeft:
            return -farIsRight;
        case kKeyUp:
            return farIsUp;
        case kKeyDown:
            return -farIsUp;
    }
    return 0;
}

// The place from the near end that a key asks for, or a negative value for a
// key that does nothing here.
double PlaceAfterKey(const scene::Scene& s, const ScreenEnds& ends, double place, int key,
                     int shift) {
    if (key == kKeyHome) return 0;
    if (key == kKeyEnd) return 1;
    const int direction = Towards(s, ends, key);
    if (direction == 0) return -1;
    const double step = (shift & 1) != 0 ? 0.01 : 0.05;
    return std::clamp(place + direction * step, 0.0, 1.0);
}

}  // namespace

ScreenEnds ScreenEndsOf(const scene::Scene& s, const DragEdge& e) {
    const int other = OtherEnd(e);
    const double right = s.scrX[other] - s.scrX[e.base];
    const double up = s.scrY[other] - s.scrY[e.base];
    const double run = std::hypot(right, up);
    const int way = Way(right, run);
    const bool otherIsFar = way > 0 || (way == 0 && Way(up, run) > 0);
    return otherIsFar ? ScreenEnds{e.base, other} : ScreenEnds{other, e.base};
}

double ScreenRatio(const scene::Scene& s, const DragEdge& e, double bendRatio) {
    return ScreenEndsOf(s, e).nearEnd == e.base ? bendRatio : 1 - bendRatio;
}

void Picture1_KeyDown(window::Form1& f, int, int key, int shift) {
    const scene::Edge edge = ChosenEdge(f);
    if (edge == scene::Edge::None) return;
    scene::Scene& s = f.scene;
    const DragEdge& e = DragEdgeOf(edge);
    const ScreenEnds ends = ScreenEndsOf(s, e);
    const double place = ScreenRatio(s, e, std::clamp(BendRatio(s, e), 0.0, 1.0));
    const double next = PlaceAfterKey(s, ends, place, key, shift);
    if (next < 0) return;
    PlaceBendPoint(f, ScreenRatio(s, e, next));
}

void PlaceBendPoint(window::Form1& f, double ratio) {
    const scene::Edge edge = ChosenEdge(f);
    if (edge == scene::Edge::None) return;
    scene::Scene& s = f.scene;
    const DragEdge& e = DragEdgeOf(edge);
    SetBendRatio(s, e, ratio);

    // The same picture as a drag step that caught the edge.
    draw::BeginScene(f);
    draw::DrawSolid(f);
    draw::DrawMarkers(f);
    f.ui.Picture1(1).DrawDot(scene::ToSingle(s.scrX[e.bend]), scene::ToSingle(s.scrY[e.bend]),
                             {255, 0, 0});
    DrawRoute(f);
    draw::DrawLabels(f, draw::LabelText(edge, draw::FaceOpened(f)));
}

}  // namespace exercise
