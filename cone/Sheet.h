// The cone's side as a sheet that flattens: cut along OA, its slant ℓ kept
// and the apex O where it is, while the radius of the circle its rim stands
// on grows evenly from r at 0° of the unfold bar to ℓ at 90°. The rim keeps
// its length 2πr, so the sheet covers less and less of that circle; at 90°
// it lies flat as the sector of central angle 360° × r/ℓ, in the plane of O.
//
// Points are in the units of the scene's point table, half the lengths, with
// the axis on z, O above, the closed cone's middle at the origin and A on
// the x axis.
#pragma once

#include "cone/Loop.h"
#include "scene/SpacePoint.h"

namespace cone {

using scene::SpacePoint;

// Where a point of the sector lies on the sheet: `out` from O along the
// slant (0 to ℓ, in lengths) and `turn` radians round from the line
// opposite A, the sector running from -α/2 at A to α/2 at A′.
SpacePoint SheetPoint(const Cone& c, double unfoldDegrees, double out, double turn);

// The sheet's normal there, outwards and up, of unit length; on the flat
// sector, +z.
SpacePoint SheetNormal(const Cone& c, double unfoldDegrees, double turn);

// The apex O.
SpacePoint Apex(const Cone& c);

// The point on the line from O opposite A that P moves on, at the rim.
SpacePoint RimOppositeA(const Cone& c, double unfoldDegrees);

// The radius the rim stands on, in lengths: r, growing to ℓ.
double RimRadius(const Cone& c, double unfoldDegrees);

}  // namespace cone
