// The length panel's lines for the string wound round the cylinder.
#pragma once

#include <vector>

#include "cylinder/WoundString.h"
#include "exercise/PanelLines.h"

namespace cylinder {

// The string as drawn through P at height p, and the shortest, the net's
// diagonal.
std::vector<exercise::PanelLine> PanelLines(const Cylinder& c, double heightOfP);

}  // namespace cylinder
