// The handlers that the exercises beyond the box share: the same controls as
// the box's exercise, driven for the exercise that the menu 「立体」 shows.
#pragma once

#include "solids/SolidExercise.h"

namespace window {
struct Form1;
}

namespace solids {

// Puts the solid's words, dimension boxes and hints into the controls and
// opens it at its start.
void ShowExercise(window::Form1& f, const SolidExercise& shown);

// The dimension boxes where the exercise has more of them than the box:
// after every layout.
void PlaceDimensionBoxes(window::Form1& f, const SolidExercise& shown);
// The list of routes, where the choices are routes: after every layout.
void PlaceRouteList(window::Form1& f, const SolidExercise& shown);

// 初期画面に戻る: the solid's start, its view, its dimensions, the side
// closed and the length panel off.
void Command3_Click(window::Form1& f, const SolidExercise& shown);

// The whole picture as the scene and the controls now are, framed so that
// the closed solid and its net fit the canvas.
void Redraw(window::Form1& f, const SolidExercise& shown);

// The view bars and the unfold bar: the angle into its box, and the picture.
void HScroll1_Change(window::Form1& f, const SolidExercise& shown);
void VScroll1_Change(window::Form1& f, const SolidExercise& shown);
void HScroll5_Change(window::Form1& f, const SolidExercise& shown);

// ▲ (+1) or ▼ (-1) of a dimension box: a step from the value typed there,
// kept within the box's bounds; dimensions that make no solid are refused
// with the reason under the canvas.
void StepDimension(window::Form1& f, const SolidExercise& shown, int box, int direction);

// All the dimensions at once, as a task's link gives them. Where one is
// outside its box's bounds or they make no solid, nothing changes and the
// reason comes back in words for the pupil; empty once they are set.
std::string SetDimensions(window::Form1& f, const SolidExercise& shown,
                          const std::vector<double>& values);

// The string's two ends, as a task's link gives them; false, and nothing
// changed, where the exercise has none or they are off its surface.
bool SetEnds(window::Form1& f, const SolidExercise& shown, scene::SpacePoint start,
             scene::SpacePoint end);

// The glide onto the net and back, as on the box: first the side opened
// fully, then the view turned a degree at a time.
void Command9_Click(window::Form1& f, const SolidExercise& shown);

// Dragging on the canvas and the keys, as the exercise takes them: ↑ ↓ ← →
// the way they point on the canvas by 1/20 (1/100 with Shift), Home and
// End.
void Picture1_MouseDown(window::Form1& f, const SolidExercise& shown, float x, float y);
void Picture1_MouseMove(window::Form1& f, const SolidExercise& shown, float x, float y);
void Picture1_MouseUp(window::Form1& f);
void Picture1_KeyDown(window::Form1& f, const SolidExercise& shown, int key, int shift);

// The option buttons with the exercise's choices as they now are, the one
// whose string is drawn ticked, the unused ones hidden; and the list of
// every route, where they are routes.
void ShowChoices(window::Form1& f, const SolidExercise& shown);

// An option button, where the exercise offers choices there, or a route
// beyond them from the list.
void Option1_Click(window::Form1& f, const SolidExercise& shown, int index);
// The route the pupil picked from the list.
void routeList_Click(window::Form1& f, const SolidExercise& shown);

// After every event: the length panel and its graph when shown, and the
// picture in words.
void UpdateLengthPanel(window::Form1& f, const SolidExercise& shown);
void DescribePicture(window::Form1& f, const SolidExercise& shown);

}  // namespace solids
