/*
 * Each handler writes its bar's value into the angle box, then redraws without touching the point
 * table.
 */
#include "window/ViewAngles.h"

#include "form/Form1.h"
#include "scene/Conversions.h"
#include "window/Redraw.h"

namespace window {

void HScroll1_Change(Form1& f) {
    f.ui.Text1.setText(scene::NumberToText(f.ui.HScroll1.value()));
    RedrawTurnedView(f);
}

void VScroll1_Change(Form1& f) {
    f.ui.Text2.setText(scene::NumberToText(f.ui.VScroll1.value()));
    RedrawTurnedView(f);
}

}  // namespace window
