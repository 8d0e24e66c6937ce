// The cylinder's exercise as the shared handlers of the round solids see it.
#pragma once

#include "roundsolid/RoundSolid.h"

namespace cylinder {

const roundsolid::RoundSolid& Exercise();

}  // namespace cylinder
