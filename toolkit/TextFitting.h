// Fitting a control's text into its width: a smaller font, and for a button's
// caption a break into two lines where Japanese words allow it. A text's
// readings in 《》 stay with their words and take none of its width.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

// The smallest letters still easy to read on a classroom screen: 7 points,
// 9⅓ pixels, which a three-figure angle in the UD face needs in its box.
inline constexpr double kReadableFloorPoints = 7;

// Width of a text at a point size, as the toolkit measures it.
using TextWidth = std::function<double(const std::string& text, double points)>;

// The largest size from `points` down to `floorPoints`, in quarter points, at
// which every line is at most `available` wide; `floorPoints` when none is.
double FittingPointSize(const std::vector<std::string>& lines, double points, double floorPoints,
                        double available, const TextWidth& widthOf);

struct FittedCaption {
    std::vector<std::string> lines;
    double points = 0;
};

// One line when the caption fits; otherwise two, broken where the wider line
// is narrowest, preferring a break between a kana and the kanji after it (the
// usual end of a Japanese phrase, as in 展開図へ|視点切り替え), then shrunk
// to fit if need be.
FittedCaption FitCaption(const std::string& caption, double points, double floorPoints,
                         double available, const TextWidth& widthOf);

}  // namespace toolkit
