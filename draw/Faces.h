// The box as nine faces: six box faces and the three net faces that open.
#pragma once

#include "scene/Scene.h"

namespace window {
struct Form1;
}

namespace draw {

// Stores under the slot the vectors from p3 to p1 and to p2, their cross
// product and its dot product with the view direction, and returns the latter:
// at or above 0 the plane is turned towards the viewer.
double StorePlaneFacing(scene::Scene& s, int slot, int p1, int p2, int p3);

// Projects points 0 to 17 and draws the nine faces.
void DrawSolid(window::Form1& f);

// Draws the face in faceSlot and faceP1 to faceP4: solid and 2 wide when it is
// turned towards the viewer, dotted and 1 wide otherwise.
void DrawFace(window::Form1& f, int canvasIndex);

}  // namespace draw
