// A string wound round the side of a cylinder: from A on the bottom rim, n
// times round, to B on the top rim directly above A. Cut along AB and laid
// flat, the side is n rectangles 2πr × h side by side, with A at (0, 0) and
// B at (2πrn, h).
#pragma once

#include <string>

#include "exercise/StringLength.h"

namespace cylinder {

struct Cylinder {
    double radius = 1;
    double height = 4;
    int turns = 1;
    // The base's circumference as the task gives it, which then sets the
    // radius; 0 where the task gives the radius.
    double circumference = 0;
};

// The string through P, where its first turn crosses the line opposite AB,
// P at height p: straight on the net from A to P, then on to B.
double StringLength(const Cylinder& c, double p);

// The net's diagonal, √((2πrn)² + h²).
double ShortestLength(const Cylinder& c);

// P's height on the shortest string, h / 2n: half a turn of the diagonal.
double ShortestHeightOfP(const Cylinder& c);

// The shortest for the length panel: the whole before the root, the
// radicand written out, over 2 where it must be, and the decimal; by the
// circumference ℓ, √((ℓn)² + h²) with no π.
exercise::WrittenLength WrittenShortest(const Cylinder& c);

// The shortest as a pupil writes it, the common factor out of the radical,
// where r and h are multiples of 0.5: "2√(π² + 4) ≈ 7.45",
// "√(4π² + 1)/2 ≈ 3.18"; otherwise the decimal alone, "≈ 7.45".
std::string ShortestAsWritten(const Cylinder& c);

}  // namespace cylinder
