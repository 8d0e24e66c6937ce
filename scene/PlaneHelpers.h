// Plane geometry on canvas coordinates, for placing the dragged bend point.
#pragma once

#include "scene/Scene.h"

namespace scene {

double MaxOf(double a, double b);
double MinOf(double a, double b);
double Distance2D(double x1, double y1, double x2, double y2);

// Foot of the perpendicular from (x0, y0) onto the line through (x1, y1) and
// (x2, y2), into footX and footY. When the two line points lie too close
// together the previous foot is kept and the result is false.
bool FootOfPerpendicular(Scene& scene, double x0, double y0, double x1, double y1, double x2,
                         double y2);

}  // namespace scene
