// The canvas's figure for worksheets: the button "図をコピー" and Ctrl+C copy
// it, the button "図を保存" and Ctrl+S save it, as PNG and as SVG.
#pragma once

namespace window {

struct Form1;

void copyFigureButton_Click(Form1& f);
void saveFigureButton_Click(Form1& f);

}  // namespace window
