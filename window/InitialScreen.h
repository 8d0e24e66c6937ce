#pragma once

namespace window {

struct Form1;

// Back to the initial screen: default view and lengths, face closed, no edge
// chosen, the viewpoint switch in its ordinary state.
void Command3_Click(Form1& f);

// The default view angles and the face closed, each scroll bar that changes
// redrawing through its own Change handling.
void ResetViewAndFace(Form1& f);

// No edge chosen and the exercise controls hidden.
void EndExercise(Form1& f);

}  // namespace window
