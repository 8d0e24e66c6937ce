// A point or a direction in the scene's space, in the units of its point
// table.
#pragma once

namespace scene {

struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

}  // namespace scene
