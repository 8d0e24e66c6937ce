// The page's side of the web front end, as the C++ adapter calls it.
#pragma once

#include <emscripten/val.h>

#include <string>

namespace toolkit::web {

// The page's SurfacePath object, which owns the real elements.
inline emscripten::val Page() {
    return emscripten::val::global("SurfacePath");
}

}  // namespace toolkit::web
