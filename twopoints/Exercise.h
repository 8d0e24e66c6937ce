// 直方体の2点 as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace twopoints {

const solids::SolidExercise& Exercise();

}  // namespace twopoints
