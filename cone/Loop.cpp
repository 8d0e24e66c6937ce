/*
 * Works out the shortest string once round a cone, from A back to A or on to the midpoint M of OA,
 * both as a number and in written form. The side is treated as a flat sector about O, where the
 * shortest string is a straight line until the central angle reaches 180° and runs through O from
 * there on. The numeric functions take any radius and slant, while the exact forms need lengths in
 * whole halves and an angle that KnownAngleOf recognises. Nothing is stored between calls.
 */
#include "cone/Loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "scene/Conversions.h"

namespace cone {

namespace {

// ℓ√root for ℓ of so many halves, as a written length: 3√3, √2, 5√2/2.
exercise::WrittenLength SlantTimesRoot(long long slantHalves, long long root) {
    exercise::WrittenLength written;
    written.exact = true;
    written.radicand = root;
    // Six halves give a whole 3, while five stay as 5/2, which cannot be reduced. The root is
    // stored as given, so it must have no square factor.
    if (slantHalves % 2 == 0) {
        written.whole = slantHalves / 2;
    } else {
        written.whole = slantHalves;
        written.denominator = 2;
    }
    return written;
}

// The distance between points at distances a and b from O, at an angle
// whose cosine is given: the sides of a triangle about O.
double Across(double a, double b, double cosine) {
    // Rounding can push the sum just below zero when the points nearly coincide; the clamp keeps
    // sqrt from returning NaN.
    return std::sqrt(std::max(0.0, a * a + b * b - 2 * a * b * cosine));
}

}  // namespace

exercise::WrittenLength HalfSlantTimesRoot(long long slantHalves, long long root) {
    // With ℓ = l/2, ℓ/2 × √root is √(root × l²)/4. For ℓ = 3 and root 3 that is √108/4 = 3√3/2.
    return exercise::WrittenRoot(root * slantHalves * slantHalves, 4);
}

double EndDistance(const Cone& c) {
    return c.end == End::A ? c.slant : c.slant / 2;
}

const char* EndLetter(const Cone& c) {
    return c.end == End::A ? "A′" : "M′";
}

std::string StringName(const Cone& c) {
    return std::string("A") + EndLetter(c);
}

double CentralAngle(const Cone& c) {
    // The sector's arc equals the base's rim, so r = 1 and ℓ = 3 give 120°. A zero slant gives 0
    // instead of a division by zero.
    return c.slant > 0 ? 360 * c.radius / c.slant : 0;
}

double HalfAngleInRadians(const Cone& c) {
    return CentralAngle(c) / 2 * std::numbers::pi / 180;
}

double LoopLength(const Cone& c, double t) {
    const double cosine = std::cos(HalfAngleInRadians(c));
    // P lies on the sector's middle line at distance t from O, so each part of the string spans
    // half the angle. With r = 1, ℓ = 3, t = 1.5 and the end at A, each part is √6.75, about 5.20
    // in all.
    return Across(c.slant, t, cosine) + Across(EndDistance(c), t, cosine);
}

bool ShortestRunsThroughApex(const Cone& c) {
    // The same as a central angle of at least 180°, tested without dividing by the slant.
    return 2 * c.radius >= c.slant;
}

double ShortestLength(const Cone& c) {
    if (ShortestRunsThroughApex(c)) return c.slant + EndDistance(c);
    if (c.end == End::A) return 2 * c.slant * std::sin(HalfAngleInRadians(c));
    return Across(c.slant, EndDistance(c), std::cos(2 * HalfAngleInRadians(c)));
}

double ShortestDistanceOfP(const Cone& c) {
    if (ShortestRunsThroughApex(c)) return 0;
    const double l = c.slant, e = EndDistance(c);
    if (c.end == End::A) return l * std::cos(HalfAngleInRadians(c));
    // Where the line to M′ crosses the middle line, by the formula for a triangle's angle
    // bisector. For r = 1 and ℓ = 3 this is 2 × 3 × 1.5 × 0.5 / 4.5 = 1.
    return 2 * l * e * std::cos(HalfAngleInRadians(c)) / (l + e);
}

std::string CentralAngleAsWritten(const Cone& c) {
    const std::string decimal = scene::TwoPlaces(CentralAngle(c)) + "°";
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    if (r <= 0 || l <= 0) return "360° × r/ℓ ≈ " + decimal;
    const long long g = std::gcd(r, l);
    const long long p = r / g, q = l / g;
    const std::string ratio = "360° × " + std::to_string(p) + "/" + std::to_string(q);
    // Whole degrees are written exactly: 1/3 gives 120°. A ratio of 2/7 leaves a remainder, so the
    // rounded decimal is used.
    if (360 * p % q == 0) return ratio + " = " + std::to_string(360 * p / q) + "°";
    return ratio + " ≈ " + decimal;
}

KnownAngle KnownAngleOf(const Cone& c) {
    // Compared before the conversion to halves, so a straight angle is also found for other
    // lengths. The tests below use integers and are exact.
    if (2 * c.radius == c.slant) return KnownAngle::Straight;
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    if (r <= 0 || l <= 0) return KnownAngle::None;
    if (6 * r == l) return KnownAngle::Sixty;
    if (4 * r == l) return KnownAngle::Ninety;
    if (3 * r == l) return KnownAngle::HundredTwenty;
    return KnownAngle::None;
}

namespace {

// Back at A: the chord AA′ of the sector, or ℓ + ℓ through O.
exercise::WrittenLength WrittenBackAtA(const Cone& c, long long l) {
    switch (KnownAngleOf(c)) {
        case KnownAngle::Sixty:  // the sector's triangle OAA′ is equilateral
            return SlantTimesRoot(l, 1);
        case KnownAngle::Ninety:
            return SlantTimesRoot(l, 2);
        case KnownAngle::HundredTwenty:
            return SlantTimesRoot(l, 3);
        case KnownAngle::Straight:
        case KnownAngle::None:
            break;
    }
    // Straight angles arrive here from the switch along with wider ones; 2l halves make ℓ + ℓ.
    if (ShortestRunsThroughApex(c)) return SlantTimesRoot(2 * l, 1);
    return {};
}

// To M: the triangle OAM′ with OA = ℓ and OM′ = ℓ/2 about the known angle.
exercise::WrittenLength WrittenToMidpoint(const Cone& c, long long l) {
    // √9 = 3, so this is 3ℓ/2, the way ℓ + ℓ/2 through O.
    if (ShortestRunsThroughApex(c)) return HalfSlantTimesRoot(l, 9);
    switch (KnownAngleOf(c)) {
        case KnownAngle::Sixty:  // half of the equilateral triangle OAA′
            return HalfSlantTimesRoot(l, 3);
        case KnownAngle::Ninety:  // ℓ² + (ℓ/2)² = 5ℓ²/4
            return HalfSlantTimesRoot(l, 5);
        case KnownAngle::HundredTwenty:  // (5ℓ/4)² + (√3ℓ/4)² = 7ℓ²/4
            return HalfSlantTimesRoot(l, 7);
        case KnownAngle::Straight:
        case KnownAngle::None:
            break;
    }
    return {};
}

}  // namespace

exercise::WrittenLength WrittenShortest(const Cone& c) {
    const long long l = scene::WholeHalves(c.slant);
    exercise::WrittenLength written;
    if (l > 0 && scene::WholeHalves(c.radius) > 0)
        written = c.end == End::A ? WrittenBackAtA(c, l) : WrittenToMidpoint(c, l);
    // A decimal is added when there is no exact form or a root remains in it; a plain fraction
    // such as 9/2 goes without.
    if (!written.exact || written.radicand != 1)
        written.decimal = "≈ " + scene::TwoPlaces(ShortestLength(c));
    return written;
}

std::string ShortestAsWritten(const Cone& c) {
    return exercise::AsWritten(WrittenShortest(c));
}

}  // namespace cone
