// What the exercises whose routes cross the edges of flat faces share: the
// panel that lists the routes, the crossings the pupil moves along their
// edges, and the graph of the length as one of them moves.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "draw/LengthGraph.h"
#include "exercise/PanelLines.h"
#include "exercise/StringLength.h"
#include "scene/Scene.h"
#include "solids/SolidExercise.h"

namespace solids {

// Routes offered on the option buttons.
inline constexpr int kRouteChoices = 3;

// The hints of the two points on flat faces, the box's among them.
inline constexpr std::array<const char*, 3> kTwoPointHints{
    "ひもはどの辺を通りますか？", "ひもの長さはそれで本当に最短？",
    "P,Qや辺を横切る赤い点をドラッグしてみよう。"};

// One route as the panel lists it, shortest first: "辺BF,CG", its length
// written, and how long it is.
struct RouteRow {
    std::string edges;
    exercise::WrittenLength written;
    double length;
};

// The length now, the first three routes and the one picked from the list
// beyond them, each with ★ where it is a shortest, and how many more there
// are, with how many of those tie: "ほかに3本（うち1本も★）". `chosen` counts
// only once the answer shows.
std::vector<exercise::PanelLine> RoutePanel(const std::vector<RouteRow>& routes, double now,
                                            bool answerHidden, int chosen);

// The working's line that names the shortest routes: "いちばん短い道 辺BC", or,
// where several tie, "いちばん短い道 辺BC・辺HEの2本", so that two routes do
// not read as one crossing both edges.
std::string ShortestRoutesLine(const std::vector<std::string>& names);

// The crossing the pointer or the keys hold: its place among the route's
// crossings, and its edge as it lies while the net opens, in the scene's
// units.
struct HeldEdge {
    int index;
    scene::SpacePoint from, to;
};

// The string taut again on a route chosen anew.
void Tighten(scene::Scene& s);
// The held crossing dragged to the pointer, or moved by a key; the others
// stay where the route shows them (`shown`). False where it does not move.
bool DragCrossing(scene::Scene& s, const std::vector<double>& shown, const HeldEdge& edge, double x,
                  double y);
bool KeyCrossing(scene::Scene& s, const std::vector<double>& shown, const HeldEdge& edge,
                 const CanvasKey& key);
// The crossings a link gives, one for each of the route's edges and each
// between its ends; false, and nothing changed, otherwise.
bool PutCrossings(scene::Scene& s, std::size_t edges, const std::vector<double>& places);

// The length against where the held crossing lies along its edge, from 0
// at the end lettered `from` to 1 at `to`, sampled in 40 steps.
draw::LengthGraph CrossingGraph(const std::function<double(double place)>& lengthAt,
                                double placeNow, double lengthNow, const std::string& from,
                                const std::string& to);

}  // namespace solids
