#include "window/Startup.h"

#include <algorithm>

#include "exercise/Route.h"
#include "form/Form1.h"
#include "scene/Conversions.h"
#include "window/Layout.h"
#include "window/Redraw.h"

namespace window {

namespace {

// A typed angle outside the scroll bar's range is brought to its nearer end,
// and the box shows that angle too, so box, bar and picture agree.
void SetAngleFromText(toolkit::ScrollBar& bar, toolkit::TextBox& box, std::int16_t largest) {
    const std::int16_t typed = scene::RoundToInt16(scene::LeadingNumber(box.text()));
    const std::int16_t value = std::clamp<std::int16_t>(typed, 0, largest);
    if (value != typed) box.setText(scene::NumberToText(value));
    bar.setValue(value);
}

}  // namespace

void Form_Activate(Form1& f) {
    SetAngleFromText(f.ui.HScroll1, f.ui.Text1, 180);
    SetAngleFromText(f.ui.VScroll1, f.ui.Text2, 90);
    f.ui.Text6.setText("0");
    f.ui.HScroll5.setValue(0);
    RedrawClosedBox(f);
    f.scene.dragState = 1;
}

void Form_Resize(Form1& f) {
    f.ui.form.Repaint();
    Form_Load(f);
    Form_Activate(f);
    exercise::DrawRoute(f);
}

}  // namespace window
