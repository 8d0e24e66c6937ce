#include "exercise/LengthPanel.h"

#include <algorithm>
#include <vector>

#include "exercise/BendPoint.h"
#include "exercise/Route.h"
#include "exercise/StringLength.h"
#include "scene/Conversions.h"
#include "scene/Solid.h"
#include "toolkit/Palette.h"
#include "window/ControlTable.h"
#include "window/Form1.h"

namespace exercise {

namespace {

using scene::Edge;

constexpr int kSamples = 40;
const toolkit::Rgb kGraphFrame{160, 160, 160};
const toolkit::Rgb kNow{255, 0, 0};
const toolkit::Rgb kShortest{0, 0, 255};

BoxLengths LengthsOf(const window::Form1& f) {
    return {scene::EdgeLength(f.ui.Text3(0).text()), scene::EdgeLength(f.ui.Text3(1).text()),
            scene::EdgeLength(f.ui.Text3(2).text())};
}

const char* EdgeName(Edge edge) {
    switch (edge) {
        case Edge::BC:
            return "BC";
        case Edge::CD:
            return "CD";
        case Edge::BF:
        case Edge::None:
            break;
    }
    return "BF";
}

std::string PanelText(const window::Form1& f, Edge chosen, BoxLengths box) {
    const Edge edges[] = {Edge::BF, Edge::BC, Edge::CD};
    Edge shortest = Edge::BF;
    for (const Edge edge : edges)
        if (ShortestOver(edge, box) < ShortestOver(shortest, box)) shortest = edge;
    const bool any = chosen != Edge::None;
    std::string text = "いまの長さ " + (any ? TwoPlaces(DrawnStringLength(f.scene, chosen)) : "―");
    text += "\nこの辺で最短 " + (any ? TwoPlaces(ShortestOver(chosen, box)) : "―");
    for (const Edge edge : edges) {
        text += std::string("\n辺") + EdgeName(edge) + " " + ShortestAsWritten(edge, box);
        if (edge == shortest) text += " ★";
    }
    return text;
}

// The length with the bend point at each place along the edge, from its base
// end to the other.
std::vector<double> LengthsAlong(const window::Form1& f, const DragEdge& e, Edge edge) {
    scene::Scene s = f.scene;
    scene::PointArray& coordinate = s.*e.coordinate;
    const double length = HalfLength(f, e);
    std::vector<double> lengths;
    for (int i = 0; i <= kSamples; ++i) {
        coordinate[e.bend] = coordinate[e.base] + length * i / kSamples;
        lengths.push_back(DrawnStringLength(s, edge));
    }
    return lengths;
}

void DrawGraph(window::Form1& f, Edge edge) {
    toolkit::PictureBox& graph = f.ui.Picture2;
    graph.Clear();
    if (edge == Edge::None) return;
    const DragEdge& e = DragEdgeOf(edge);
    const std::vector<double> lengths = LengthsAlong(f, e, edge);
    const auto [low, high] = std::minmax_element(lengths.begin(), lengths.end());
    const double margin = std::max((*high - *low) * 0.15, 0.05);
    graph.SetScale(-0.06f, scene::ToSingle(*high + margin), 1.06f, scene::ToSingle(*low - margin));

    graph.setPenStyle(toolkit::PenStyle::Solid);
    graph.setPenWidth(1);
    graph.setPenColour(kGraphFrame);
    const float floor = scene::ToSingle(*low - margin * 0.5);
    graph.DrawLine(0, floor, 1, floor);
    // The edge's ends above the two ends of the curve.
    graph.setFontName(window::kPGothic);
    graph.setFontSize(8);
    const char* const letters = "ABCDEFGH";
    const int otherEnd = e.end1 == e.base ? e.end2 : e.end1;
    graph.setTextX(-0.05f);
    graph.setTextY(scene::ToSingle(*high + margin));
    graph.DrawText(std::string(1, letters[e.base - 1]));
    graph.setTextX(0.96f);
    graph.DrawText(std::string(1, letters[otherEnd - 1]));
    graph.setPenWidth(2);
    graph.setPenColour(toolkit::PaletteColour(RouteOf(edge).first.colour));
    for (int i = 0; i < kSamples; ++i)
        graph.DrawLine(float(i) / kSamples, scene::ToSingle(lengths[i]), float(i + 1) / kSamples,
                       scene::ToSingle(lengths[i + 1]));

    graph.setPenWidth(6);
    const BoxLengths box = LengthsOf(f);
    const scene::Scene atShortest = [&] {
        scene::Scene s;
        scene::FillPointTable(s, box.AE, box.EF, box.FG);
        return s;
    }();
    const double length = HalfLength(f, e);
    const double shortestRatio =
        length == 0
            ? 0
            : ((atShortest.*e.coordinate)[e.bend] - (atShortest.*e.coordinate)[e.base]) / length;
    graph.DrawDot(scene::ToSingle(shortestRatio), scene::ToSingle(ShortestOver(edge, box)),
                  kShortest);
    graph.DrawDot(scene::ToSingle(BendRatio(f, e)),
                  scene::ToSingle(DrawnStringLength(f.scene, edge)), kNow);
}

}  // namespace

void Check1_Click(window::Form1& f) {
    const bool on = f.ui.Check1.value();
    f.ui.Label7.setVisible(on);
    f.ui.Picture2.setVisible(on);
}

void UpdateLengthPanel(window::Form1& f) {
    if (!f.ui.Check1.value()) return;
    const Edge edge = ChosenEdge(f);
    f.ui.Label7.setCaption(PanelText(f, edge, LengthsOf(f)));
    DrawGraph(f, edge);
}

}  // namespace exercise
