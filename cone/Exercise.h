// The cone's exercise as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace cone {

const solids::SolidExercise& Exercise();

}  // namespace cone
