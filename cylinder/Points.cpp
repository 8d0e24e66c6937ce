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

// Lengths in 24ths: a run of 2πr × angle/360 for r a multiple of 0.5 and
// the angle of 15°, and any rise of a quarter, are whole numbers of them,
// over π for the run.
constexpr long long kParts = 24;

std::optional<long long> Parts(double length) {
    const double parts = std::round(length * kParts);
    if (std::fabs(length * kParts - parts) > 1e-9 || std::fabs(parts) > 1e6) return std::nullopt;
    return static_cast<long long>(parts);
}

std::optional<long long> RunParts(const SideRoute& route) {
    return Parts(route.run / kPi);
}

// n/d in lowest terms with the unit after the numerator: "π/3", "3π/2",
// "2π", "π²/9"; a numerator of 1 before a unit is left out.
std::string Fraction(long long n, long long d, const std::string& unit) {
    const long long g = std::gcd(n, d);
    n /= g;
    d /= g;
    std::string text = (n == 1 && !unit.empty() ? "" : std::to_string(n)) + unit;
    if (d != 1) {
        text += '/';
        text += std::to_string(d);
    }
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

// In 24ths the run is Aπ/24 and the rise B/24; their common divisor g
// comes out of the radical as g/24.
exercise::WrittenLength WrittenRouteLength(const SideRoute& route) {
    exercise::WrittenLength written;
    written.decimal = "≈ " + scene::TwoPlaces(route.length);
    const std::optional<long long> a = RunParts(route);
    const std::optional<long long> b = Parts(std::fabs(route.rise));
    if (!a || !b) return written;
    if (*a == 0) return exercise::WrittenHypotenuse(0, std::fabs(route.rise));
    // Level, the string is the run itself, a multiple of π the panel
    // gives in decimals.
    if (*b == 0) return written;
    const long long g = std::gcd(*a, *b), piSquares = (*a / g) * (*a / g),
                    ones = (*b / g) * (*b / g);
    const long long out = std::gcd(g, kParts);
    written.exact = true;
    written.whole = g / out;
    written.denominator = kParts / out;
    written.radicandText =
        (piSquares == 1 ? "" : std::to_string(piSquares)) + "π² + " + std::to_string(ones);
    return written;
}

std::string RunInPi(const SideRoute& route) {
    const std::optional<long long> a = RunParts(route);
    if (!a || *a == 0) return {};
    return Fraction(*a, kParts, "π");
}

// On the net from P along the rim, then up or down to Q: the legs of the
// string's right triangle.
std::vector<std::string> RouteWorking(const Cylinder& c, SidePoint p, SidePoint q,
                                      const SideRoute& route) {
    const exercise::WrittenLength written = WrittenRouteLength(route);
    const std::optional<long long> riseParts = Parts(std::fabs(route.rise));
    const auto height = [&](double up) {
        const std::optional<long long> parts = Parts(up);
        return parts ? scene::NumberToText(static_cast<double>(*parts) / kParts)
                     : scene::TwoPlaces(up);
    };
    const std::string rise = riseParts
                                 ? scene::NumberToText(static_cast<double>(*riseParts) / kParts)
                                 : scene::TwoPlaces(std::fabs(route.rise));
    const std::string upper = height(std::max(p.up, q.up)), lower = height(std::min(p.up, q.up));
    if (std::lround(route.degrees * 1e6) == 0) {
        return {"PとQは同じ母線の上",
                "PQ = " + upper + " − " + lower + (riseParts ? " = " : " ≈ ") + rise};
    }
    const std::string degrees = scene::NumberToText(std::round(route.degrees * 1e6) / 1e6);
    const std::string run = RunInPi(route);
    std::vector<std::string> lines{"ひもがまわる角度 " + degrees + "°"};
    lines.push_back("横 = 2π × " + scene::NumberToText(c.radius) + " × " + degrees + "/360" +
                    (run.empty() ? " ≈ " + scene::TwoPlaces(route.run) : " = " + run));
    lines.push_back("縦 = " + upper + " − " + lower + (riseParts ? " = " : " ≈ ") + rise);
    if (run.empty() || !riseParts || *riseParts == 0) {
        lines.push_back("PQ " + exercise::AsWritten(written));
        return lines;
    }
    // (Aπ/24)² = A²π²/576, the fraction reduced.
    const long long a = *RunParts(route);
    const std::string runSquared = run == "π" ? "π²" : "(" + run + ")²";
    const std::string radicand =
        Fraction(a * a, kParts * kParts, "π²") + " + " +
        scene::NumberToText(static_cast<double>(*riseParts * *riseParts) / (kParts * kParts));
    lines.push_back("PQ² = " + runSquared + " + " + rise + "²");
    lines.push_back("= " + radicand);
    lines.push_back(exercise::RootLine("PQ", "√(" + radicand + ")", written));
    return lines;
}

}  // namespace cylinder
