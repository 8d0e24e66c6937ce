// The cone's exercise as the shared handlers of the round solids see it.
#pragma once

#include "roundsolid/RoundSolid.h"

namespace cone {

const roundsolid::RoundSolid& Exercise();

}  // namespace cone
