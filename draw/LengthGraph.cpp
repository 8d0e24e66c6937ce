#include "draw/LengthGraph.h"

#include <algorithm>

#include "scene/Conversions.h"
#include "toolkit/Ruby.h"
#include "window/ControlTable.h"

namespace draw {

namespace {

const toolkit::Rgb kGraphFrame{160, 160, 160};
const toolkit::Rgb kNow{255, 0, 0};
const toolkit::Rgb kShortest{0, 0, 255};
constexpr double kEndPoints = 8;

}  // namespace

void DrawLengthGraph(toolkit::Canvas& canvas, const LengthGraph& graph) {
    canvas.Clear();
    const std::vector<double>& lengths = graph.lengths;
    if (lengths.size() < 2) return;
    const auto [low, high] = std::minmax_element(lengths.begin(), lengths.end());
    const double margin = std::max((*high - *low) * 0.15, 0.05);
    canvas.SetScale(-0.06f, scene::ToSingle(*high + margin), 1.06f, scene::ToSingle(*low - margin));

    canvas.setPenStyle(toolkit::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColour(kGraphFrame);
    const float floor = scene::ToSingle(*low - margin * 0.5);
    canvas.DrawLine(0, floor, 1, floor);
    // Each end's words at the top, their readings above them within the
    // canvas.
    const float top = scene::ToSingle(*high + margin);
    const auto end = [&](float x, const std::string& words) {
        const toolkit::DevicePoint at = canvas.toDevice(x, top);
        toolkit::DrawRubyText(canvas, at.x, at.y + toolkit::RubyBand(words, kEndPoints), words,
                              window::kPGothic, kEndPoints);
    };
    end(-0.05f, graph.leftEnd);
    end(0.96f, graph.rightEnd);
    canvas.setPenWidth(2);
    canvas.setPenColour(graph.curve);
    const double steps = static_cast<double>(lengths.size() - 1);
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i)
        canvas.DrawLine(scene::ToSingle(i / steps), scene::ToSingle(lengths[i]),
                        scene::ToSingle((i + 1) / steps), scene::ToSingle(lengths[i + 1]));

    canvas.setPenWidth(6);
    canvas.DrawDot(scene::ToSingle(graph.shortestAt), scene::ToSingle(graph.shortest), kShortest);
    canvas.DrawDot(scene::ToSingle(graph.nowAt), scene::ToSingle(graph.now), kNow);
}

}  // namespace draw
