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

exercise::WrittenLength WrittenShortest(const Cone& c) {
    const std::string decimal = "≈ " + scene::TwoPlaces(ShortestLength(c));
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    exercise::WrittenLength written;
    if (r > 0 && l > 0) {
        // 2ℓ, and ℓ at 60°, are whole: ℓ = 3r there.
        if (2 * r >= l || 6 * r == l) written = SlantTimesRoot(2 * r >= l ? 2 * l : l, 1);
        if (3 * r == l) written = SlantTimesRoot(l, 3);  // 120°
        if (4 * r == l) written = SlantTimesRoot(l, 2);  // 90°
        if (written.exact) {
            if (written.radicand != 1) written.decimal = decimal;
            return written;
        }
    }
    if (ShortestRunsThroughApex(c)) {
        written.decimal = decimal;
        return written;
    }
    const double halfAngle = CentralAngle(c) / 2;
    const std::string angle = halfAngle == std::floor(halfAngle) ? scene::NumberToText(halfAngle)
                                                                 : scene::TwoPlaces(halfAngle);
    written.decimal = "2 × " + scene::NumberToText(c.slant) + " × sin " + angle + "° " + decimal;
    return written;
}

std::string ShortestAsWritten(const Cone& c) {
    return exercise::AsWritten(WrittenShortest(c));
}

}  // namespace cone
