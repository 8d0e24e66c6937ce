/*
 * Builds what the pupil sees and moves of a route over flat faces: the panel's rows, the working's
 * line, the length graph, and the crossings kept in the scene. crossingsMoved is empty while the
 * string is taut; the first drag or key fills it from the places shown and changes one entry, and
 * Tighten empties it again. The panel expects its routes shortest first, because the front one is
 * the measure for ★.
 */
#include "solids/RouteChoice.h"

#include <cmath>

#include "draw/Curves.h"
#include "scene/ScreenLine.h"

namespace solids {

namespace {

constexpr auto kChoices = static_cast<std::size_t>(kRouteChoices);
constexpr int kGraphSamples = 40;

// Lengths that differ by rounding alone count as equal, so several routes can carry ★. The list
// must not be empty.
bool IsShortest(const std::vector<RouteRow>& routes, std::size_t at) {
    return routes[at].length - routes.front().length < 1e-9;
}

// A differing size means that no move is stored yet, or moves of another route, so every place is
// first taken from `shown`. Routes with equally many edges are not told apart here, which is why a
// newly chosen route needs Tighten.
void MoveCrossing(scene::Scene& s, const std::vector<double>& shown, int index, double place) {
    if (s.crossingsMoved.size() != shown.size()) s.crossingsMoved = shown;
    s.crossingsMoved[static_cast<std::size_t>(index)] = place;
    s.heldCrossing = index;
}

}  // namespace

void Tighten(scene::Scene& s) {
    s.crossingsMoved.clear();
    s.heldCrossing = 0;
}

bool DragCrossing(scene::Scene& s, const std::vector<double>& shown, const HeldEdge& edge, double x,
                  double y) {
    const std::optional<double> place = scene::DraggedAlong(s, edge.from, edge.to, x, y);
    if (!place) return false;
    MoveCrossing(s, shown, edge.index, *place);
    return true;
}

bool KeyCrossing(scene::Scene& s, const std::vector<double>& shown, const HeldEdge& edge,
                 const CanvasKey& key) {
    const double now = shown[static_cast<std::size_t>(edge.index)];
    const double place = key.way ? scene::KeyedAlong(s, edge.from, edge.to, now, *key.way, key.step)
                                 : (key.toEnd ? 1.0 : 0.0);
    // Home with the crossing already at 0 gives 0 again: nothing is stored, and a taut string
    // stays taut.
    if (place == now) return false;
    MoveCrossing(s, shown, edge.index, place);
    return true;
}

bool PutCrossings(scene::Scene& s, std::size_t edges, const std::vector<double>& places) {
    if (places.size() != edges) return false;
    // Put as a negated range so that NaN, which fails both comparisons, is refused too. Nothing is
    // stored until every place has passed.
    for (const double place : places)
        if (!(place >= 0 && place <= 1)) return false;
    s.crossingsMoved = places;
    return true;
}

std::vector<exercise::PanelLine> RoutePanel(const std::vector<RouteRow>& routes, double now,
                                            bool answerHidden, int chosen) {
    std::vector<exercise::PanelLine> lines{{"いまの長さ ", exercise::InDecimals(now), ""}};
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < routes.size() && i < kChoices; ++i) listed.push_back(i);
    // `chosen` counts from 0, so 3 is the first route without a button. With 7 routes and `chosen`
    // 5 the rows are 道1, 道2, 道3 and 道6, and 3 remain for the ほかに line.
    if (!answerHidden && chosen >= static_cast<int>(kChoices) &&
        static_cast<std::size_t>(chosen) < routes.size())
        listed.push_back(static_cast<std::size_t>(chosen));
    for (const std::size_t i : listed)
        lines.push_back({"道" + std::to_string(i + 1) + " " + routes[i].edges + " ",
                         routes[i].written, IsShortest(routes, i) ? " ★" : ""});
    if (routes.size() > listed.size()) {
        // Ties are counted among the unlisted routes. listed.back() is either the picked route or
        // 2, which lies below the loop's start, so the comparison leaves out just a picked row
        // that already shows its own ★.
        std::size_t tied = 0;
        for (std::size_t i = kChoices; i < routes.size(); ++i)
            tied += IsShortest(routes, i) && i != listed.back();
        std::string more = "ほかに" + std::to_string(routes.size() - listed.size()) + "本";
        if (tied > 0) more += "（うち" + std::to_string(tied) + "本も★）";
        lines.push_back({more, {}, ""});
    }
    lines.push_back({"★ いちばん短い", {}, ""});
    return lines;
}

std::string ShortestRoutesLine(const std::vector<std::string>& names) {
    std::string line = "いちばん短い道 ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += "・";
        line += names[i];
    }
    if (names.size() > 1) line += "の" + std::to_string(names.size()) + "本";
    return line;
}

draw::LengthGraph CrossingGraph(const std::function<double(double place)>& lengthAt,
                                double placeNow, double lengthNow, const std::string& from,
                                const std::string& to) {
    draw::LengthGraph graph;
    graph.shortest = INFINITY;
    for (int i = 0; i <= kGraphSamples; ++i) {
        const double place = double(i) / kGraphSamples;
        const double length = lengthAt(place);
        graph.lengths.push_back(length);
        // The strict comparison keeps the first of equally short samples. The lowest point is
        // therefore a sampled one, a multiple of 1/40.
        if (length < graph.shortest) {
            graph.shortest = length;
            graph.shortestAt = place;
        }
    }
    graph.leftEnd = from;
    graph.rightEnd = to;
    graph.curve = draw::StringPen().colour;
    graph.nowAt = placeNow;
    graph.now = lengthNow;
    return graph;
}

}  // namespace solids
