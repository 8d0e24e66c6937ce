/*
 * Sets the current length in decimals beside the written shortest, which does not depend on P.
 */
#include "cylinder/Panel.h"

namespace cylinder {

std::vector<exercise::PanelLine> PanelLines(const Cylinder& c, double heightOfP) {
    return {
        {"いまの長さ ", exercise::InDecimals(StringLength(c, heightOfP)), ""},
        {"最短 ", WrittenShortest(c), ""},
        {"（展開図の長方形の対角線）", {}, ""},
    };
}

}  // namespace cylinder
