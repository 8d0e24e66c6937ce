// A loop round the side of a cone: from A on the base rim once round and
// back to A. Cut along OA and laid flat, the side is a sector of radius ℓ,
// the slant, with central angle 360° × r/ℓ; A lies at both its ends, A and
// A′, and the line from O opposite A halves it.
#pragma once

#include <string>

#include "exercise/StringLength.h"

namespace cone {

// A cone has r < ℓ.
struct Cone {
    double radius = 1;
    double slant = 3;
};

// 360° × r/ℓ.
double CentralAngle(const Cone& c);
// Half of it, in radians: where the line opposite A lies from either end.
double HalfAngleInRadians(const Cone& c);

// The loop through P, at distance t from O on the line opposite A: straight
// on the sector from A to P and from P to A′.
double LoopLength(const Cone& c, double t);

// From 180° on, the chord AA′ leaves the sector: the shortest loop runs up to
// O and back down, 2ℓ.
bool ShortestRunsThroughApex(const Cone& c);

// The chord AA′, or 2ℓ through the apex.
double ShortestLength(const Cone& c);

// P's distance from O on the shortest loop: ℓ cos(α/2), or 0 at the apex.
double ShortestDistanceOfP(const Cone& c);

// The central angle as it is worked out: "360° × 1/3 = 120°", or
// "360° × 3/7 ≈ 154.29°"; the decimal form where r and ℓ are not multiples
// of 0.5: "360° × r/ℓ ≈ 128.57°".
std::string CentralAngleAsWritten(const Cone& c);

// The central angles the working takes by their own triangles: 60°, 90° and
// 120° where r and ℓ are multiples of 0.5, and 180° for any r and ℓ.
enum class KnownAngle { None, Sixty, Ninety, HundredTwenty, Straight };
KnownAngle KnownAngleOf(const Cone& c);

// The shortest for the length panel: ℓ, ℓ√2, ℓ√3 or 2ℓ exactly, or the
// decimal as measured on the net.
exercise::WrittenLength WrittenShortest(const Cone& c);

// The shortest as a pupil writes it. Where r and ℓ are multiples of 0.5 the
// angles 60°, 90° and 120° give ℓ, ℓ√2 and ℓ√3 ("3√3 ≈ 5.20"), and from
// 180° on 2ℓ ("6"); other angles give the chord in decimals ("≈ 4.85").
std::string ShortestAsWritten(const Cone& c);

}  // namespace cone
