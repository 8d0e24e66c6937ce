// The handlers of an exercise on a round solid, shared by the cylinder and
// the cone: the same controls as the box's exercise, driven for the solid
// that the menu 「立体」 shows.
#pragma once

#include "roundsolid/RoundSolid.h"

namespace window {
struct Form1;
}

namespace roundsolid {

// Puts the solid's words, dimension boxes and hints into the controls and
// opens it at its start.
void ShowSolid(window::Form1& f, const RoundSolid& solid);

// 初期画面に戻る: the solid's start, its view, its dimensions, the side
// closed and the length panel off.
void Command3_Click(window::Form1& f, const RoundSolid& solid);

// The whole picture as the scene and the controls now are, framed so that
// the closed solid and its net fit the canvas.
void Redraw(window::Form1& f, const RoundSolid& solid);

// The view bars and the unfold bar: the angle into its box, and the picture.
void HScroll1_Change(window::Form1& f, const RoundSolid& solid);
void VScroll1_Change(window::Form1& f, const RoundSolid& solid);
void HScroll5_Change(window::Form1& f, const RoundSolid& solid);

// ▲ (+1) or ▼ (-1) of a dimension box: a step from the value typed there,
// kept within the box's bounds; dimensions that make no solid are refused
// with the reason under the canvas.
void StepDimension(window::Form1& f, const RoundSolid& solid, int box, int direction);

// The glide onto the net and back, as on the box: first the side opened
// fully, then the view turned a degree at a time.
void Command9_Click(window::Form1& f, const RoundSolid& solid);

// Dragging P along its line, and moving it with the keys: ↑ ↓ ← → the way
// they point on the canvas by 1/20 of the line (1/100 with Shift), Home and
// End to its ends.
void Picture1_MouseDown(window::Form1& f);
void Picture1_MouseMove(window::Form1& f, const RoundSolid& solid, float x, float y);
void Picture1_MouseUp(window::Form1& f);
void Picture1_KeyDown(window::Form1& f, const RoundSolid& solid, int key, int shift);

// After every event: the length panel and its graph when shown, and the
// picture in words.
void UpdateLengthPanel(window::Form1& f, const RoundSolid& solid);
void DescribePicture(window::Form1& f, const RoundSolid& solid);

}  // namespace roundsolid
