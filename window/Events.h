// The window's events by the names of the controls that raise them: what a
// front end calls, so that every front end runs the same handlers.
#pragma once

#include <functional>
#include <string>

#include "window/Form1.h"

namespace window {

// The controls of the window, found by their names among those a front end
// created from the control table.
using ControlFinder = std::function<toolkit::Control&(const std::string& name)>;
Controls BindControls(toolkit::Form& form, const ControlFinder& find);

// The Click of a button, an option button or a Label5 label; false when the
// control raises none.
bool RaiseClick(Form1& f, const std::string& control);

// The Change of a scroll bar whose value has changed.
void RaiseChange(Form1& f, const std::string& control);

enum class MouseAction { Down, Move, Up };

// A mouse event of the canvas Picture1(1), at user coordinates.
void RaiseMouse(Form1& f, MouseAction action, int button, int shift, float x, float y);

}  // namespace window
