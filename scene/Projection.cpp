#include "scene/Projection.h"

#include <cmath>

namespace scene {

namespace {

// Whole turns change nothing; taking them off huge typed angles keeps the
// sines finite and meaningful. Ordinary angles are left exactly as typed.
double WithoutWholeTurns(double degrees) {
    return std::fabs(degrees) > 1e9 ? std::fmod(degrees, 360.0) : degrees;
}

}  // namespace

void SetViewDirection(Scene& scene, double thetaDegrees, double phiDegrees) {
    scene.pi = 3.1415926534;
    scene.theta = (scene.pi * WithoutWholeTurns(thetaDegrees)) / 180;
    scene.phi = (scene.pi * WithoutWholeTurns(phiDegrees)) / 180;
    scene.viewDirX = std::cos(scene.phi) * std::cos(scene.theta);
    scene.viewDirY = std::cos(scene.phi) * std::sin(scene.theta);
    scene.viewDirZ = std::sin(scene.phi);
}

void ProjectPoint(Scene& scene) {
    const double t = -(scene.projX * scene.viewDirX + scene.projY * scene.viewDirY +
                       scene.projZ * scene.viewDirZ);
    const double qx = scene.projX + scene.viewDirX * t;
    const double qy = scene.projY + scene.viewDirY * t;
    const double qz = scene.projZ + scene.viewDirZ * t;
    const double sinTheta = std::sin(scene.theta);
    const double cosTheta = std::cos(scene.theta);
    const double sinPhi = std::sin(scene.phi);
    const double cosPhi = std::cos(scene.phi);
    scene.screenX = (-sinTheta) * qx + cosTheta * qy;
    scene.screenY = (-cosTheta * sinPhi) * qx + (-sinTheta * sinPhi) * qy + cosPhi * qz;
}

}  // namespace scene
