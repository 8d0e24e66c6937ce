// どの道がいちばん短い？ With AE fixed, a map over EF (across) and FG (up)
// of which edge the shortest string from A to G crosses. The routes' squares
// differ by twice a product of the lengths (BF² − BC² = 2EF(FG − AE)), so the
// ties are straight: FG = AE, EF = AE and EF = FG.
#pragma once

#include <optional>
#include <string>

#include "exercise/StringLength.h"
#include "toolkit/Canvas.h"

namespace lesson {

// Clears the canvas and draws the map for this box, the box marked on it;
// with `ruby`, the readings over its words.
void DrawRouteMap(toolkit::Canvas& canvas, exercise::BoxLengths box, bool ruby);

// EF and FG under the user point (x, y), to the nearest 0.5 and at least
// 0.5; none off the map.
struct MapLengths {
    double EF, FG;
};
std::optional<MapLengths> MapLengthsAt(const toolkit::Canvas& canvas, exercise::BoxLengths box,
                                       double x, double y);

// The map in words for a screen reader.
std::string DescribeRouteMap(exercise::BoxLengths box);

}  // namespace lesson
