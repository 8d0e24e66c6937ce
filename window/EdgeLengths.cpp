/*
 * Changes the edge lengths by half units and rebuilds the box. Each step button writes a new
 * length into its text box and then runs Command1_Click, which does the redrawing.
 */
#include "window/EdgeLengths.h"

#include "form/Form1.h"
#include "scene/Conversions.h"
#include "window/InitialScreen.h"
#include "window/Redraw.h"

namespace window {

namespace {

// A step down is refused at exactly 0.5, the shortest length the buttons make.
void ChangeLength(Form1& f, int box, double step) {
    const double length = scene::LeadingNumber(f.ui.Text3(box).text());
    // The exact comparison holds because halves have no rounding error: 1 steps down to 0.5, and
    // the next step is refused.
    if (step < 0 && length == 0.5) return;
    f.ui.Text3(box).setText(scene::NumberToText(length + step));
    Command1_Click(f);
}

}  // namespace

void Command1_Click(Form1& f) {
    ++f.scene.screenResets;
    ResetViewAndFace(f);
    RedrawClosedBox(f);
    EndExercise(f);
}

void Command2_Click(Form1& f) {
    ChangeLength(f, 0, +0.5);
}
void Command4_Click(Form1& f) {
    ChangeLength(f, 0, -0.5);
}
void Command5_Click(Form1& f) {
    ChangeLength(f, 1, +0.5);
}
void Command6_Click(Form1& f) {
    ChangeLength(f, 1, -0.5);
}
void Command7_Click(Form1& f) {
    ChangeLength(f, 2, +0.5);
}
void Command8_Click(Form1& f) {
    ChangeLength(f, 2, -0.5);
}

}  // namespace window
