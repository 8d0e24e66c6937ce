// The canvas's record as JSON, so the page's tests check the same figures as
// the desktop's.
#pragma once

#include <string>

#include "toolkit/Canvas.h"

namespace toolkit::web {

// {"clears": n, "ops": [{"kind": "line", "x1": ..., "colour": [r, g, b], ...}]}
std::string RecordJson(const Canvas& canvas);

// "[x, y]": a user point of the canvas in pixels of the window.
std::string PointJson(const Canvas& canvas, double x, double y);

}  // namespace toolkit::web
