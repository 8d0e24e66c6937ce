// libFuzzer target: any text a pupil can type, read as a number and as the
// box's lengths and view angles; everything that reaches the canvas must be
// finite, and a number written out must read back as itself. The same text
// as a task's link: what it keeps writes out and reads back as itself, and
// what it says it left out holds nothing a page could take for markup.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/Solid.h"
#include "tasklink/TaskLink.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    lines.resize(5);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const double value = scene::LeadingNumber(text);
    Require(std::isfinite(value));
    const double again = scene::LeadingNumber(scene::NumberToText(value));
    Require(again == value || std::fabs(again - value) <= 1e-14 * std::fabs(value));
    const std::int16_t rounded = scene::RoundToInt16(value);
    Require(std::fabs(rounded - value) <= 0.5 || std::fabs(value) > 32767);
    Require(std::isfinite(scene::ToSingle(value)));

    // AE, EF, FG, theta and phi, one a line, as the boxes would hold them.
    const std::vector<std::string> boxes = Lines(text);
    scene::Scene s;
    scene::FillPointTable(s, scene::EdgeLength(boxes[0]), scene::EdgeLength(boxes[1]),
                          scene::EdgeLength(boxes[2]));
    scene::SetViewDirection(s, scene::LeadingNumber(boxes[3]), scene::LeadingNumber(boxes[4]));
    for (int i = 0; i <= 17; ++i) {
        s.projX = s.ptX[i];
        s.projY = s.ptY[i];
        s.projZ = s.ptZ[i];
        scene::ProjectPoint(s);
        Require(std::isfinite(s.screenX) && std::isfinite(s.screenY));
    }

    const tasklink::ReadTask task = tasklink::ReadTaskLink(text);
    const tasklink::ReadTask reread = tasklink::ReadTaskLink(tasklink::WriteTaskLink(task.state));
    Require(reread.ignored.empty());
    Require(reread.state.exercise == task.state.exercise &&
            reread.state.choice == task.state.choice && reread.state.theta == task.state.theta &&
            reread.state.unfold == task.state.unfold && reread.state.panel == task.state.panel &&
            reread.state.predictFirst == task.state.predictFirst &&
            reread.state.map == task.state.map && reread.state.ruby == task.state.ruby &&
            reread.state.udFace == task.state.udFace &&
            reread.state.dimensions.size() == task.state.dimensions.size());
    for (const std::string& said : task.ignored)
        Require(said.find_first_of("<>&") == std::string::npos);
    return 0;
}
