/*
 * Turns the main canvas into SVG text and hands it to the form to copy or save.
 */
#include "window/Figure.h"

#include "form/Form1.h"
#include "toolkit/SvgFigure.h"

namespace window {

void copyFigureButton_Click(Form1& f) {
    f.ui.form.CopyFigure(toolkit::SvgFigure(f.ui.Picture1(1)));
}

void saveFigureButton_Click(Form1& f) {
    f.ui.form.SaveFigure(toolkit::SvgFigure(f.ui.Picture1(1)));
}

}  // namespace window
