#include "twopoints/Net.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twopoints {

namespace {

// Rodrigues' turn of a direction about a unit axis.
SpacePoint Turned(SpacePoint v, SpacePoint axis, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return scene::Plus(scene::Plus(scene::Times(c, v), scene::Times(s, scene::Cross(axis, v))),
                       scene::Times(scene::Dot(axis, v) * (1 - c), axis));
}

bool Viewable(Face face) {
    return face != Face::MinusY && face != Face::MinusZ;
}

}  // namespace

int StayingFace(const Route& route) {
    for (std::size_t i = 0; i < route.faces.size(); ++i)
        if (Viewable(route.faces[i])) return static_cast<int>(i);
    return 0;
}

FaceView StraightAt(Face face) {
    switch (face) {
        case Face::PlusX:
            return {0, 0};
        case Face::MinusX:
            return {180, 0};
        case Face::PlusY:
        case Face::MinusY:
            return {90, 0};
        case Face::PlusZ:
        case Face::MinusZ:
            break;
    }
    return {90, 90};
}

OpenedRoute::OpenedRoute(const Route& route, int stayingFace, double unfoldDegrees)
    : faces_(route.faces) {
    const int faces = static_cast<int>(route.faces.size());
    const int hinges = faces - 1;
    turns_.resize(static_cast<std::size_t>(faces));
    if (hinges == 0) return;
    // Each edge's share of the bar, nearest the staying face first.
    const auto opening = [&](int hinge) {
        const int order = hinge >= stayingFace ? hinge - stayingFace : stayingFace - 1 - hinge;
        const double share = std::clamp(unfoldDegrees / 90 * hinges - order, 0.0, 1.0);
        return share * std::numbers::pi / 2;
    };
    // The face beyond an edge, seen from the staying face, turns about it
    // until its outward normal is the one of the face before it.
    const auto turnAbout = [&](int hinge, int moving, int towards) {
        const Segment& edge = route.edges[static_cast<std::size_t>(hinge)];
        SpacePoint axis = scene::Minus(edge.to, edge.from);
        axis = scene::Times(1 / std::sqrt(scene::Dot(axis, axis)), axis);
        const SpacePoint from = OutwardNormal(route.faces[static_cast<std::size_t>(moving)]);
        const SpacePoint to = OutwardNormal(route.faces[static_cast<std::size_t>(towards)]);
        if (scene::Dot(scene::Cross(axis, from), to) < 0) axis = scene::Times(-1, axis);
        return Turn{edge.from, axis, opening(hinge)};
    };
    for (int j = stayingFace + 1; j < faces; ++j)
        for (int hinge = j - 1; hinge >= stayingFace; --hinge)
            turns_[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge + 1, hinge));
    for (int j = stayingFace - 1; j >= 0; --j)
        for (int hinge = j; hinge < stayingFace; ++hinge)
            turns_[static_cast<std::size_t>(j)].push_back(turnAbout(hinge, hinge, hinge + 1));
}

SpacePoint OpenedRoute::at(int index, SpacePoint p) const {
    for (const Turn& t : turns_[static_cast<std::size_t>(index)])
        p = scene::Plus(t.through, Turned(scene::Minus(p, t.through), t.axis, t.radians));
    return p;
}

SpacePoint OpenedRoute::normal(int index) const {
    SpacePoint n = OutwardNormal(faces_[static_cast<std::size_t>(index)]);
    for (const Turn& t : turns_[static_cast<std::size_t>(index)]) n = Turned(n, t.axis, t.radians);
    return n;
}

}  // namespace twopoints
