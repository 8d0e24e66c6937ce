// Conversions between the texts of the controls and numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scene {

// The text with the full-width digits, point, signs and blank of a Japanese
// input method in their plain forms: "３．５" is "3.5".
std::string ToPlainForms(const std::string& text);

// The number at the start of a text: leading blanks skipped, an optional sign,
// digits with "." as the decimal point; 0 when the text does not begin with a
// number. Full-width digits, signs and blanks of a Japanese input method count
// as their plain forms. A number too large to hold in a double reads as 0.
double LeadingNumber(const std::string& text);

// A plain decimal such as "12", "-3" or "0.25", the whole text and nothing
// else, read without the locale; none for anything else.
std::optional<double> PlainDecimal(std::string_view text);

// Plain decimal form: "3.5", "4", "-0.5", never an exponent.
std::string NumberToText(double value);

// Nearest whole number, a half to the even neighbour, saturated to the 16-bit
// range; not-a-number gives 0.
std::int16_t RoundToInt16(double value);

// Two places after the point: "8.60".
std::string TwoPlaces(double value);

// A length as a whole number of halves, -1 when it is not one or is a
// million halves or more.
long long WholeHalves(double length);

// Narrowing for the canvas, saturated to the single-precision range; not a
// number gives 0.
float ToSingle(double value);

}  // namespace scene
