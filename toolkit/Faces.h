// The faces the window asks for by their Windows names, and the faces that
// stand in for them elsewhere: the Mac's and the iPad's, Noto, then the Debian
// faces this program installs. The window, the page and the figure's SVG all
// name the same faces in the same order.
#pragma once

#include <span>
#include <string>

namespace toolkit {

struct FaceFamily {
    const char* face;                       // as the window asks for it
    std::span<const char* const> standIns;  // in the order they are tried
    const char* generic;                    // "sans-serif" or "monospace"
};

std::span<const FaceFamily> FaceFamilies();

// The universal-design face the pupil may switch every text to.
inline constexpr const char* kUdFace = "BIZ UDPゴシック";

// The face and its stand-ins as a CSS font-family list, each name quoted:
// "'ＭＳ ゴシック','MS Gothic',…,monospace". A face not in the table stands
// alone before sans-serif.
std::string CssFamily(const std::string& face);

}  // namespace toolkit
