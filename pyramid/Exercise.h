// 正四角錐 as the shared handlers of the exercises beyond the box see it.
#pragma once

#include "solids/SolidExercise.h"

namespace pyramid {

const solids::SolidExercise& Exercise();

// Its dimension boxes, and why their values make no solid; empty where
// they make one.
std::span<const solids::Dimension> Dimensions();
std::string Refusal(const solids::Dimensions& d);

}  // namespace pyramid
