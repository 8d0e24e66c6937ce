// 直方体の帯: from S on the side edge AE once round the four side faces to T
// on the same edge, a height k above S; with k = 0 a closed band. Laid flat,
// the side faces are a strip 2(EF + FG) long with AE at both its ends, and
// the shortest string is its diagonal, √((2(EF + FG))² + k²).
#pragma once

#include "solids/SolidExercise.h"
#include "twopoints/Routes.h"

namespace twopoints {

// The heights of S and T on AE, from E: the band in the middle of the
// edge, k apart.
struct BandEnds {
    double start, end;
};
BandEnds EndsOfBand(const BoxSize& box, double k);

// The string through P at height p on CG, half way round: straight on the
// strip from S to P and from P to T.
double BandLength(const BoxSize& box, double k, double p);
double ShortestBand(const BoxSize& box, double k);

// The side faces from ABFE round to DAEH, as a route with the string through
// P crossing BF, CG and DH.
Route BandRoute(const BoxSize& box, double k, double p);

const solids::SolidExercise& BandExercise();

}  // namespace twopoints
