// Words over a picture: each line on a pale band, so that it reads over
// whatever the canvas has under it.
#pragma once

#include <string>

#include "toolkit/Canvas.h"

namespace lesson {

// The line's top left at device pixels (x, y) of the canvas, in the window's
// gothic face (or the face that stands in for every face) at `points`; the
// readings of a text that has them in the line, above its words.
void BandedText(toolkit::Canvas& canvas, double x, double y, const std::string& text, double points,
                toolkit::Rgb colour);

// How far one line of `points` reaches down, in device pixels, and one of
// this text with its readings.
double LinePixels(double points);
double LinePixels(const std::string& text, double points);

}  // namespace lesson
