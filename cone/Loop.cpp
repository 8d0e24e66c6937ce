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
    if (slantHalves % 2 == 0) {
        written.whole = slantHalves / 2;
    } else {
        written.whole = slantHalves;
        written.denominator = 2;
    }
    return written;
}

}  // namespace

double CentralAngle(const Cone& c) {
    return c.slant > 0 ? 360 * c.radius / c.slant : 0;
}

double HalfAngleInRadians(const Cone& c) {
    return CentralAngle(c) / 2 * std::numbers::pi / 180;
}

double LoopLength(const Cone& c, double t) {
    const double l = c.slant;
    return 2 *
           std::sqrt(std::max(0.0, l * l + t * t - 2 * l * t * std::cos(HalfAngleInRadians(c))));
}

bool ShortestRunsThroughApex(const Cone& c) {
    return 2 * c.radius >= c.slant;
}

double ShortestLength(const Cone& c) {
    if (ShortestRunsThroughApex(c)) return 2 * c.slant;
    return 2 * c.slant * std::sin(HalfAngleInRadians(c));
}

double ShortestDistanceOfP(const Cone& c) {
    if (ShortestRunsThroughApex(c)) return 0;
    return c.slant * std::cos(HalfAngleInRadians(c));
}

std::string CentralAngleAsWritten(const Cone& c) {
    const std::string decimal = scene::TwoPlaces(CentralAngle(c)) + "°";
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    if (r <= 0 || l <= 0) return "360° × r/ℓ ≈ " + decimal;
    const long long g = std::gcd(r, l);
    const long long p = r / g, q = l / g;
    const std::string ratio = "360° × " + std::to_string(p) + "/" + std::to_string(q);
    if (360 * p % q == 0) return ratio + " = " + std::to_string(360 * p / q) + "°";
    return ratio + " ≈ " + decimal;
}

KnownAngle KnownAngleOf(const Cone& c) {
    if (2 * c.radius == c.slant) return KnownAngle::Straight;
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    if (r <= 0 || l <= 0) return KnownAngle::None;
    if (6 * r == l) return KnownAngle::Sixty;
    if (4 * r == l) return KnownAngle::Ninety;
    if (3 * r == l) return KnownAngle::HundredTwenty;
    return KnownAngle::None;
}

exercise::WrittenLength WrittenShortest(const Cone& c) {
    const long long l = scene::WholeHalves(c.slant);
    exercise::WrittenLength written;
    if (l > 0 && scene::WholeHalves(c.radius) > 0) {
        if (ShortestRunsThroughApex(c)) written = SlantTimesRoot(2 * l, 1);
        switch (KnownAngleOf(c)) {
            case KnownAngle::Sixty:  // the sector's triangle OAA′ is equilateral
                written = SlantTimesRoot(l, 1);
                break;
            case KnownAngle::Ninety:
                written = SlantTimesRoot(l, 2);
                break;
            case KnownAngle::HundredTwenty:
                written = SlantTimesRoot(l, 3);
                break;
            case KnownAngle::Straight:
            case KnownAngle::None:
                break;
        }
    }
    if (!written.exact || written.radicand != 1)
        written.decimal = "≈ " + scene::TwoPlaces(ShortestLength(c));
    return written;
}

std::string ShortestAsWritten(const Cone& c) {
    return exercise::AsWritten(WrittenShortest(c));
}

}  // namespace cone
