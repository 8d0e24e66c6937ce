#include "window/Figure.h"

#include "toolkit/SvgFigure.h"
#include "window/Form1.h"

namespace window {

void Command10_Click(Form1& f) {
    f.ui.form.CopyFigure(toolkit::SvgFigure(f.ui.Picture1(1)));
}

void Command11_Click(Form1& f) {
    f.ui.form.SaveFigure(toolkit::SvgFigure(f.ui.Picture1(1)));
}

}  // namespace window
