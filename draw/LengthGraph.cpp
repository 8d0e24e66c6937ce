#include "draw/LengthGraph.h"

#include <algorithm>

#include "form/ControlTable.h"
#include "scene/Conversions.h"
#include "toolkit/Ruby.h"

namespace draw {

namespace {

const toolkit::Rgb kGraphFrame{160, 160, 160};
const toolkit::Rgb kNow{255, 0, 0};
const toolkit::Rgb kShortest{0, 0, 255};
constexpr double kEndPoints = 8;

// How far a text with readings reaches to the right of where it starts: its
// words, or a last reading wider than its word, centred over it.
double ReachRight(const toolkit::Canvas& canvas, const std::string& text) {
    const std::string face = canvas.faceOf(window::kPGothic);
    double x = 0, reach = 0;
    for (const toolkit::RubyPiece& piece : toolkit::RubyPieces(text)) {
        const double word = canvas.textWidth(piece.word, face, kEndPoints);
        const double reading =
            piece.reading.empty() ? 0 : canvas.textWidth(piece.reading, face, kEndPoints * toolkit::kRubyScale);
        reach = std::max(reach, x + word / 2 + std::max(word, reading) / 2);
        x += word;
    }
    return reach;
}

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
    // canvas: the left end's from the left edge, the right end's up to the
    // right edge, so that a word of two letters there is not cut.
    const float top = scene::ToSingle(*high + margin);
    const auto end = [&](double x, const std::string& words) {
        const toolkit::DevicePoint at = canvas.toDevice(0, top);
        toolkit::DrawRubyText(canvas, x, at.y + toolkit::RubyBand(words, kEndPoints), words,
                              window::kPGothic, kEndPoints);
    };
    constexpr double kEdge = 1;  // device pixels clear of the frame
    end(canvas.toDevice(-0.05f, top).x, graph.leftEnd);
    const toolkit::DeviceRect room = canvas.area();
    end(std::min(canvas.toDevice(0.96f, top).x,
                 room.x + room.width - kEdge - ReachRight(canvas, graph.rightEnd)),
        graph.rightEnd);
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
