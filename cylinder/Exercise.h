// The cylinder's exercise as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace cylinder {

const solids::SolidExercise& Exercise();

}  // namespace cylinder
