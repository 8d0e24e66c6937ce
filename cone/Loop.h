// A string round the side of a cone: from A on the base rim once round and
// back to A, or on to the midpoint M of OA. Cut along OA and laid flat, the
// side is a sector of radius ℓ, the slant, with central angle 360° × r/ℓ; A
// lies at both its ends, A and A′, M at the middle of OA and, as M′, of OA′,
// and the line from O opposite A halves it.
#pragma once

#include <string>

#include "exercise/StringLength.h"

namespace cone {

// Where the string ends once round: A again, or the midpoint M of OA.
enum class End { A, Midpoint };

// A cone has r < ℓ.
struct Cone {
    double radius = 1;
    double slant = 3;
    End end = End::A;
};

// How far the string's end lies from O: OA′ = ℓ, or OM′ = ℓ/2.
double EndDistance(const Cone& c);
// The end on the sector, "A′" or "M′", and the string's name there, "AA′"
// or "AM′".
const char* EndLetter(const Cone& c);
std::string StringName(const Cone& c);

// 360° × r/ℓ.
double CentralAngle(const Cone& c);
// Half of it, in radians: where the line opposite A lies from either end.
double HalfAngleInRadians(const Cone& c);

// The string through P, at distance t from O on the line opposite A:
// straight on the sector from A to P and from P to the end.
double LoopLength(const Cone& c, double t);

// From 180° on, the segment from A to the end leaves the sector: the
// shortest string runs up to O and down again, ℓ + ℓ, or ℓ + ℓ/2.
bool ShortestRunsThroughApex(const Cone& c);

// The segment from A to the end, or the way through the apex.
double ShortestLength(const Cone& c);

// P's distance from O on the shortest string, where the segment crosses the
// line that halves the angle at O: 2ℓe cos(α/2) / (ℓ + e) for the end at e,
// ℓ cos(α/2) back at A; 0 at the apex.
double ShortestDistanceOfP(const Cone& c);

// The central angle as it is worked out: "360° × 1/3 = 120°", or
// "360° × 3/7 ≈ 154.29°"; the decimal form where r and ℓ are not multiples
// of 0.5: "360° × r/ℓ ≈ 128.57°".
std::string CentralAngleAsWritten(const Cone& c);

// The central angles the working takes by their own triangles: 60°, 90° and
// 120° where r and ℓ are multiples of 0.5, and 180° for any r and ℓ.
enum class KnownAngle { None, Sixty, Ninety, HundredTwenty, Straight };
KnownAngle KnownAngleOf(const Cone& c);

// ℓ × √root / 2 exactly, for ℓ of so many halves: ℓ/2, ℓ√3/2, 3ℓ/2 as
// √(root × ℓ²)/2.
exercise::WrittenLength HalfSlantTimesRoot(long long slantHalves, long long root);

// The shortest for the length panel, exactly where a known angle or the
// apex gives it (back at A: ℓ, ℓ√2, ℓ√3 or 2ℓ; to M: ℓ√3/2, ℓ√5/2, ℓ√7/2
// or 3ℓ/2), else the decimal as measured on the net.
exercise::WrittenLength WrittenShortest(const Cone& c);

// The shortest as a pupil writes it: "3√3 ≈ 5.20", "6", "2√5 ≈ 4.47", or in
// decimals only ("≈ 4.85").
std::string ShortestAsWritten(const Cone& c);

}  // namespace cone
