// A triangular prism ABC-DEF, D above A, E above B and F above C, and a
// string from A once round its three sides to D. Cut along AD and unrolled
// about its upright edges, the sides are three rectangles AB, BC and CA
// wide side by side, and the shortest string is their diagonal,
// √((AB + BC + CA)² + AD²).
//
// Points are in the units of the scene's point table, half the lengths,
// the base triangle's middle on the z axis; the side ABED faces +x.
#pragma once

#include "exercise/StringLength.h"
#include "scene/SpacePoint.h"

namespace prism {

using scene::SpacePoint;

struct Prism {
    double ab = 3, bc = 4, ca = 5, height = 4;
};

// Whether the three sides make a triangle: each shorter than the other two.
bool TriangleExists(const Prism& p);

// The corner of the base (0 A, 1 B, 2 C) and, once round, A again (3), as
// the sides unroll: each upright edge turned about the one before by the
// share `unfoldDegrees` / 90 of the turn that lays the sides in one plane.
SpacePoint BaseCorner(const Prism& p, int corner, double unfoldDegrees);
// Up the upright edge of that corner, by `up` (0 to the height, in lengths).
SpacePoint Raised(SpacePoint base, double up);
// The outward normal of side 0 (AB), 1 (BC) or 2 (CA) as it unrolls.
SpacePoint SideNormal(const Prism& p, int side, double unfoldDegrees);

// The string through P at height t on CF: straight on the net from A to P,
// across BE, and on to D.
double StringLength(const Prism& p, double t);
double ShortestLength(const Prism& p);
// Where the shortest crosses CF: the height × (AB + BC) / (AB + BC + CA).
double ShortestHeightOfP(const Prism& p);
// Where the string through P crosses BE.
double HeightOnBE(const Prism& p, double t);
exercise::WrittenLength WrittenShortest(const Prism& p);

}  // namespace prism
