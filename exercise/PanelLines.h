// The lines of the length panel, set as a textbook sets them: a radicand under
// the radical's bar, a fraction with its numerator over its denominator, all
// as large as the panel's room allows and never cut.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise/StringLength.h"
#include "toolkit/Canvas.h"

namespace exercise {

struct PanelLine {
    std::string before;
    std::optional<WrittenLength> length;
    std::string after;
};

// Clears the canvas and sets the lines into its interior, from `largestPoints`
// down to the size at which they fit. Returns that size.
double DrawPanelLines(toolkit::Canvas& canvas, const std::vector<PanelLine>& lines,
                      double largestPoints);

// ふりがな over the kanji of every line.
void AddReadings(std::vector<PanelLine>& lines);

// The lines as a screen reader says them, fractions read as in Japanese:
// "2分の√41".
std::string SpokenPanelLines(const std::vector<PanelLine>& lines);

}  // namespace exercise
