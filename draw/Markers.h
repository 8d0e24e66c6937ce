// Blue dots and red letters at points 1 to 14.
#pragma once

#include <string>

#include "scene/Edge.h"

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

}  // namespace draw
