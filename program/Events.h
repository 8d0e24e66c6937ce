// The window's events by the names of the controls that raise them: what a
// front end calls, so that every front end runs the same handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "form/Form1.h"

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

// The window's size changed, or it was first shown.
void RaiseResize(Form1& f);

// A mouse event of the canvas Picture1(1), at user coordinates.
void RaiseMouse(Form1& f, MouseAction action, int button, int shift, float x, float y);

// A key pressed while the canvas Picture1(1) has the keyboard focus, as a key
// code (kKeyLeft...) with the shift state (1 shift, 2 control, 4 alt).
void RaiseKey(Form1& f, int key, int shift);

// A task's link: the program's argument, or the page's address after "#".
// A whole address is read from its "#" on.
void RaiseTaskLink(Form1& f, const std::string& text);

// The class's site's address, typed into the 共有 sheet.
void RaiseShareSite(Form1& f, const std::string& typed);

// The menu 「授業」's switches that the page remembered on, by their items'
// names; only the pupil's reading aids, ふりがな and the UD face, are taken
// up again, as the task's own switches come with its link.
void RaiseRememberedSwitches(Form1& f, const std::vector<std::string>& on);

// The window's own keys, Ctrl+C and Ctrl+S, wherever the focus is that does
// not take them itself.
enum class Shortcut { CopyFigure, SaveFigure };
void RaiseShortcut(Form1& f, Shortcut shortcut);

}  // namespace window
