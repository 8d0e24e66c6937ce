// Words over a picture: each line on a pale band, so that it reads over
// whatever the canvas has under it.
#pragma once

#include <string>

#include "toolkit/Canvas.h"

namespace lesson {

// The line's top left at device pixels (x, y) of the canvas, in the window's
// gothic face (or the face that stands in for every face) at `points`.
void BandedText(toolkit::Canvas& canvas, double x, double y, const std::string& text, double points,
                toolkit::Rgb colour);

// How far one line of `points` reaches down, in device pixels.
double LinePixels(double points);

}  // namespace lesson
