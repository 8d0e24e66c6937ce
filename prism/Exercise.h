// 三角柱 as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace prism {

const solids::SolidExercise& Exercise();

}  // namespace prism
