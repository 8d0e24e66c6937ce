// The box as nine faces: six box faces and the three net faces that open.
#pragma once

namespace window {
struct Form1;
}

namespace draw {

// Projects points 0 to 17 and draws the nine faces.
void DrawSolid(window::Form1& f);

// Draws the face in faceSlot and faceP1 to faceP4: solid and 2 wide when it is
// turned towards the viewer, dotted and 1 wide otherwise.
void DrawFace(window::Form1& f, int canvasIndex);

}  // namespace draw
