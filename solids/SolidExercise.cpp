/*
 * Moves the point P of a LineExercise along its line and reports the length that results.
 * Everything turns on placeOfP in the scene, from 0 to 1: the start, drags, keys and putP write
 * it, while the drawn length and the graph read it and hand it to the derived exercise's length.
 * Drags and arrow keys ask lineOfP for the line as it lies at the present opening, so they follow
 * the picture.
 */
#include "solids/SolidExercise.h"

#include <algorithm>

#include "draw/Curves.h"

namespace solids {

namespace {

// P starts off the shortest, so that there is something to find.
constexpr double kStartPlace = 0.8;
constexpr int kGraphSamples = 40;

}  // namespace

void LineExercise::start(scene::Scene& s) const {
    s.placeOfP = kStartPlace;
}

bool LineExercise::dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const {
    const Line line = lineOfP(s, unfoldDegrees);
    const std::optional<double> place = scene::DraggedAlong(s, line.from, line.to, x, y);
    if (!place) return false;
    s.placeOfP = *place;
    return true;
}

// Home and End need no line and give 0 or 1 directly. False comes back when P is already there,
// which spares a redraw.
bool LineExercise::keyed(scene::Scene& s, double unfoldDegrees, const CanvasKey& key) const {
    double place = key.toEnd ? 1 : 0;
    if (key.way) {
        const Line line = lineOfP(s, unfoldDegrees);
        place = scene::KeyedAlong(s, line.from, line.to, s.placeOfP, *key.way, key.step);
    }
    if (place == s.placeOfP) return false;
    s.placeOfP = place;
    return true;
}

bool LineExercise::putP(scene::Scene& s, double place) const {
    s.placeOfP = std::clamp(place, 0.0, 1.0);
    return true;
}

std::vector<std::string> ShortestLines(const std::vector<exercise::PanelLine>& lines) {
    std::vector<std::string> written;
    for (const exercise::PanelLine& line : lines) {
        // The word must stand in the part before the length, and a row without a length is passed
        // over, so a mere heading does not get into the working.
        if (line.before.find("最短") == std::string::npos || !line.length) continue;
        std::string text = line.before;
        text += exercise::AsWritten(*line.length);
        text += line.after;
        written.push_back(text);
    }
    return written;
}

exercise::ShortestCheck LineExercise::check(const scene::Scene& s) const {
    exercise::ShortestCheck check;
    check.length = shortest(s);
    check.working = ShortestLines(panelLines(s));
    return check;
}

double LineExercise::drawnLength(const scene::Scene& s) const {
    return length(s, s.placeOfP);
}

std::optional<draw::LengthGraph> LineExercise::graph(const scene::Scene& s) const {
    draw::LengthGraph graph;
    for (int i = 0; i <= kGraphSamples; ++i)
        graph.lengths.push_back(length(s, double(i) / kGraphSamples));
    graph.leftEnd = lineEnds()[0];
    graph.rightEnd = lineEnds()[1];
    graph.curve = draw::StringPen().colour;
    // The lowest point comes from the derived exercise and not from the samples, so it may lie
    // between two of them.
    graph.shortestAt = placeOfShortest(s);
    graph.shortest = shortest(s);
    graph.nowAt = s.placeOfP;
    graph.now = length(s, s.placeOfP);
    return graph;
}

}  // namespace solids
