// The menu 「授業」 and what a lesson adds to every exercise: predict first
// and then check, the box's map of which route is shortest, readings over
// the kanji, the universal-design face, and the card of the pupil's work.
#pragma once

#include <string>

namespace window {
struct Form1;
}
namespace solids {
class MenuExercise;
}

namespace lesson {

// Each routine that draws or checks is handed the exercise shown.

// The menu's item `index`: 0 予想してから、たしかめる, 1 the map, 2 ふりがな,
// 3 UDフォント, each turned on or off.
void mnuLesson_Click(window::Form1& f, const solids::MenuExercise& shown, int index);

// Each switch set as a task's link or the page's memory asks.
void SetPredictFirst(window::Form1& f, const solids::MenuExercise& shown, bool on);
// A task's lock on predicting first: while it holds, the menu's item says
// that the task sets it, and the pupil cannot turn it off.
void LockPredictFirst(window::Form1& f, bool locked);
void SetMapShown(window::Form1& f, const solids::MenuExercise& shown, bool on);
void SetRuby(window::Form1& f, const solids::MenuExercise& shown, bool on);
// The UD face changes the room the words take: the window lays out its
// controls again after it.
void SetUdFace(window::Form1& f, bool on);

// A press on the canvas while the box's map is shown: the box set to the
// lengths under it, nothing off the map.
void MapMouseDown(window::Form1& f, float x, float y);

// A switch the page remembered on, by its menu item's name: ふりがな and the
// UD face are turned on; the others belong to a task and are left.
void TakeUpRemembered(window::Form1& f, const solids::MenuExercise& shown, const std::string& item);

// たしかめる: the pupil's prediction read and kept, the answer opened, the
// net shown with its right triangle and the working.
void checkButton_Click(window::Form1& f, const solids::MenuExercise& shown);

// カードにする: the task, the picture, the lengths, the prediction and the
// result as one PNG.
void cardButton_Click(window::Form1& f, const solids::MenuExercise& shown);

// After every event: the answer kept hidden while a prediction is awaited,
// and the map or the check drawn onto each new picture.
void AfterEvent(window::Form1& f, const solids::MenuExercise& shown);

// After a move of the pointer, which can only have drawn a new picture: the
// map or the check drawn onto it.
void AfterMove(window::Form1& f, const solids::MenuExercise& shown);

}  // namespace lesson
