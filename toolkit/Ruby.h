// Ruby as Japanese texts write it, the reading in 《》 after the run of kanji
// it belongs to: "直方体《ちょくほうたい》の" is the word 直方体 read ちょくほうたい,
// then の. Every front end and the panel set a text from these pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Canvas.h"

namespace toolkit {

struct RubyPiece {
    std::string word;
    std::string reading;  // empty for a piece without one
};

std::vector<RubyPiece> RubyPieces(std::string_view text);

// The words alone, their readings left out.
std::string RubyWords(std::string_view text);

// Whether the text holds a reading at all.
bool HasRuby(std::string_view text);

// A reading is set at half its word's size.
inline constexpr double kRubyScale = 0.5;

// How far above its words a line's readings reach, in device pixels; 0 for
// a text without readings.
double RubyBand(std::string_view text, double points);

// The words of the text set on a canvas in its pen colour, their top left
// at (x, y) in device pixels: each word drawn, and right after it its
// reading at half the size, centred over it in the band above, reaching
// over the kana beside it rather than spreading the words apart. Returns
// the words' width in device pixels.
double DrawRubyText(Canvas& canvas, double x, double y, std::string_view text,
                    const std::string& fontName, double points);
double RubyTextWidth(const Canvas& canvas, std::string_view text, const std::string& fontName,
                     double points);

}  // namespace toolkit
