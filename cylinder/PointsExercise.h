// 円柱の2点: two points the pupil puts anywhere on the side of a cylinder,
// and the taut strings between them, the short way round, the other way
// and with a turn more.
#pragma once

#include "solids/SolidExercise.h"

namespace cylinder {

const solids::SolidExercise& PointsExercise();

}  // namespace cylinder
