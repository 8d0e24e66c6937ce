// The graph beside the length panel: the string's length against the place
// of the point the pupil moves, from one end of its line to the other, with
// a blue dot at the shortest and a red one where the point is now.
#pragma once

#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace draw {

struct LengthGraph {
    // The lengths at equal steps along the line, both ends included.
    std::vector<double> lengths;
    // What stands above the two ends of the curve.
    std::string leftEnd, rightEnd;
    toolkit::Rgb curve;
    // Places from 0 at the left end to 1 at the right.
    double shortestAt = 0, shortest = 0;
    double nowAt = 0, now = 0;
};

// Clears the canvas and draws the graph; nothing with fewer than two lengths.
void DrawLengthGraph(toolkit::Canvas& canvas, const LengthGraph& graph);

}  // namespace draw
