// What the exercises whose routes cross the edges of flat faces share: the
// panel that lists the routes, and the graph of the length as the pupil
// moves one crossing along its edge.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "draw/LengthGraph.h"
#include "exercise/PanelLines.h"
#include "exercise/StringLength.h"

namespace solids {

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

// The length against where the held crossing lies along its edge, from 0
// at the end lettered `from` to 1 at `to`, sampled in 40 steps.
draw::LengthGraph CrossingGraph(const std::function<double(double place)>& lengthAt,
                                double placeNow, double lengthNow, const std::string& from,
                                const std::string& to);

}  // namespace solids
