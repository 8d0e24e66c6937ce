// Blue dots and red letters at points 1 to 14, and the letters of every
// picture placed clear of each other.
#pragma once

#include <string>

#include "scene/Edge.h"
#include "toolkit/Canvas.h"

namespace window {
struct Form1;
}

namespace draw {

// Fourteen characters, one letter (or a space) for each of points 1 to 14.
std::string LabelText(scene::Edge chosenEdge, bool opened);

// Whether the face counts as opened: the leading number of Text6 is not 0.
bool FaceOpened(const window::Form1& f);

void DrawMarkers(window::Form1& f);
void DrawLabels(window::Form1& f, const std::string& text);
void DrawMarkersAndLabels(window::Form1& f, const std::string& text);

// A red letter of 16 points for the canvas point (x, y): its top-left at the
// point, below and right of it, or where that meets a letter already in the
// picture, the nearest place round the point that meets none and stays on
// the canvas. Returns the top-left it was given.
toolkit::UserPoint DrawLetterBeside(toolkit::Canvas& canvas, float x, float y,
                                    const std::string& letter);

}  // namespace draw
