// The window's events while an exercise beyond the box is shown, by the
// names of the controls that raise them, as the box's are.
#pragma once

#include <string>

#include "form/Form1.h"
#include "solids/SolidExercise.h"

namespace solids {

// False when the control raises no Click here.
bool RaiseClick(window::Form1& f, const SolidExercise& shown, const std::string& control);
void RaiseChange(window::Form1& f, const SolidExercise& shown, const std::string& control);
void RaiseResize(window::Form1& f, const SolidExercise& shown);
void RaiseMouse(window::Form1& f, const SolidExercise& shown, window::MouseAction action, float x,
                float y);
void RaiseKey(window::Form1& f, const SolidExercise& shown, int key, int shift);

// What follows the picture after any event: the length panel and the words
// that describe the picture.
void AfterEvent(window::Form1& f, const SolidExercise& shown);

}  // namespace solids
