/*
 * Builds the text of the length panel: the central angle, the string's length with P where it is,
 * then the shortest. From 180° on, one more line says why that runs through O.
 */
#include "cone/Panel.h"

namespace cone {

std::vector<exercise::PanelLine> PanelLines(const Cone& c, double distanceOfP) {
    const std::string name = StringName(c);
    const std::string kind = c.end == End::A ? "弦" : "線分";
    std::vector<exercise::PanelLine> lines{
        {"中心角 " + CentralAngleAsWritten(c), {}, ""},
        {"いまの長さ ", exercise::InDecimals(LoopLength(c, distanceOfP)), ""},
    };
    // Tested before ShortestRunsThroughApex, which also holds at exactly 180° and would put the
    // segment outside the net.
    if (KnownAngleOf(c) == KnownAngle::Straight) {
        // On the net the half disc's diameter runs through O.
        const std::string through = c.end == End::A ? "（直径AA′）" : "（頂点Oを通る）";
        lines.push_back({"最短 ", WrittenShortest(c), through});
        lines.push_back(
            {"中心角が180°なので、" + name + "は頂点Oを通る" + (c.end == End::A ? "直径" : "直線"),
             {},
             ""});
    } else if (ShortestRunsThroughApex(c)) {
        lines.push_back({"最短 ", WrittenShortest(c), "（頂点Oを通る）"});
        lines.push_back({"中心角が180°以上なので、" + kind + name + "は展開図の外", {}, ""});
    } else {
        lines.push_back({"最短 ", WrittenShortest(c), "（" + kind + name + "）"});
    }
    return lines;
}

}  // namespace cone
