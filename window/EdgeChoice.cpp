/*
 * Starts and ends the exercise on one edge of the box. Choosing an option reloads the window,
 * shows the exercise controls and draws the route; clicking a label closes the face and hides most
 * of those controls again.
 */
#include "window/EdgeChoice.h"

#include "exercise/Route.h"
#include "form/Form1.h"
#include "window/Layout.h"
#include "window/Redraw.h"
#include "window/Startup.h"

namespace exercise {

namespace {

const char* DragInstruction(scene::Edge edge) {
    switch (edge) {
        case scene::Edge::BC:
            return "辺BC上のどこを通りますか？折れ曲がったところをドラッグしてみよう。";
        case scene::Edge::CD:
            return "辺CD上のどこを通りますか？折れ曲がったところをドラッグしてみよう。";
        case scene::Edge::BF:
        // None shares BF's text only to complete the switch, as Option1_Click returns before
        // asking for it.
        case scene::Edge::None:
            break;
    }
    return "辺BF上のどこを通りますか？折れ曲がったところをドラッグしてみよう。";
}

}  // namespace

void Option1_Click(window::Form1& f, int /*index*/) {
    window::Controls& ui = f.ui;
    ui.form.Repaint();
    // Loading and activating come first, so that the settings below are made on the fresh scene.
    window::Form_Load(f);
    window::Form_Activate(f);
    ui.Label5(1).setVisible(true);
    ui.Text6.setVisible(true);
    ui.HScroll5.setVisible(true);
    ui.HScroll5.setValue(0);
    ui.Text6.setText("0");
    ui.Command9.setVisible(true);
    const scene::Edge edge = ChosenEdge(f);
    if (edge == scene::Edge::None) return;
    DrawRoute(f);
    ui.Label5(2).setCaption(DragInstruction(edge));
    ui.Label5(2).setVisible(true);
}

void Label5_Click(window::Form1& f, int /*index*/) {
    window::Controls& ui = f.ui;
    ui.HScroll5.setValue(0);
    ui.Text6.setText("0");
    window::RedrawClosedBox(f);
    window::TurnOffOptions(f);
    ui.Label5(1).setVisible(false);
    ui.Text6.setVisible(false);
    ui.HScroll5.setVisible(false);
}

}  // namespace exercise
