// One straight piece of the string, drawn like the edges of its face.
#pragma once

namespace window {
struct Form1;
}

namespace draw {

// Projects p1 and p2, takes the plane through p1, p2 and p3 under the face
// slot, and draws the piece solid and 4 wide when that plane faces the
// viewer, dotted and 1 wide otherwise, in a palette colour.
void DrawSegment(window::Form1& f, int p1, int p2, int p3, int slot, int colour);

}  // namespace draw
