#include "cone/Panel.h"

namespace cone {

std::vector<exercise::PanelLine> PanelLines(const Cone& c, double distanceOfP) {
    std::vector<exercise::PanelLine> lines{
        {"中心角 " + CentralAngleAsWritten(c), {}, ""},
        {"いまの長さ ", exercise::InDecimals(LoopLength(c, distanceOfP)), ""},
    };
    if (KnownAngleOf(c) == KnownAngle::Straight) {
        // The chord is the half disc's diameter, on the net through O.
        lines.push_back({"最短 ", WrittenShortest(c), "（直径AA′）"});
        lines.push_back({"中心角が180°なので、AA′は頂点Oを通る直径", {}, ""});
    } else if (ShortestRunsThroughApex(c)) {
        lines.push_back({"最短 ", WrittenShortest(c), "（頂点Oを通る）"});
        lines.push_back({"中心角が180°以上なので、弦AA′は展開図の外", {}, ""});
    } else {
        lines.push_back({"最短 ", WrittenShortest(c), "（弦AA′）"});
    }
    return lines;
}

}  // namespace cone
