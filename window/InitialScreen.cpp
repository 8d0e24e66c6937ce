/*
 * Puts the window back to its starting state, in parts that other handlers share. Command3_Click
 * resets the view, the lengths, the exercise and the length panel in turn.
 */
#include "window/InitialScreen.h"

#include "exercise/LengthPanel.h"
#include "form/Form1.h"
#include "window/Redraw.h"

namespace window {

void ResetViewAndFace(Form1& f) {
    f.ui.Text1.setText("50");
    f.ui.Text2.setText("16");
    f.ui.HScroll1.setValue(50);
    f.ui.VScroll1.setValue(16);
    f.ui.HScroll5.setValue(0);
    f.ui.Text6.setText("0");
}

void EndExercise(Form1& f) {
    TurnOffOptions(f);
    f.ui.Label5(1).setVisible(false);
    f.ui.Text6.setVisible(false);
    f.ui.HScroll5.setVisible(false);
    f.ui.Command9.setVisible(false);
}

void Command3_Click(Form1& f) {
    ++f.scene.screenResets;
    ResetViewAndFace(f);
    f.ui.Text3(0).setText("3");
    f.ui.Text3(1).setText("4");
    f.ui.Text3(2).setText("5");
    // The lengths are written before this redraw, which builds the box from them.
    RedrawClosedBox(f);
    EndExercise(f);
    f.ui.Command9.setCaption("展開図へ視点切り替え");
    f.scene.netViewState = 0;
    // The initial screen has the length panel off, as at start-up.
    f.ui.panelCheckBox.turnOff();
    // The handler is called directly so that the panel follows its check box.
    exercise::panelCheckBox_Click(f);
}

}  // namespace window
