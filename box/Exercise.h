// The box's exercise, the menu 「立体」's first: the string from A to G over
// one edge, as the box's own handlers run it.
#pragma once

#include "solids/MenuExercise.h"

namespace box {

const solids::MenuExercise& Exercise();

}  // namespace box
