/*
 * Answers small plane questions on bare coordinates; FootOfPerpendicular alone touches the scene,
 * leaving its result in footX and footY.
 */
#include "scene/PlaneHelpers.h"

#include <cmath>

namespace scene {

double MaxOf(double a, double b) {
    return a >= b ? a : b;
}

double MinOf(double a, double b) {
    return a >= b ? b : a;
}

double Distance2D(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool FootOfPerpendicular(Scene& scene, double x0, double y0, double x1, double y1, double x2,
                         double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double s = x0 * dx + y0 * dy;
    const double t = x1 * dy - y1 * dx;
    const double det = (-dx) * dx - dy * dy;
    // det is minus the squared distance between the line's points, so points within about 0.03 of
    // each other are refused before the division.
    if (std::fabs(det) <= 0.001) return false;
    scene.footX = ((-dx) * s - dy * t) / det;
    scene.footY = (t * dx - s * dy) / det;
    return true;
}

}  // namespace scene
