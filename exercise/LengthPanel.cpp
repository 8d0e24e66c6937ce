/*
 * Fills the text panel and its graph from the scene as last drawn. UpdateLengthPanel reads the
 * chosen edge and the drawn box once and hands both to the text lines and to the graph, so that
 * the two agree. The graph samples the length along the edge on a copy of the scene, and its
 * places run across the canvas as the pupil sees the edge, not from the edge's base end.
 */
#include "exercise/LengthPanel.h"

#include <algorithm>
#include <vector>

#include "draw/LengthGraph.h"
#include "exercise/BendPoint.h"
#include "exercise/Keyboard.h"
#include "exercise/PanelLines.h"
#include "exercise/Route.h"
#include "exercise/StringLength.h"
#include "form/ControlTable.h"
#include "form/Form1.h"
#include "scene/Conversions.h"
#include "toolkit/Palette.h"

namespace exercise {

namespace {

using scene::Edge;

constexpr int kSamples = 40;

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

constexpr double kLargestPanelPoints = 16;

std::vector<PanelLine> PanelLines(const window::Form1& f, Edge chosen, BoxLengths box) {
    std::vector<PanelLine> lines;
    if (chosen == Edge::None) {
        lines.push_back({"いまの長さ ―", {}, ""});
        lines.push_back({"辺を選ぶと最短を表示", {}, ""});
    } else {
        lines.push_back({"いまの長さ ", InDecimals(DrawnStringLength(f.scene, chosen)), ""});
        lines.push_back({std::string("辺") + EdgeName(chosen) + "を通る最短 ",
                         InDecimals(ShortestOver(chosen, box)), ""});
    }
    for (const Edge edge : {Edge::BF, Edge::BC, Edge::CD})
        lines.push_back({std::string("辺") + EdgeName(edge) + " ", WrittenShortest(edge, box),
                         IsShortestRoute(edge, box) ? " ★" : ""});
    lines.push_back({"★ いちばん短い", {}, ""});
    return lines;
}

// The length with the bend point at each place along the edge, from the end
// on the left of the canvas (or the lower end of an upright edge) to the other.
std::vector<double> LengthsAlong(const window::Form1& f, const DragEdge& e, Edge edge) {
    // A copy, so that trying out places leaves the bend point of the real scene where it is.
    scene::Scene s = f.scene;
    std::vector<double> lengths;
    for (int i = 0; i <= kSamples; ++i) {
        // ScreenRatio is its own inverse, so it also turns a place on the canvas back into a
        // ratio: where the base is the far end, i = 10 is place 0.25 and ratio 0.75.
        SetBendRatio(s, e, ScreenRatio(f.scene, e, double(i) / kSamples));
        lengths.push_back(DrawnStringLength(s, edge));
    }
    return lengths;
}

void DrawGraph(window::Form1& f, Edge edge, BoxLengths box) {
    // With no edge chosen there is no curve, and the one from the last choice must not stay.
    if (edge == Edge::None) {
        f.ui.lengthGraph.Clear();
        return;
    }
    const DragEdge& e = DragEdgeOf(edge);
    // The edge's ends above the two ends of the curve, as they lie on the canvas.
    const char* const letters = "ABCDEFGH";
    const ScreenEnds ends = ScreenEndsOf(f.scene, e);
    draw::LengthGraph graph;
    graph.lengths = LengthsAlong(f, e, edge);
    // Points count from 1, so point 2 gives B.
    graph.leftEnd = std::string(1, letters[ends.nearEnd - 1]);
    graph.rightEnd = std::string(1, letters[ends.farEnd - 1]);
    graph.curve = toolkit::PaletteColour(RouteOf(edge).first.colour);
    graph.shortestAt = ScreenRatio(f.scene, e, ShortestRatio(edge, box));
    graph.shortest = ShortestOver(edge, box);
    graph.nowAt = ScreenRatio(f.scene, e, BendRatio(f.scene, e));
    graph.now = DrawnStringLength(f.scene, edge);
    draw::DrawLengthGraph(f.ui.lengthGraph, graph);
}

}  // namespace

// Changes visibility alone; the contents come from UpdateLengthPanel, which has to run afterwards.
void panelCheckBox_Click(window::Form1& f) {
    const bool on = f.ui.panelCheckBox.value();
    f.ui.lengthPanel.setVisible(on);
    f.ui.lengthGraph.setVisible(on);
}

void UpdateLengthPanel(window::Form1& f) {
    if (!f.ui.panelCheckBox.value()) return;
    const Edge edge = ChosenEdge(f);
    const BoxLengths box = DrawnBox(f.scene);
    std::vector<PanelLine> lines = PanelLines(f, edge, box);
    // Readings go in before the lines are drawn; SpokenPanelLines takes the words without them.
    if (f.scene.ruby) AddReadings(lines);
    DrawPanelLines(f.ui.lengthPanel, lines, kLargestPanelPoints);
    f.ui.lengthPanel.setDescription(SpokenPanelLines(lines));
    DrawGraph(f, edge, box);
}

}  // namespace exercise
