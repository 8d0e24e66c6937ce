// The page's side of the web front end, as the C++ adapter calls it.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "toolkit/Canvas.h"

namespace toolkit::web {

// A colour as the page takes it, 0xRRGGBB.
inline int PackedColour(Rgb colour) {
    return (colour.r << 16) | (colour.g << 8) | colour.b;
}

// The page's SurfacePath object, which owns the real elements.
inline emscripten::val Page() {
    return emscripten::val::global("SurfacePath");
}

}  // namespace toolkit::web
