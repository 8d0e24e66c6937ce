#include "tetrahedron/Tetrahedron.h"

#include <cmath>
#include <numbers>

#include "scene/Conversions.h"

namespace tetrahedron {

namespace {

// The face ABC in the plane x = the inradius, its middle on the x axis: B
// on the -y side, A above C on the +y side; D behind, three inradii away.
SpacePoint InLengths(double a, int vertex) {
    const double inradius = a / (2 * std::sqrt(6.0));
    const double circumradius = a / std::sqrt(3.0);
    switch (vertex) {
        case 0:
            return {inradius, circumradius / 2, a / 2};
        case 1:
            return {inradius, -circumradius, 0};
        case 2:
            return {inradius, circumradius / 2, -a / 2};
        default:
            return {-3 * inradius, 0, 0};
    }
}

SpacePoint Half(SpacePoint p) {
    return {p.x / 2, p.y / 2, p.z / 2};
}

// Turning about AC, the upright line x = inradius, y = R/2, by the angle.
SpacePoint TurnedAboutAC(double a, SpacePoint p, double radians) {
    const SpacePoint on = InLengths(a, 0);
    const double dx = p.x - on.x, dy = p.y - on.y;
    const double c = std::cos(radians), s = std::sin(radians);
    return {on.x + dx * c - dy * s, on.y + dx * s + dy * c, p.z};
}

// The whole turn: π less the angle between two faces, arccos(1/3). Turning
// this way carries D, behind, round to the +y side, away from B.
double WholeTurn() {
    return -(std::numbers::pi - std::acos(1.0 / 3));
}

double Turn(double unfoldDegrees) {
    return WholeTurn() * unfoldDegrees / 90;
}

// Legs on the rhombus: P at t along AC from A, the end across from AC.
double Across(double a, End end) {
    return end == End::D ? a * std::sqrt(3.0) / 2 : a * std::sqrt(3.0) / 4;
}
double Along(double a, End end) {
    return end == End::D ? a / 2 : 3 * a / 4;
}

}  // namespace

SpacePoint Vertex(double edge, int vertex) {
    return Half(InLengths(edge, vertex));
}

SpacePoint MidpointOfCD(double edge) {
    const SpacePoint c = InLengths(edge, 2), d = InLengths(edge, 3);
    return Half({(c.x + d.x) / 2, (c.y + d.y) / 2, (c.z + d.z) / 2});
}

SpacePoint Opened(double edge, SpacePoint onACD, double unfoldDegrees) {
    return Half(TurnedAboutAC(edge, {onACD.x * 2, onACD.y * 2, onACD.z * 2}, Turn(unfoldDegrees)));
}

SpacePoint OpenedNormal(double edge, double unfoldDegrees) {
    // Outwards from ACD: from the middle of the solid towards the face's middle.
    const SpacePoint a = InLengths(edge, 0), c = InLengths(edge, 2), d = InLengths(edge, 3);
    const double mx = (a.x + c.x + d.x) / 3, my = (a.y + c.y + d.y) / 3;
    const double length = std::hypot(mx, my);
    const double r = Turn(unfoldDegrees), cx = mx / length, cy = my / length;
    return {cx * std::cos(r) - cy * std::sin(r), cx * std::sin(r) + cy * std::cos(r), 0};
}

SpacePoint NormalOfABC() {
    return {1, 0, 0};
}

double StringLength(double edge, End end, double t) {
    // B to P on the equilateral face ABC, and P to the end on ACD.
    const double toB = std::sqrt(edge * edge + t * t - edge * t);
    const double along = Along(edge, end) - t, across = Across(edge, end);
    return toB + std::hypot(along, across);
}

double ShortestLength(double edge, End end) {
    // B lies a/2 along AC and √3 a / 2 across it on the other side.
    return std::hypot(Along(edge, end) - edge / 2, Across(edge, end) + edge * std::sqrt(3.0) / 2);
}

double ShortestDistanceOfP(double edge, End end) {
    const double bAcross = edge * std::sqrt(3.0) / 2, endAcross = Across(edge, end);
    return edge / 2 + (Along(edge, end) - edge / 2) * bAcross / (bAcross + endAcross);
}

exercise::WrittenLength WrittenShortest(double edge, End end) {
    const long long halves = scene::WholeHalves(edge);
    if (halves < 0) {
        exercise::WrittenLength written;
        written.decimal = "≈ " + scene::TwoPlaces(ShortestLength(edge, end));
        return written;
    }
    // In halves: √3 a = √(3 m²) / 2, √7 a / 2 = √(7 m²) / 4.
    return end == End::D ? exercise::WrittenRoot(3 * halves * halves, 2)
                         : exercise::WrittenRoot(7 * halves * halves, 4);
}

}  // namespace tetrahedron
