// View angles, view direction and the parallel projection onto the canvas.
#pragma once

#include "scene/Scene.h"

namespace scene {

// pi, theta, phi and the unit vector towards the viewer, from the angles in
// degrees.
void SetViewDirection(Scene& scene, double thetaDegrees, double phiDegrees);

// Projects (projX, projY, projZ) into (screenX, screenY).
void ProjectPoint(Scene& scene);

}  // namespace scene
