/*
 * Reads numbers from text and writes them back, with "." as the decimal point whatever the user's
 * locale. LeadingNumber is the lenient reader, taking what it can from the start of a text and
 * giving 0 otherwise; PlainDecimal refuses any text that is not wholly a number. The narrowing
 * functions clamp values that are too large instead of letting them overflow.
 */
#include "scene/Conversions.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace scene {

namespace {

struct WideForm {
    const char* utf8;
    char plain;
};

// What a Japanese input method types in place of the plain characters.
constexpr WideForm kWideForms[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'}, {"\xEF\xBC\x8E", '.'}, {"\xEF\xBC\x8B", '+'},
    {"\xEF\xBC\x8D", '-'}, {"\xE2\x88\x92", '-'}, {"\xE3\x80\x80", ' '},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void TrimTrailingZeros(std::string& digits) {
    // Without a point the zeros carry value, and "100" would shrink to "1". With one, "2.500"
    // becomes "2.5" and "3.00" becomes "3".
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

// In the classic locale, so the decimal point is "." whatever the user's.
std::string Written(double value, int precision, bool fixed) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Fixed makes the precision count places after the point instead of significant digits: 2.5 at
    // precision 3 is "2.500" with it and "2.5" without.
    if (fixed) out << std::fixed;
    out << std::setprecision(precision) << value;
    return out.str();
}

}  // namespace

std::string ToPlainForms(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const WideForm& form : kWideForms) {
            const std::string_view wide(form.utf8);
            // Near the end of the text compare sees fewer bytes and finds no match, so nothing is
            // read past the end.
            if (text.compare(i, wide.size(), wide) == 0) {
                plain += form.plain;
                i += wide.size();
                replaced = true;
                break;
            }
        }
        // Copied byte by byte, so a longer character that is not in the table comes through whole.
        if (!replaced) plain += text[i++];
    }
    return plain;
}

// Reads as far as the number goes: "12cm" gives 12, "-.5" gives -0.5 and "1e3" gives 1, since an
// exponent is not taken.
double LeadingNumber(const std::string& text) {
    const std::string plain = ToPlainForms(text);
    std::size_t i = plain.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return 0;
    const std::size_t start = i;
    if (plain[i] == '+' || plain[i] == '-') ++i;
    const std::size_t numberStart = i;
    bool anyDigit = false;
    while (i < plain.size() && IsDigit(plain[i])) {
        ++i;
        anyDigit = true;
    }
    if (i < plain.size() && plain[i] == '.') {
        ++i;
        while (i < plain.size() && IsDigit(plain[i])) {
            ++i;
            anyDigit = true;
        }
    }
    // A sign or a point alone, as in "-" or ".", is no number.
    if (!anyDigit) return 0;
    // The classic locale reads "." as the decimal point whatever the user's.
    std::istringstream digits(plain.substr(numberStart, i - numberStart));
    digits.imbue(std::locale::classic());
    double value = 0;
    digits >> value;
    // A number too large for a double fails here and counts as 0.
    if (digits.fail() || !std::isfinite(value)) return 0;
    return plain[start] == '-' ? -value : value;
}

// A plain decimal such as "12", "-3" or "0.25", nothing else, read without
// the locale.
std::optional<double> PlainDecimal(std::string_view text) {
    // Longer than any number a link or a box needs, shortest round trip
    // included; a longer text is no plain number.
    constexpr std::size_t kLongest = 24;
    if (text.empty() || text.size() > kLongest) return std::nullopt;
    const bool negative = text[0] == '-';
    const std::string_view unsigned_ = text.substr(negative ? 1 : 0);
    // Splits at the first point only, so "1.2.3" leaves "2.3" as the places, which the digit check
    // then refuses.
    const std::size_t point = unsigned_.find('.');
    const std::string_view whole = unsigned_.substr(0, point);
    const std::string_view places =
        point == std::string_view::npos ? std::string_view{} : unsigned_.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // One side of the point may be empty but not both, so "." and "-" are refused.
    if (!digitsOnly(whole) || !digitsOnly(places) || whole.size() + places.size() == 0)
        return std::nullopt;
    // "5." and ".5" as "5.0" and "0.5", read to the nearest double.
    std::string plain(whole.empty() ? "0" : whole);
    plain += '.';
    plain += places.empty() ? "0" : places;
    std::istringstream in(plain);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail()) return std::nullopt;
    return negative ? -value : value;
}

std::string NumberToText(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    // Fifteen significant digits, the precision the pupil can see and type.
    std::string text = Written(value, 15, false);
    const std::size_t exponentAt = text.find('e');
    // The stream turns to exponent form for very large and very small values, which are written
    // again in full. 1e20 gets no places; 1.5e-7 gets 14 + 7 = 21, which keeps the fifteen digits,
    // and is trimmed to "0.00000015".
    if (exponentAt != std::string::npos) {
        const int exponent = std::stoi(text.substr(exponentAt + 1));
        text = Written(value, exponent >= 0 ? 0 : 14 - exponent, true);
    }
    TrimTrailingZeros(text);
    return text == "-0" ? "0" : text;
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    // Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(value);
    // The limits are checked before the cast, which is undefined for values out of range; 40000
    // gives 32767.
    if (rounded >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (rounded <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(rounded);
}

// Infinities end at the largest float of their sign, and NaN becomes 0.
float ToSingle(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest) return std::numeric_limits<float>::max();
    if (value < -kLargest) return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

// Unlike NumberToText this keeps the zeros, so 5 is "5.00".
std::string TwoPlaces(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << value;
    return out.str();
}

// Counts a length in halves: 2.5 gives 5, while 2.25 makes 4.5 halves and gives -1. The negated
// test also sends NaN and lengths from 500000 up to -1, before the cast.
long long WholeHalves(double length) {
    const double halves = length * 2;
    if (!(std::fabs(halves) < 1e6) || halves != std::floor(halves)) return -1;
    return static_cast<long long>(halves);
}

}  // namespace scene
