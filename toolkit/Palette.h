// The classic 16-colour palette, for the colour numbers of the route table.
#pragma once

#include "toolkit/Canvas.h"

namespace toolkit {

// Colour numbers outside 0 to 15 give black.
Rgb PaletteColour(int number);

}  // namespace toolkit
