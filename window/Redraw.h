// Redraw sequences that several handlers share.
#pragma once

namespace window {

struct Form1;

// The point table rebuilt from the lengths and the closed box drawn anew with
// all fourteen letters and no string.
void RedrawClosedBox(Form1& f);

// The scene drawn from the point table as it is, for a new view: letters of
// the chosen edge's net while the face counts as opened, then the string.
void RedrawTurnedView(Form1& f);

// No edge chosen any more; turning the buttons off raises no Click.
void TurnOffOptions(Form1& f);

}  // namespace window
