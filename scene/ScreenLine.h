// A point that the pupil moves along a line of the solid, by dragging it on
// the canvas or with the keys, as the box's bend point moves along its edge.
#pragma once

#include <optional>

#include "scene/Scene.h"
#include "scene/SpacePoint.h"

namespace scene {

// Where a drag at the user point (x, y) puts the point, from 0 at `from` to
// 1 at `to`: the foot of the perpendicular onto the line as drawn, kept
// between its ends, left in footX and footY as the box's drag leaves it.
// None when (x, y) is a unit or more from the line, or the line is seen
// end-on and has no foot.
std::optional<double> DraggedAlong(Scene& s, SpacePoint from, SpacePoint to, double x, double y);

// Which way a key moves the point on the screen: ↑ towards the end higher on
// the canvas, ↓ towards the lower, ← and → towards the end further left or
// right; by `step` of the line, kept between its ends. Keys that do not
// point along the line leave the point where it is.
enum class ScreenKey { Up, Down, Left, Right };
double KeyedAlong(Scene& s, SpacePoint from, SpacePoint to, double at, ScreenKey key, double step);

// The point of the plane where coordinate `axis` (0 x, 1 y, 2 z) is `value`
// that lands on the user point (x, y); none where the view runs along the
// plane.
std::optional<SpacePoint> PointOnPlaneUnder(const Scene& s, double x, double y, int axis,
                                            double value);

// The same for any plane, the points p with normal · p = offset.
std::optional<SpacePoint> PointOnPlaneUnder(const Scene& s, double x, double y, SpacePoint normal,
                                            double offset);

}  // namespace scene
