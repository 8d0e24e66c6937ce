/*
 * Builds the lines of a Pythagoras working as text, from the squared legs down to the root. One
 * function takes measured legs and chooses by their values between rounded decimals, fractions and
 * exact decimals; the other takes legs already in exact form and stays in fractions. Exact sums
 * are made on integers, so no rounding gets into them. The caller passes in the finished result,
 * which is written on the last line and not compared with the sum.
 */
#include "exercise/Working.h"

#include <cmath>
#include <numeric>

#include "scene/Conversions.h"

namespace exercise {

namespace {

// A leg in quarters where it is a whole number of them, but for the rounding
// of the sums it was worked out with, and short enough for its square to be
// written out: legs that are multiples of 0.25 up to 500,000.
std::optional<long long> Quarters(double length) {
    const double quarters = 4 * length;
    // Tested before llround, whose result is unspecified for a value that does not fit. The limit
    // also keeps each square within 4e12, so that two of them add up well inside a long long.
    if (!std::isfinite(quarters) || std::fabs(quarters) > 2e6) return std::nullopt;
    // Measured in quarters, so 4e-9 here allows an error of 1e-9 in the length itself.
    if (std::fabs(quarters - std::round(quarters)) > 4e-9) return std::nullopt;
    return std::llround(quarters);
}

// So many sixteenths in decimals, exact: "225", "0.5625", "46.25".
std::string SixteenthsText(long long sixteenths) {
    // 740 sixteenths are 46 with 4 left over; "0.25" loses its zero and the text is "46.25". The
    // count must not be negative, or the cut would take the minus sign instead.
    std::string text = std::to_string(sixteenths / 16);
    const long long rest = sixteenths % 16;
    // "0.0625" less its "0".
    if (rest != 0) text += scene::NumberToText(static_cast<double>(rest) / 16).substr(1);
    return text;
}

// A sum stands in brackets before it is squared; a single length does not.
std::string Squared(const std::string& written) {
    const bool sum = written.find(' ') != std::string::npos;
    return sum ? "(" + written + ")²" : written + "²";
}

// The texts below read a denominator of 1 as a whole number, so a fraction goes through Reduced
// before it is written.
struct Fraction {
    long long numerator, denominator;
};

Fraction Reduced(long long numerator, long long denominator) {
    // A leg of 0 comes out as 0/1, since the gcd of 0 and 16 is 16. The denominator must not be 0.
    const long long common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

// (k√m/d)² = k²m/d².
Fraction SquareOf(const WrittenLength& length) {
    // 3√3/2 gives 9 · 3 over 4, which is 27/4. Only the three numbers are read, so the form must
    // be an exact one.
    return Reduced(length.whole * length.whole * length.radicand,
                   length.denominator * length.denominator);
}

std::string FractionText(Fraction f) {
    const std::string numerator = std::to_string(f.numerator);
    return f.denominator == 1 ? numerator : numerator + "/" + std::to_string(f.denominator);
}

// √(n/d) as a pupil writes it: "√27", "√(27/4)", the fraction whole under
// the root so that it cannot be read as √27 over 4.
std::string RootOf(Fraction f) {
    return f.denominator == 1 ? "√" + std::to_string(f.numerator) : "√(" + FractionText(f) + ")";
}

}  // namespace

std::string SquaredForm(const WrittenLength& length) {
    const std::string form = ExactForm(length);
    const bool whole = length.radicand == 1 && length.denominator == 1;
    return whole ? form + "²" : "(" + form + ")²";
}

std::string RootLine(const std::string& hypotenuse, const std::string& root,
                     const WrittenLength& result) {
    const std::string written = AsWritten(result);
    // An inexact result brings its own "≈", so no equals sign goes before it.
    if (!result.exact) return hypotenuse + " = " + root + " " + written;
    // The blank after the root makes the match end where the number ends: without it "√7" would
    // also match "√74 ≈ 8.60".
    const bool saysRoot = written.rfind(root + " ", 0) == 0 || written == root;
    return hypotenuse + " = " + (saysRoot ? written : root + " = " + written);
}

bool NearHalfMultiple(double length) {
    // An infinite length makes the difference NaN, and the comparison is then false.
    return std::fabs(length * 2 - std::round(length * 2)) < 1e-9;
}

std::vector<std::string> PythagorasWorking(const std::string& hypotenuse, const Leg& across,
                                           const Leg& along, const WrittenLength& result) {
    std::vector<std::string> lines{hypotenuse + "² = " + Squared(across.written) + " + " +
                                   Squared(along.written)};
    const std::optional<long long> acrossQuarters = Quarters(across.length);
    const std::optional<long long> alongQuarters = Quarters(along.length);
    // One leg that is not in quarters sends both into decimals, so that the line does not mix
    // exact and rounded squares.
    if (!acrossQuarters || !alongQuarters) {
        lines.push_back("≈ " + scene::TwoPlaces(across.length) + "² + " +
                        scene::TwoPlaces(along.length) + "²");
        lines.push_back(hypotenuse + " " + AsWritten(result));
        return lines;
    }
    // An odd number of quarters, such as 3 for 0.75, would need four decimal places once squared;
    // an even number needs two at most.
    if (*acrossQuarters % 2 != 0 || *alongQuarters % 2 != 0) {
        // Quarters square into sixteenths, which a pupil checks as fractions:
        // 15² + (3/4)² = 225 + 9/16 = 3609/16.
        const Fraction a = Reduced(*acrossQuarters, 4), b = Reduced(*alongQuarters, 4);
        const auto squared = [](Fraction f) {
            std::string text = f.denominator == 1 ? "" : "(";
            text += FractionText(f);
            text += f.denominator == 1 ? "²" : ")²";
            return text;
        };
        lines.push_back("= " + squared(a) + " + " + squared(b));
        // (q/4)² is q²/16, so both squares share the denominator 16 and can be added before
        // anything is reduced.
        const long long acrossSixteenths = *acrossQuarters * *acrossQuarters;
        const long long alongSixteenths = *alongQuarters * *alongQuarters;
        lines.push_back("= " + FractionText(Reduced(acrossSixteenths, 16)) + " + " +
                        FractionText(Reduced(alongSixteenths, 16)));
        const Fraction sum = Reduced(acrossSixteenths + alongSixteenths, 16);
        lines.push_back("= " + FractionText(sum));
        lines.push_back(RootLine(hypotenuse, RootOf(sum), result));
        return lines;
    }
    // Taken from the rounded quarters and not from the length, so that a tiny error in the length
    // does not show in the text.
    const std::string acrossNumber = scene::NumberToText(static_cast<double>(*acrossQuarters) / 4);
    const std::string alongNumber = scene::NumberToText(static_cast<double>(*alongQuarters) / 4);
    // Legs "4 + 5" and "3" get the line "= 9² + 3²"; legs already written "9" and "3" would only
    // repeat the first line.
    if (acrossNumber != across.written || alongNumber != along.written)
        lines.push_back("= " + Squared(acrossNumber) + " + " + Squared(alongNumber));
    const long long acrossSquare = *acrossQuarters * *acrossQuarters;
    const long long alongSquare = *alongQuarters * *alongQuarters;
    lines.push_back("= " + SixteenthsText(acrossSquare) + " + " + SixteenthsText(alongSquare));
    // Added as sixteenths and turned into text once: legs 9 and 3 give 1296 + 144 = 1440, which is
    // "90".
    const std::string total = SixteenthsText(acrossSquare + alongSquare);
    lines.push_back("= " + total);
    lines.push_back(RootLine(hypotenuse, "√" + total, result));
    return lines;
}

std::vector<std::string> PythagorasInFractions(const std::string& hypotenuse,
                                               const ExactLeg& across, const ExactLeg& along,
                                               const WrittenLength& result) {
    std::vector<std::string> lines{hypotenuse + "² = " + Squared(across.written) + " + " +
                                   Squared(along.written)};
    lines.push_back("= " + SquaredForm(across.form) + " + " + SquaredForm(along.form));
    const Fraction a = SquareOf(across.form), b = SquareOf(along.form);
    lines.push_back("= " + FractionText(a) + " + " + FractionText(b));
    // Over the least common denominator, which keeps the products short
    // where the two share most of theirs.
    const long long common = std::lcm(a.denominator, b.denominator);
    // Each numerator is scaled up to the common denominator: 81/4 + 3 becomes (81 + 12)/4 = 93/4.
    // Reducing again turns 108/4 into 27, so the root is written "√27".
    const Fraction sum = Reduced(
        a.numerator * (common / a.denominator) + b.numerator * (common / b.denominator), common);
    lines.push_back("= " + FractionText(sum));
    lines.push_back(RootLine(hypotenuse, RootOf(sum), result));
    return lines;
}

}  // namespace exercise
