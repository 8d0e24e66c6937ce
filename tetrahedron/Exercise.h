// 正四面体 as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace tetrahedron {

const solids::SolidExercise& Exercise();

}  // namespace tetrahedron
