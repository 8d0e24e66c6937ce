/*
 * Works out the two taut strings between P and Q and writes their lengths and working.
 * RoutesBetween makes the routes; the other functions take one of them with the same points, and
 * read its angle at O instead of working it out again. WrittenRouteLength and RouteWorking test
 * the same special angles in the same order, so a case added to or moved in one needs the same in
 * the other, or the working would end in a length it doesn't explain.
 */
#include "cone/Points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "exercise/Working.h"
#include "scene/Conversions.h"

namespace cone {

namespace {

constexpr double kPi = std::numbers::pi;
// One absolute tolerance for radians, degrees and lengths alike.
constexpr double kNear = 1e-9;

double Ratio(const Cone& c) {
    return c.radius / c.slant;
}

// How far Q lies on from P the way the angle from A grows, in radians.
double Ahead(SidePoint p, SidePoint q) {
    // fmod keeps the sign of the difference, so a negative one is lifted by a full turn: from 270°
    // on to 90° gives -180°, then 180°.
    const double ahead = std::fmod(q.around - p.around, 2 * kPi);
    return ahead < 0 ? ahead + 2 * kPi : ahead;
}

SideRoute Route(const Cone& c, SidePoint p, SidePoint q, double turned, bool forward) {
    SideRoute route;
    route.degrees = turned * 180 / kPi;
    route.forward = forward;
    // An arc of the rim keeps its length when laid flat, so the angle shrinks by r/ℓ: with r = 1
    // and ℓ = 3, half a turn spans 60° at O.
    const double apex = turned * Ratio(c);
    route.atApex = apex * 180 / kPi;
    // The tolerance lets an angle of 180° that rounding left just short still count as through O.
    route.throughApex = apex >= kPi - kNear;
    // The law of cosines; max keeps a rounding error below zero, possible where P and Q coincide,
    // from reaching sqrt. At 180° both forms give OP + OQ, so the length doesn't jump.
    route.length = route.throughApex
                       ? p.out + q.out
                       : std::sqrt(std::max(0.0, p.out * p.out + q.out * q.out -
                                                     2 * p.out * q.out * std::cos(apex)));
    return route;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < kNear;
}

bool Quarters(double length) {
    return Near(length * 4, std::round(length * 4));
}

// A length as the working writes it: a multiple of 0.25 as it is, any
// other to two places.
std::string Written(double length) {
    return Quarters(length) ? scene::NumberToText(std::round(length * 4) / 4)
                            : scene::TwoPlaces(length);
}

// r/ℓ in lowest terms where both are multiples of 0.5: "1/3"; empty
// otherwise.
std::string RatioWritten(const Cone& c) {
    const long long r = scene::WholeHalves(c.radius), l = scene::WholeHalves(c.slant);
    if (r <= 0 || l <= 0) return {};
    // Both counts are in halves, which cancel: 1.5 and 3.5 give 3 and 7, so "3/7".
    const long long g = std::gcd(r, l);
    return std::to_string(r / g) + "/" + std::to_string(l / g);
}

// Whether one of OP and OQ is half the other: with 60° at O the triangle is
// then half of an equilateral one, its right angle at the shorter's end.
bool HalfOfOther(SidePoint p, SidePoint q) {
    // For example OP = 2 and OQ = 1 at 60° give PQ² = 4 + 1 - 2 = 3, the shorter times √3.
    return Near(2 * p.out, q.out) || Near(2 * q.out, p.out);
}

// √3 times a length, exactly where the length is a multiple of 0.5.
exercise::WrittenLength TimesRootThree(double length) {
    const long long halves = scene::WholeHalves(length);
    if (halves <= 0) {
        exercise::WrittenLength measured;
        measured.decimal = "≈ " + scene::TwoPlaces(length * std::sqrt(3.0));
        return measured;
    }
    // In halves the length is √(3 × halves²)/2: 1.5 is 3 halves, so √27/2.
    return exercise::WrittenRoot(3 * halves * halves, 2);
}

}  // namespace

std::vector<SideRoute> RoutesBetween(const Cone& c, SidePoint p, SidePoint q) {
    const double ahead = Ahead(p, q), behind = 2 * kPi - ahead;
    // The smaller turn is never the longer string, so the first route is a shortest one. A tie
    // goes to the forward way, and with P and Q on one line from O the second route is a full
    // turn.
    if (ahead <= behind) return {Route(c, p, q, ahead, true), Route(c, p, q, behind, false)};
    return {Route(c, p, q, behind, false), Route(c, p, q, ahead, true)};
}

RouteOnSector OnSector(const Cone& c, SidePoint p, SidePoint q, const SideRoute& route) {
    const double half = kPi * Ratio(c);
    // Q has one place whichever way the string goes; only the start changes edge. With r/ℓ = 1/3
    // and Q 90° ahead, Q lies at -60° + 30° = -30°: 30° from P and 90° from P′.
    return {route.forward ? -half : half, -half + Ahead(p, q) * Ratio(c)};
}

exercise::WrittenLength WrittenRouteLength(const SideRoute& route, SidePoint p, SidePoint q) {
    // A second leg of 0 leaves the first as the hypotenuse, so plain sums and differences are
    // written by the same function as roots.
    if (route.throughApex) return exercise::WrittenHypotenuse(p.out + q.out, 0);
    if (Near(route.atApex, 0)) return exercise::WrittenHypotenuse(std::fabs(p.out - q.out), 0);
    if (Near(route.atApex, 90)) return exercise::WrittenHypotenuse(p.out, q.out);
    if (Near(route.atApex, 60) && Near(p.out, q.out)) return exercise::WrittenHypotenuse(p.out, 0);
    if (Near(route.atApex, 60) && HalfOfOther(p, q)) return TimesRootThree(std::min(p.out, q.out));
    if (Near(route.atApex, 120) && Near(p.out, q.out)) return TimesRootThree(p.out);
    exercise::WrittenLength measured;
    measured.decimal = "≈ " + scene::TwoPlaces(route.length);
    return measured;
}

std::vector<std::string> RouteWorking(const Cone& c, SidePoint p, SidePoint q,
                                      const SideRoute& route) {
    // A backward route starts from the sector's other edge, so its working names P′ throughout.
    const std::string start = route.forward ? "P" : "P′";
    const std::string angle = "∠" + start + "OQ";
    const std::string op = "O" + start, line = start + "Q";
    const exercise::WrittenLength written = WrittenRouteLength(route, p, q);
    std::vector<std::string> lines{"おうぎ形の中心角 = " + CentralAngleAsWritten(c)};
    // The sector's part that the turn round the axis takes: its angle at
    // O, the central angle × turn/360.
    const double central = CentralAngle(c);
    // Rounding to six places drops floating-point noise before the turn is printed.
    const std::string turned = scene::NumberToText(std::round(route.degrees * 1e6) / 1e6);
    const bool wholeCentral = !RatioWritten(c).empty() && Near(central, std::round(central));
    // True for up to two decimals, not just whole degrees: 22.5° is written with "=", 33.333…°
    // with "≈".
    const bool wholeAngle = Near(route.atApex * 100, std::round(route.atApex * 100));
    if (!Near(route.atApex, 0)) {
        lines.push_back("底面の円でPからQまで" + turned + "°まわる");
        if (wholeCentral)
            lines.push_back(angle + " = " + scene::NumberToText(std::round(central)) + "° × " +
                            turned + "/360" + (wholeAngle ? " = " : " ≈ ") +
                            (wholeAngle ? scene::NumberToText(std::round(route.atApex * 100) / 100)
                                        : scene::TwoPlaces(route.atApex)) +
                            "°");
        else
            lines.push_back(angle + " ≈ " + scene::TwoPlaces(route.atApex) + "°");
    }
    if (route.throughApex) {
        lines.push_back(Near(route.atApex, 180) ? angle + " = 180° なので,ひもは頂点Oを通る"
                                                : angle + "が180°より大きいので,ひもは頂点Oを通る");
        lines.push_back(line + " = " + op + " + OQ = " + Written(p.out) + " + " + Written(q.out) +
                        " = " + Written(p.out + q.out));
        return lines;
    }
    if (Near(route.atApex, 0)) {
        lines.push_back("PとQは同じ母線の上");
        // The farther point comes first, so the difference is never written as negative.
        const bool pFarther = p.out >= q.out;
        lines.push_back(line + " = " + (pFarther ? op + " − OQ = " : "OQ − " + op + " = ") +
                        Written(std::max(p.out, q.out)) + " − " + Written(std::min(p.out, q.out)) +
                        " = " + Written(std::fabs(p.out - q.out)));
        return lines;
    }
    if (Near(route.atApex, 90)) {
        lines.push_back("△O" + start + "Qで" + angle + " = 90°, " + op + " = " + Written(p.out) +
                        ", OQ = " + Written(q.out));
        std::vector<std::string> steps = exercise::PythagorasWorking(
            line, {Written(p.out), p.out}, {Written(q.out), q.out}, written);
        // Its first line by the sides' names, then by their lengths.
        steps.front().replace(0, (line + "² = ").size(), "= ");
        lines.push_back(line + "² = " + op + "² + OQ²");
        lines.insert(lines.end(), steps.begin(), steps.end());
        return lines;
    }
    if (Near(route.atApex, 60) && Near(p.out, q.out)) {
        lines.push_back(op + " = OQ = " + Written(p.out) + ", " + angle + " = 60° だから");
        lines.push_back("△O" + start + "Qは正三角形");
        lines.push_back(line + " = " + Written(p.out));
        return lines;
    }
    if (Near(route.atApex, 60) && HalfOfOther(p, q)) {
        // The right angle lies at the shorter side's end, so PQ is the longer leg, √3 times the
        // shorter.
        const std::string shorter = q.out < p.out ? "OQ" : op;
        lines.push_back(op + " = " + Written(p.out) + ", OQ = " + Written(q.out) + ", " + angle +
                        " = 60° だから");
        lines.push_back("△O" + start + "Qは30°, 60°, 90°の直角三角形");
        lines.push_back(line + " = " + shorter + " × √3 " +
                        exercise::AsWritten(written).insert(0, "= "));
        return lines;
    }
    if (Near(route.atApex, 120) && Near(p.out, q.out)) {
        lines.push_back(op + " = OQ = " + Written(p.out) + ", " + angle + " = 120° だから");
        lines.push_back("Oから" + line + "に垂線をひくと,30°, 60°, 90°の直角三角形が2つ");
        // The perpendicular halves the string, and each half is OP × √3/2.
        lines.push_back(line + " = " + op + " × √3 " +
                        exercise::AsWritten(written).insert(0, "= "));
        return lines;
    }
    lines.push_back("展開図で線分" + line + "の長さをはかると");
    // No "=" is added here, since the decimal already carries its "≈".
    lines.push_back(line + " " + exercise::AsWritten(written));
    return lines;
}

}  // namespace cone
