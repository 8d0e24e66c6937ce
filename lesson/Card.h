// The card of the pupil's work laid out once for both front ends: the title
// over the canvas's picture, the lines under it, on white.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

namespace lesson {

// How wide a text is in the card's face at a size in pixels, bold or not.
using CardTextWidth = std::function<double(const std::string& text, double pixels, bool bold)>;

// The title broken between letters where it would run past the margin; the
// picture at its own size, centred.
toolkit::Card LayOutCard(const std::string& title, const std::vector<std::string>& lines,
                         const std::string& face, double figureWidth, double figureHeight,
                         const CardTextWidth& widthOf);

}  // namespace lesson
