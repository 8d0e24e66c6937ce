// 正四角錐の2点: two points the pupil puts anywhere on the pyramid's
// surface, and every taut string between them.
#pragma once

#include "solids/SolidExercise.h"

namespace pyramid {

const solids::SolidExercise& PointsExercise();

}  // namespace pyramid
