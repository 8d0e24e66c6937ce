#pragma once

namespace window {

struct Form1;

// The box rebuilt from the lengths at the default view, face closed and no
// edge chosen.
void Command1_Click(Form1& f);

// The edge-length buttons: plus 0.5 (the up buttons) or minus 0.5, refused at
// exactly 0.5 (the down buttons), for AE, EF and FG.
void Command2_Click(Form1& f);
void Command4_Click(Form1& f);
void Command5_Click(Form1& f);
void Command6_Click(Form1& f);
void Command7_Click(Form1& f);
void Command8_Click(Form1& f);

}  // namespace window
