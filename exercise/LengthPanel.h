// The string's length beside the box, off until the pupil asks for it: the
// drawn length, the shortest over the chosen edge, the three routes with the
// shortest marked, and a small graph of the length along the edge.
#pragma once

namespace window {
struct Form1;
}

namespace exercise {

// The check box "ひもの長さを表示": shows or hides the length and its graph.
void panelCheckBox_Click(window::Form1& f);

// After every event: the length and the graph as the scene now is. Nothing is
// computed or drawn while the check box is off.
void UpdateLengthPanel(window::Form1& f);

}  // namespace exercise
