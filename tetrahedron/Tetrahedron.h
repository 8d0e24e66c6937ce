// The regular tetrahedron ABCD with edge a, and a string from B over the
// edge AC to D, or to the midpoint M of CD. Unfolded about AC, the faces ABC
// and ACD make a rhombus, and the shortest string is its diagonal BD, √3 a.
//
// Points are in the units of the scene's point table, half the lengths, the
// solid's middle at the origin: the face ABC upright and facing +x, AC an
// upright edge on its +y side, B on the -y side and D behind.
#pragma once

#include "exercise/StringLength.h"
#include "scene/SpacePoint.h"

namespace tetrahedron {

using scene::SpacePoint;

enum class End { D, MidpointOfCD };

// The vertices A to D, 0 to 3, and the midpoint of CD.
SpacePoint Vertex(double edge, int vertex);
SpacePoint MidpointOfCD(double edge);

// D, or the midpoint of CD, with the face ACD turned about AC away from B
// by the share `unfoldDegrees` / 90 of its whole turn, which lays it flat in
// the plane of ABC.
SpacePoint Opened(double edge, SpacePoint onACD, double unfoldDegrees);
// The face ACD's outward normal as it turns.
SpacePoint OpenedNormal(double edge, double unfoldDegrees);
SpacePoint NormalOfABC();

// The string through P at distance t from A on AC, in lengths.
double StringLength(double edge, End end, double t);
// The shortest, straight on the rhombus: √3 a to D, √7 a / 2 to the midpoint.
double ShortestLength(double edge, End end);
// P's distance from A on the shortest: a/2 to D, 2a/3 to the midpoint.
double ShortestDistanceOfP(double edge, End end);
exercise::WrittenLength WrittenShortest(double edge, End end);

}  // namespace tetrahedron
