// The canvas's picture as an SVG figure for worksheets, written from its
// record: the same lines, dots and letters, styles, widths and colours as
// every front end paints.
#pragma once

#include <string>

#include "toolkit/Canvas.h"

namespace toolkit {

std::string SvgFigure(const Canvas& canvas);

}  // namespace toolkit
