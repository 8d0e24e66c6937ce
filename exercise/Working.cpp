#include "exercise/Working.h"

#include <cmath>

#include "scene/Conversions.h"

namespace exercise {

namespace {

// The square in quarters, where it is a whole number of them: legs that are
// multiples of 0.5, and such legs as (3√3)/2 whose squares are.
std::optional<long long> QuartersOfSquare(double length) {
    const double quarters = 4 * length * length;
    if (!std::isfinite(quarters) || quarters > 1e12) return std::nullopt;
    if (std::fabs(quarters - std::round(quarters)) > 1e-6) return std::nullopt;
    return std::llround(quarters);
}

// A sum stands in brackets before it is squared; a single length does not.
std::string Squared(const std::string& written) {
    const bool sum = written.find(' ') != std::string::npos;
    return sum ? "(" + written + ")²" : written + "²";
}

// A square as the working writes it: exact where it is a whole number of
// quarters ("20.25"), else in decimals after "≈".
std::string WrittenSquare(double length) {
    if (const std::optional<long long> quarters = QuartersOfSquare(length))
        return scene::NumberToText(static_cast<double>(*quarters) / 4);
    return "≈ " + scene::TwoPlaces(length * length);
}

}  // namespace

bool NearHalfMultiple(double length) {
    return std::fabs(length * 2 - std::round(length * 2)) < 1e-9;
}

std::vector<std::string> PythagorasWorking(const std::string& hypotenuse, const Leg& across,
                                           const Leg& along, const WrittenLength& result) {
    std::vector<std::string> lines{hypotenuse + "² = " + Squared(across.written) + " + " +
                                   Squared(along.written)};
    if (NearHalfMultiple(across.length) && NearHalfMultiple(along.length)) {
        const std::string acrossNumber = scene::NumberToText(across.length);
        const std::string alongNumber = scene::NumberToText(along.length);
        if (acrossNumber != across.written || alongNumber != along.written)
            lines.push_back("= " + Squared(acrossNumber) + " + " + Squared(alongNumber));
    }
    const std::optional<long long> acrossQuarters = QuartersOfSquare(across.length);
    const std::optional<long long> alongQuarters = QuartersOfSquare(along.length);
    if (!acrossQuarters || !alongQuarters) {
        lines.push_back("≈ " + scene::TwoPlaces(across.length) + "² + " +
                        scene::TwoPlaces(along.length) + "²");
        lines.push_back(hypotenuse + " " + AsWritten(result));
        return lines;
    }
    lines.push_back("= " + WrittenSquare(across.length) + " + " + WrittenSquare(along.length));
    const std::string total =
        scene::NumberToText(static_cast<double>(*acrossQuarters + *alongQuarters) / 4);
    lines.push_back("= " + total);
    const std::string root = "√" + total;
    const std::string written = AsWritten(result);
    // "√74 ≈ 8.60" says the root already; "3√10 ≈ 9.49" follows it.
    const bool saysRoot = written.rfind(root + " ", 0) == 0 || written == root;
    lines.push_back(hypotenuse + " = " + (saysRoot ? written : root + " = " + written));
    return lines;
}

}  // namespace exercise
