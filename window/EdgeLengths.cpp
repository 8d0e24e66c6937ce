#include "window/EdgeLengths.h"

#include "scene/Conversions.h"
#include "window/Form1.h"
#include "window/InitialScreen.h"
#include "window/Redraw.h"

namespace window {

namespace {

void Lengthen(Form1& f, int box) {
    const double length = scene::LeadingNumber(f.ui.Text3(box).text());
    f.ui.Text3(box).setText(scene::NumberToText(length + 0.5));
    Command1_Click(f);
}

void Shorten(Form1& f, int box) {
    const double length = scene::LeadingNumber(f.ui.Text3(box).text());
    if (length == 0.5) return;
    f.ui.Text3(box).setText(scene::NumberToText(length - 0.5));
    Command1_Click(f);
}

}  // namespace

void Command1_Click(Form1& f) {
    ResetViewAndFace(f);
    RedrawClosedBox(f);
    EndExercise(f);
}

void Command2_Click(Form1& f) {
    Lengthen(f, 0);
}
void Command4_Click(Form1& f) {
    Shorten(f, 0);
}
void Command5_Click(Form1& f) {
    Lengthen(f, 1);
}
void Command6_Click(Form1& f) {
    Shorten(f, 1);
}
void Command7_Click(Form1& f) {
    Lengthen(f, 2);
}
void Command8_Click(Form1& f) {
    Shorten(f, 2);
}

}  // namespace window
