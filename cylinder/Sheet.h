// The cylinder's side as a sheet that unrolls: cut along AB and flattened
// about the line opposite AB, which stays where it is. Its curvature falls
// evenly from 1/r at 0° of the unfold bar to none at 90°, so the arc keeps
// its length while its radius grows without bound; at 90° the sheet is the
// net, n rectangles 2πr × h side by side in the plane x = −r/2.
//
// Points are in the units of the scene's point table, half the lengths of
// the dimension boxes, with the axis on z and the middle at the origin; A
// lies on the x axis.
#pragma once

#include <vector>

#include "cylinder/WoundString.h"
#include "scene/SpacePoint.h"

namespace cylinder {

using scene::SpacePoint;

// Where a point of the net lies on the sheet: `along` from A's edge round
// the side (0 to 2πrn), `up` from the bottom rim (0 to h), both in lengths.
SpacePoint SheetPoint(const Cylinder& c, double unfoldDegrees, double along, double up);

// The sheet's outward normal there, of unit length; on the flat net, −x.
SpacePoint SheetNormal(const Cylinder& c, double unfoldDegrees, double along);

// Points all round the closed side, its rims in 16 pieces, or the corners
// of the flat net of c.turns rectangles: what the canvas must hold.
std::vector<SpacePoint> SheetOutline(const Cylinder& c, double unfoldDegrees);

// The line opposite AB that P moves on, at the bottom rim and at the top.
struct Line {
    SpacePoint bottom, top;
};
Line LineOppositeAB(const Cylinder& c, double unfoldDegrees);

// The sheet's curvature, one over its radius in lengths: 1/r, falling to 0.
double Curvature(const Cylinder& c, double unfoldDegrees);

}  // namespace cylinder
