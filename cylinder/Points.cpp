#include "cylinder/Points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

#include "exercise/Working.h"
#include "scene/Conversions.h"

namespace cylinder {

namespace {

constexpr double kPi = std::numbers::pi;

double Circumference(const Cylinder& c) {
    return 2 * kPi * c.radius;
}

SideRoute Route(const Cylinder& c, double run, bool forward, double rise) {
    return {run / Circumference(c) * 360, forward, run, rise, std::hypot(run, rise)};
}

// A length in quarters, where it is a whole number of them.
std::optional<long long> Quarters(double length) {
    const double quarters = std::round(length * 4);
    if (std::fabs(length * 4 - quarters) > 1e-9 || std::fabs(quarters) > 1e6) return std::nullopt;
    return static_cast<long long>(quarters);
}

// The run over π in quarters.
std::optional<long long> RunQuarters(const SideRoute& route) {
    return Quarters(route.run / kPi);
}

// p/q with q dividing 4, from p quarters: "π/2", "3π", "π" with the unit
// written after the number.
std::string Quartered(long long quarters, const std::string& unit) {
    const long long g = std::gcd(quarters, 4LL), p = quarters / g, q = 4 / g;
    std::string text = (p == 1 && !unit.empty() ? "" : std::to_string(p)) + unit;
    if (q != 1) text += "/" + std::to_string(q);
    return text;
}

}  // namespace

std::vector<SideRoute> RoutesBetween(const Cylinder& c, SidePoint p, SidePoint q) {
    const double around = Circumference(c);
    double ahead = std::fmod(q.around - p.around, around);
    if (ahead < 0) ahead += around;
    const double behind = around - ahead, rise = q.up - p.up;
    // The short way first; half way round, forward.
    if (ahead <= behind)
        return {Route(c, ahead, true, rise), Route(c, behind, false, rise),
                Route(c, ahead + around, true, rise)};
    return {Route(c, behind, false, rise), Route(c, ahead, true, rise),
            Route(c, behind + around, false, rise)};
}

RouteOnNet OnNet(const Cylinder& c, SidePoint p, const SideRoute& route) {
    const double around = Circumference(c);
    double from = p.around, to = p.around + route.run;
    if (!route.forward) {
        // P drawn again as many rectangles on as the string needs to run
        // back from it.
        from += around * std::max(0.0, std::ceil((route.run - p.around) / around - 1e-12));
        to = from - route.run;
    }
    const int turns = std::max(1, static_cast<int>(std::ceil(std::max(from, to) / around - 1e-9)));
    return {from, to, turns};
}

// In quarters the run is Aπ/4 and the rise B/4; their common divisor g
// comes out of the radical as g/4.
exercise::WrittenLength WrittenRouteLength(const SideRoute& route) {
    exercise::WrittenLength written;
    written.decimal = "≈ " + scene::TwoPlaces(route.length);
    const std::optional<long long> a = RunQuarters(route);
    const std::optional<long long> b = Quarters(std::fabs(route.rise));
    if (!a || !b) return written;
    if (*a == 0) return exercise::WrittenHypotenuse(0, std::fabs(route.rise));
    // Level, the string is the run itself, a multiple of π the panel
    // gives in decimals.
    if (*b == 0) return written;
    const long long g = std::gcd(*a, *b), piSquares = (*a / g) * (*a / g),
                    ones = (*b / g) * (*b / g);
    const long long out = std::gcd(g, 4LL);
    written.exact = true;
    written.whole = g / out;
    written.denominator = 4 / out;
    written.radicandText =
        (piSquares == 1 ? "" : std::to_string(piSquares)) + "π² + " + std::to_string(ones);
    return written;
}

std::string RunInPi(const SideRoute& route) {
    const std::optional<long long> a = RunQuarters(route);
    if (!a || *a == 0) return {};
    return Quartered(*a, "π");
}

std::vector<std::string> RouteWorking(const Cylinder& c, const SideRoute& route) {
    const std::string degrees = scene::NumberToText(std::round(route.degrees * 1e6) / 1e6);
    const std::string run = RunInPi(route);
    const double rise = std::fabs(route.rise);
    const exercise::WrittenLength written = WrittenRouteLength(route);
    std::vector<std::string> lines{"ひもがまわる角度 " + degrees + "°"};
    std::string width =
        "長方形の横 = 2π × " + scene::NumberToText(c.radius) + " × " + degrees + "/360";
    width += run.empty() ? " ≈ " + scene::TwoPlaces(route.run) : " = " + run;
    lines.push_back(width);
    const std::optional<long long> riseQuarters = Quarters(rise);
    const double tidy = riseQuarters ? static_cast<double>(*riseQuarters) / 4 : rise;
    lines.push_back("長方形の縦 = " +
                    (riseQuarters ? scene::NumberToText(tidy) : "≈ " + scene::TwoPlaces(rise)));
    if (run.empty() || !riseQuarters || *riseQuarters == 0) {
        lines.push_back("PQ " + exercise::AsWritten(written));
        return lines;
    }
    const std::string runSquared = run == "π" ? "π²" : "(" + run + ")²";
    // (Aπ/4)² = A²π²/16, the fraction reduced.
    const long long a = *RunQuarters(route), g = std::gcd(a * a, 16LL);
    std::string piSquared = (a * a / g == 1 ? "" : std::to_string(a * a / g)) + "π²";
    if (g != 16) piSquared += "/" + std::to_string(16 / g);
    const std::string radicand = piSquared + " + " + scene::NumberToText(tidy * tidy);
    lines.push_back("PQ² = " + runSquared + " + " + scene::NumberToText(tidy) + "²");
    lines.push_back("= " + radicand);
    lines.push_back(exercise::RootLine("PQ", "√(" + radicand + ")", written));
    return lines;
}

}  // namespace cylinder
