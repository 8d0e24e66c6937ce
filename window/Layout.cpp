#include "window/Layout.h"

#include <algorithm>
#include <cmath>

#include "form/ControlTable.h"
#include "form/Form1.h"

namespace window {

namespace {

void Place(toolkit::Control& control, float left, float top) {
    control.setTop(top);
    control.setLeft(left);
}

void SetWindowUnits(toolkit::Form& form) {
    form.setScaleHeight(8100);
    form.setScaleWidth(12000);
    const float height = form.scaleHeight();
    const float width = form.scaleWidth();
    form.SetScale(0, 0, 40, static_cast<float>(std::fabs(height) * (40 - 0) / width));
}

// The canvas's unit as long across as down at every size: the first
// layout's range, x from -3.6 to 3.2, widened on the side where the canvas
// has grown longer since, about its middle across and its 0.6 : 0.4 split
// down. A canvas without extent (the window minimised before it was first
// laid out) gets its coordinate system at the next layout instead.
void SetCanvasScale(Form1& f) {
    scene::Scene& s = f.scene;
    toolkit::PictureBox& canvas = f.ui.Picture1(1);
    const toolkit::DeviceRect device = canvas.area();
    const double aspect = device.height / device.width;
    if (!std::isfinite(aspect) || aspect <= 0) return;
    if (s.firstCanvasAspect == 0) s.firstCanvasAspect = aspect;
    constexpr double kLeft = -3.6, kRight = 3.2;
    const double r = std::max(aspect, s.firstCanvasAspect) * (kRight - kLeft);
    const double widened = (r / aspect - (kRight - kLeft)) / 2;
    s.viewLeft = kLeft - widened;
    s.viewRight = kRight + widened;
    s.viewBottom = r * (-0.4);
    s.viewTop = r * 0.6;
    canvas.SetScale(static_cast<float>(s.viewLeft), static_cast<float>(s.viewTop),
                    static_cast<float>(s.viewRight), static_cast<float>(s.viewBottom));
}

// What the window has beyond the exercise, moving with it like the rest. The
// figure's buttons sit over the canvas's right end, the one free row near it.
// The length panel takes the column from under its check box down to the
// graph, which ends above 「展開図へ視点切り替え」: the box's six lines stand
// at 9 pixels or more at the opening size, their readings over them. The
// check box keeps its distance from FG's ▼, which a finger's tap needs.
void PlaceAdditions(Controls& ui) {
    Place(ui.panelCheckBox, 33.5f, 17);
    Place(ui.lengthPanel, 33.5f, 17.95f);
    ui.lengthPanel.setWidth(6.4f);
    ui.lengthPanel.setHeight(4.15f);
    Place(ui.lengthGraph, 33.5f, 22.15f);
    ui.lengthGraph.setWidth(6.2f);
    ui.lengthGraph.setHeight(1.25f);
    Place(ui.predictionLabel, 33.5f, 17);
    Place(ui.predictionBox, 33.5f, 18.1f);
    Place(ui.checkButton, 33.5f, 19.8f);
    Place(ui.cardButton, 14.9f, 1.35f);
    Place(ui.shareButton, 19.6f, 1.35f);
    Place(ui.copyFigureButton, 24, 1.35f);
    Place(ui.saveFigureButton, 28.6f, 1.35f);
}

}  // namespace

void Form_Load(Form1& f) {
    Controls& ui = f.ui;
    SetWindowUnits(ui.form);

    toolkit::PictureBox& canvas = ui.Picture1(1);
    Place(canvas, 3, 3);
    canvas.setWidth(30);
    canvas.setHeight(20);

    Place(ui.HScroll1, 3, 2.3f);
    ui.HScroll1.setWidth(30);
    Place(ui.VScroll1, 2.3f, 3);
    ui.VScroll1.setHeight(20);

    SetCanvasScale(f);
    canvas.setBackColour({255, 255, 255});

    Place(ui.Label5(0), 3, 23.5f);
    Place(ui.Label5(1), 17, 23.5f);
    Place(ui.Label5(2), 5, 26);
    Place(ui.Command3, 33.5f, 2.3f);
    // The boxes at their opening width, which the four boxes of another
    // exercise narrow.
    const ControlDefinition& box = DefinitionOf("Text3(0)");
    const float boxWidth = static_cast<float>(box.opening.width * 40.0 / Form1Definition().client.width);
    for (int i = 0; i <= 3; ++i) ui.Text3(i).setWidth(boxWidth);
    for (int i = 0; i <= 2; ++i) {
        Place(ui.Label6(i), 33.5f, 7.9f + 3 * i);
        Place(ui.Text3(i), 33.5f, 9.0f + 3 * i);
    }
    Place(ui.Command2, 36, 9);
    Place(ui.Command4, 36, 9.8f);
    Place(ui.Command5, 36, 12);
    Place(ui.Command6, 36, 12.8f);
    Place(ui.Command7, 36, 15);
    Place(ui.Command8, 36, 15.8f);
    Place(ui.Command1, 33.5f, 17);
    Place(ui.Option1(0), 3, 24.5f);
    Place(ui.Option1(1), 7.5f, 24.5f);
    Place(ui.Option1(2), 12, 24.5f);
    Place(ui.Text6, 18, 24.5f);
    Place(ui.HScroll5, 20.5f, 24.5f);
    ui.HScroll5.setWidth(9.5f);
    Place(ui.Command9, 33.5f, 23.5f);
    PlaceAdditions(ui);
}

}  // namespace window
