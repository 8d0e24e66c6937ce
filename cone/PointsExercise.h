// 円錐の2点: two points the pupil puts anywhere on the side of a cone, and
// the taut strings between them one way round and the other, straight on
// the sector or through its apex.
#pragma once

#include "solids/SolidExercise.h"

namespace cone {

const solids::SolidExercise& PointsExercise();

}  // namespace cone
