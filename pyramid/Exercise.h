// 正四角錐 as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace pyramid {

const solids::SolidExercise& Exercise();

}  // namespace pyramid
