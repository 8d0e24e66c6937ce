// The regular square pyramid O-ABCD, base edge a and lateral edge ℓ, and a
// string from A once round its four sides, back to A or on to the midpoint
// M of OA. Cut along OA and laid flat, the sides are a fan of four
// isosceles triangles about O, A and A′ at its ends; OC halves it, and the
// shortest string is the fan's chord AA′, or the segment AM′.
//
// Points are in the units of the scene's point table, half the lengths, the
// solid's middle at the origin: the base level, its corners on the axes, A
// on +x, B on +y, C on -x and D on -y, and O above the middle.
#pragma once

#include "exercise/StringLength.h"
#include "scene/SpacePoint.h"

namespace pyramid {

using scene::SpacePoint;

// Where the string ends once round: A again, or the midpoint M of OA.
enum class End { A, Midpoint };

struct Pyramid {
    double base = 2, lateral = 4;
    End end = End::A;
};

// O stands above the base's middle only where ℓ is longer than half the
// diagonal of the base, a√2/2.
bool Exists(const Pyramid& p);

// The corners as the sides open, 0 O, 1 A, 2 B, 3 C, 4 D and 5 A′, A again
// once round: by the share `unfoldDegrees` / 90, the sides turn about OB, OC
// and OD until they lie flat, and the whole fan turns about O until OC
// hangs straight down and the fan faces -x.
SpacePoint Corner(const Pyramid& p, int corner, double unfoldDegrees);
// The outward normal of the side 0 OAB, 1 OBC, 2 OCD or 3 ODA′ as it opens.
SpacePoint SideNormal(const Pyramid& p, int side, double unfoldDegrees);
// The point at `along` (in lengths) from O on the edge from O to a corner.
SpacePoint OnEdge(const Pyramid& p, int corner, double along, double unfoldDegrees);

// How far the string's end lies from O: OA′ = ℓ, or OM′ = ℓ/2.
double EndDistance(const Pyramid& p);

// The string through P at distance t from O on OC: straight on the fan
// from A to P and from P to the end.
double StringLength(const Pyramid& p, double t);
// Where that string crosses OB and OD, as distances from O.
double CrossingOfOB(const Pyramid& p, double t);
double CrossingOfOD(const Pyramid& p, double t);

// From a fan of 180° on, the segment from A to the end leaves it: the
// shortest string runs up to O and down again, ℓ + ℓ, or ℓ + ℓ/2.
bool ShortestRunsThroughApex(const Pyramid& p);
double ShortestLength(const Pyramid& p);
// P's distance from O on the shortest string, 0 at the apex.
double ShortestDistanceOfP(const Pyramid& p);

// The lengths of the working, for a = m/2 and ℓ = n/2 with R = 4n² − m²:
// the height of a side from O, √R/4, and its area, m√R/16; CK from C
// square to OB, m√R/(4n), and OK, (2n² − m²)/(4n); AC = 2 CK and the area
// of OAC, m(2n² − m²)√R/(16n²); AH from A square to OC,
// m(2n² − m²)√R/(4n³), and OH, ((2n² − m²)² − 2n⁴)/(4n³); to M′, AN = 3AH/2
// and NM′ = OH/2, N the midpoint of HA′. None is exact where a or ℓ is not
// a multiple of 0.5, and OH and those after it are not where the fan
// reaches 180°.
struct FanLengths {
    exercise::WrittenLength sideHeight, sideArea, ck, ok, ac, areaOAC, ah, oh, an, nm;
};
FanLengths LengthsOnTheFan(const Pyramid& p);

// The shortest for the length panel: exact where the working gives it, else
// the decimal as measured on the net.
exercise::WrittenLength WrittenShortest(const Pyramid& p);

}  // namespace pyramid
