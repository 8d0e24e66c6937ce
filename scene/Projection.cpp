/*
 * Turns the view angles into a unit view direction and drops points along it onto the canvas
 * plane. SetViewDirection has to run first, because ProjectPoint reads theta, phi and the
 * direction from the scene. Results pass through scene members, so each projection overwrites the
 * one before.
 */
#include "scene/Projection.h"

#include <cmath>

namespace scene {

namespace {

// (pi x degrees) / 180, and only where that overflows (above about 5.7e307
// degrees) the same angle less its whole turns, so the sines stay finite.
double ToRadians(double pi, double degrees) {
    const double radians = (pi * degrees) / 180;
    if (std::isfinite(radians)) return radians;
    return (pi * std::fmod(degrees, 360.0)) / 180;
}

}  // namespace

void SetViewDirection(Scene& scene, double thetaDegrees, double phiDegrees) {
    scene.pi = 3.1415926534;
    scene.theta = ToRadians(scene.pi, thetaDegrees);
    scene.phi = ToRadians(scene.pi, phiDegrees);
    scene.viewDirX = std::cos(scene.phi) * std::cos(scene.theta);
    scene.viewDirY = std::cos(scene.phi) * std::sin(scene.theta);
    scene.viewDirZ = std::sin(scene.phi);
}

void ProjectPoint(Scene& scene) {
    // Moves the point along the view direction into the plane through the origin; no division is
    // needed because that direction has length 1.
    const double t = -(scene.projX * scene.viewDirX + scene.projY * scene.viewDirY +
                       scene.projZ * scene.viewDirZ);
    const double qx = scene.projX + scene.viewDirX * t;
    const double qy = scene.projY + scene.viewDirY * t;
    const double qz = scene.projZ + scene.viewDirZ * t;
    const double sinTheta = std::sin(scene.theta);
    const double cosTheta = std::cos(scene.theta);
    const double sinPhi = std::sin(scene.phi);
    const double cosPhi = std::cos(scene.phi);
    // Measures the moved point along the canvas's right and up: with both angles 0, (5, 2, 3)
    // lands on (2, 3).
    scene.screenX = (-sinTheta) * qx + cosTheta * qy;
    scene.screenY = (-cosTheta * sinPhi) * qx + (-sinTheta * sinPhi) * qy + cosPhi * qz;
}

ScreenPoint Projected(Scene& scene, SpacePoint point) {
    scene.projX = point.x;
    scene.projY = point.y;
    scene.projZ = point.z;
    ProjectPoint(scene);
    return {scene.screenX, scene.screenY};
}

}  // namespace scene
