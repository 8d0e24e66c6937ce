// What the picture shows, in words, for a pupil who cannot see it: the chosen
// edge, how far the face is opened, and the string's length when the panel
// shows it.
#pragma once

#include <string>

namespace window {
struct Form1;
}

namespace exercise {

std::string PictureDescription(const window::Form1& f);

// After every event: the canvas's text alternative as the scene now is.
void DescribePicture(window::Form1& f);

}  // namespace exercise
