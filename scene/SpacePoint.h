// A point or a direction in the scene's space, in the units of its point
// table, and where a point lands on the canvas.
#pragma once

namespace scene {

struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

// Where a point lands on the canvas, in its user coordinates.
struct ScreenPoint {
    double x = 0, y = 0;
};

}  // namespace scene
