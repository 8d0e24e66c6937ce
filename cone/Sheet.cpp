/*
 * Derives the opening side's points and normals from one changing quantity, the rim radius:
 * divided by the slant it gives the tilt, and it spreads the sector's angle round the axis. No
 * state is kept, so calls may come in any order.
 */
#include "cone/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cone {

namespace {

// Round the axis from A's side: the line opposite A lies at π.
double Azimuth(const Cone& c, double unfoldDegrees, double turn) {
    // An arc keeps its length, turn × ℓ = angle × rim radius: closed with r = 1, ℓ = 4, a turn of
    // π/4 becomes π.
    return std::numbers::pi + turn * c.slant / RimRadius(c, unfoldDegrees);
}

// The sine and cosine of the angle between the slant and the axis.
double SineOfOpening(const Cone& c, double unfoldDegrees) {
    // Rounding could lift the flat sheet's ratio just above 1.
    return std::min(1.0, RimRadius(c, unfoldDegrees) / c.slant);
}

double CosineOfOpening(const Cone& c, double unfoldDegrees) {
    const double sine = SineOfOpening(c, unfoldDegrees);
    return std::sqrt(std::max(0.0, 1 - sine * sine));
}

}  // namespace

double RimRadius(const Cone& c, double unfoldDegrees) {
    const double open = std::clamp(unfoldDegrees, 0.0, 90.0) / 90;
    return c.radius + (c.slant - c.radius) * open;
}

SpacePoint Apex(const Cone& c) {
    const double height = std::sqrt(std::max(0.0, c.slant * c.slant - c.radius * c.radius));
    // Halved for scene units, and again to centre the cone: r = 3, ℓ = 5 gives height 4, z = 1.
    return {0, 0, height / 4};
}

SpacePoint SheetPoint(const Cone& c, double unfoldDegrees, double out, double turn) {
    const double azimuth = Azimuth(c, unfoldDegrees, turn);
    const double across = out / 2 * SineOfOpening(c, unfoldDegrees);
    const SpacePoint o = Apex(c);
    return {across * std::cos(azimuth), across * std::sin(azimuth),
            o.z - out / 2 * CosineOfOpening(c, unfoldDegrees)};
}

SpacePoint SheetNormal(const Cone& c, double unfoldDegrees, double turn) {
    const double azimuth = Azimuth(c, unfoldDegrees, turn);
    const double cosine = CosineOfOpening(c, unfoldDegrees);
    // Square to the slant, which runs sine outwards and cosine down.
    return {cosine * std::cos(azimuth), cosine * std::sin(azimuth),
            SineOfOpening(c, unfoldDegrees)};
}

SpacePoint RimOppositeA(const Cone& c, double unfoldDegrees) {
    return SheetPoint(c, unfoldDegrees, c.slant, 0);
}

}  // namespace cone
