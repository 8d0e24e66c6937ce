// What the exercises with two points of the pupil's own on a curved side
// share: the points kept as shares of the way round and of their line, so
// that they keep their places when the solid's dimensions change.
#pragma once

#include "scene/Scene.h"
#include "scene/SpacePoint.h"
#include "solids/SolidExercise.h"

namespace solids {

// A link's decimal a millionth or less from a multiple of `unit`, taken as
// that multiple, so that a point written out and read again keeps its exact
// length.
double Tidied(double value, double unit);

// The arrows on a point kept as shares, x round the axis and y along its
// line: → and ← round by the key's step, ↑ and ↓ along, ↑ towards the
// share's 1 where `upGrows` and towards 0 otherwise. False where it stayed.
bool KeyedShares(scene::SpacePoint& share, const CanvasKey& key, bool upGrows);

// Which of P (1) and Q (2), at these places of the scene, is nearer the
// user point (x, y) within a unit of it; 0 for neither.
int NearerOfTwo(scene::Scene& s, scene::SpacePoint p, scene::SpacePoint q, double x, double y);

}  // namespace solids
