#include "cylinder/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cylinder {

namespace {

// Round the side from the line opposite AB, in lengths.
double FromOppositeLine(const Cylinder& c, double along) {
    return along - std::numbers::pi * c.radius;
}

}  // namespace

double Curvature(const Cylinder& c, double unfoldDegrees) {
    if (!(c.radius > 0)) return 0;
    const double open = std::clamp(unfoldDegrees, 0.0, 90.0) / 90;
    return (1 - open) / c.radius;
}

// A circle of radius 1/k through the line opposite AB, tangent there to the
// closed side, its centre on the x axis; written with the half-angle sine so
// that it runs smoothly into the plane as k goes to 0.
SpacePoint SheetPoint(const Cylinder& c, double unfoldDegrees, double along, double up) {
    const double k = Curvature(c, unfoldDegrees);
    const double d = FromOppositeLine(c, along);
    const double z = (up - c.height / 2) / 2;
    const double x0 = -c.radius / 2;
    if (k == 0) return {x0, -d / 2, z};
    const double half = std::sin(k * d / 2);
    return {x0 + half * half / k, -std::sin(k * d) / (2 * k), z};
}

SpacePoint SheetNormal(const Cylinder& c, double unfoldDegrees, double along) {
    const double k = Curvature(c, unfoldDegrees);
    const double angle = k * FromOppositeLine(c, along);
    return {-std::cos(angle), -std::sin(angle), 0};
}

Line LineOppositeAB(const Cylinder& c, double unfoldDegrees) {
    const double along = std::numbers::pi * c.radius;
    return {SheetPoint(c, unfoldDegrees, along, 0), SheetPoint(c, unfoldDegrees, along, c.height)};
}

std::vector<SpacePoint> SheetOutline(const Cylinder& c, double unfoldDegrees) {
    const double around = 2 * std::numbers::pi * c.radius * (unfoldDegrees > 0 ? c.turns : 1);
    const int pieces = unfoldDegrees > 0 ? 1 : 16;
    std::vector<SpacePoint> points;
    for (int i = 0; i <= pieces; ++i)
        for (const double up : {0.0, c.height})
            points.push_back(SheetPoint(c, unfoldDegrees, around * i / pieces, up));
    return points;
}

}  // namespace cylinder
