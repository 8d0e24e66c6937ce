// 正四面体の2点: two points the pupil puts anywhere on the tetrahedron's
// surface, and every taut string between them.
#pragma once

#include "solids/SolidExercise.h"

namespace tetrahedron {

const solids::SolidExercise& PointsExercise();

}  // namespace tetrahedron
