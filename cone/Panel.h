// The length panel's lines for the loop round the cone.
#pragma once

#include <vector>

#include "cone/Loop.h"
#include "exercise/PanelLines.h"

namespace cone {

// The sector's angle as it is worked out, the loop as drawn through P at
// distance t from O, and the shortest: the chord AA′, through O at 180°, or
// past 180° the way through O, said plainly.
std::vector<exercise::PanelLine> PanelLines(const Cone& c, double distanceOfP);

}  // namespace cone
