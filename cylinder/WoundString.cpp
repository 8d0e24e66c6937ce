#include "cylinder/WoundString.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "scene/Conversions.h"

namespace cylinder {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

double StringLength(const Cylinder& c, double p) {
    const double halfTurn = kPi * c.radius;
    const double rest = 2 * kPi * c.radius * c.turns - halfTurn;
    return std::hypot(halfTurn, p) + std::hypot(rest, c.height - p);
}

double ShortestLength(const Cylinder& c) {
    return std::hypot(2 * kPi * c.radius * c.turns, c.height);
}

double ShortestHeightOfP(const Cylinder& c) {
    return c.height / (2.0 * c.turns);
}

// In quarters of the radius and halves of the height the length is
// √(a²π² + b²) / 2 with whole a = 4rn and b = 2h; their common divisor g
// comes out of the radical as g / 2.
exercise::WrittenLength WrittenShortest(const Cylinder& c) {
    if (c.circumference > 0)
        return exercise::WrittenHypotenuse(c.circumference * c.turns, c.height);
    exercise::WrittenLength written;
    written.decimal = "≈ " + scene::TwoPlaces(ShortestLength(c));
    const long long radiusHalves = scene::WholeHalves(c.radius), b = scene::WholeHalves(c.height);
    if (radiusHalves <= 0 || b <= 0 || c.turns < 1) return written;
    const long long a = 2 * radiusHalves * c.turns;
    const long long g = std::gcd(a, b);
    const long long piSquares = (a / g) * (a / g), ones = (b / g) * (b / g);
    written.exact = true;
    written.whole = g % 2 == 0 ? g / 2 : g;
    written.denominator = g % 2 == 0 ? 1 : 2;
    written.radicandText =
        (piSquares == 1 ? "" : std::to_string(piSquares)) + "π² + " + std::to_string(ones);
    return written;
}

std::string ShortestAsWritten(const Cylinder& c) {
    return exercise::AsWritten(WrittenShortest(c));
}

}  // namespace cylinder
