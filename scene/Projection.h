// View angles, view direction and the parallel projection onto the canvas.
#pragma once

#include "scene/Scene.h"
#include "scene/SpacePoint.h"

namespace scene {

// pi, theta, phi and the unit vector towards the viewer, from the angles in
// degrees.
void SetViewDirection(Scene& scene, double thetaDegrees, double phiDegrees);

// Projects (projX, projY, projZ) into (screenX, screenY).
void ProjectPoint(Scene& scene);

// The same for one point, through (projX, projY, projZ) and (screenX,
// screenY), which it leaves holding that point.
ScreenPoint Projected(Scene& scene, SpacePoint point);

}  // namespace scene
