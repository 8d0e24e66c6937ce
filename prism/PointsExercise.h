// 三角柱の2点: two points the pupil puts anywhere on the prism's surface,
// and every taut string between them.
#pragma once

#include "solids/SolidExercise.h"

namespace prism {

const solids::SolidExercise& PointsExercise();

}  // namespace prism
