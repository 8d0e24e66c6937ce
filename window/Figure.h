// The canvas's figure for worksheets: the button "図をコピー" and Ctrl+C copy
// it, Ctrl+S saves it, as PNG and as SVG.
#pragma once

namespace window {

struct Form1;

void Command10_Click(Form1& f);
void SaveFigure(Form1& f);

}  // namespace window
