// How long the string is, and how long it can be at the shortest, over each
// edge: for checking "ひもの長さはそれで本当に最短？". Lengths are in the units of the
// edge-length boxes, twice the point table's.
#pragma once

#include <string>

#include "scene/Edge.h"
#include "scene/Scene.h"

namespace exercise {

struct BoxLengths {
    double AE = 0, EF = 0, FG = 0;
};

// The string as it is drawn over the edge: its two straight pieces.
double DrawnStringLength(const scene::Scene& s, scene::Edge edge);

// The shortest string over an edge, straight on the net of its two faces:
// BF sqrt((EF+FG)^2 + AE^2), BC sqrt((EF+AE)^2 + FG^2), CD sqrt((FG+AE)^2 + EF^2).
double ShortestOver(scene::Edge edge, BoxLengths box);

// That length as a pupil writes it: simplest radical form where the lengths
// are multiples of 0.5 ("3√10 ≈ 9.49", "√41/2 ≈ 3.20", "5"), otherwise the
// decimal alone ("≈ 9.49").
std::string ShortestAsWritten(scene::Edge edge, BoxLengths box);

// Two places after the point: "8.60".
std::string TwoPlaces(double value);

}  // namespace exercise
