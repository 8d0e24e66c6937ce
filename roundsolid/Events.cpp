/*
 * Looks up the handler for a control by its name and runs it on the form and the current solid.
 * Clicks and changes have a table each, while the mouse, the keys and a resize go straight to
 * their functions. Whichever way an event comes in, AfterEvent follows the handler, so the length
 * panel and the spoken description match the new state.
 */
#include "roundsolid/Events.h"

#include <functional>
#include <map>

#include "exercise/LengthPanel.h"
#include "roundsolid/Exercise.h"
#include "window/Figure.h"
#include "window/Form1.h"
#include "window/Layout.h"

namespace roundsolid {

namespace {

using Handler = std::function<void(window::Form1&, const RoundSolid&)>;

// The box and direction are captured by value, so one function serves six buttons: Command6 gets
// box 1 and direction -1, a step down in the second dimension.
Handler Step(int box, int direction) {
    return [box, direction](window::Form1& f, const RoundSolid& solid) {
        StepDimension(f, solid, box, direction);
    };
}

// Built on the first call and kept from then on, so the iterators that RaiseClick compares belong
// to the same map.
const std::map<std::string, Handler>& ClickHandlers() {
    static const std::map<std::string, Handler> handlers{
        {"Command2", Step(0, +1)},
        {"Command4", Step(0, -1)},
        {"Command5", Step(1, +1)},
        {"Command6", Step(1, -1)},
        {"Command7", Step(2, +1)},
        {"Command8", Step(2, -1)},
        {"Command3", Command3_Click},
        {"Command9", Command9_Click},
        {"Command10", [](window::Form1& f, const RoundSolid&) { window::Command10_Click(f); }},
        {"Command11", [](window::Form1& f, const RoundSolid&) { window::Command11_Click(f); }},
        {"Check1", [](window::Form1& f, const RoundSolid&) { exercise::Check1_Click(f); }},
    };
    return handlers;
}

const std::map<std::string, Handler>& ChangeHandlers() {
    static const std::map<std::string, Handler> handlers{
        {"HScroll1", HScroll1_Change},
        {"VScroll1", VScroll1_Change},
        {"HScroll5", HScroll5_Change},
    };
    return handlers;
}

}  // namespace

// Must run after the handler, because both calls read the scene and the controls as the handler
// left them.
void AfterEvent(window::Form1& f, const RoundSolid& solid) {
    UpdateLengthPanel(f, solid);
    DescribePicture(f, solid);
}

bool RaiseClick(window::Form1& f, const RoundSolid& solid, const std::string& control) {
    const auto handler = ClickHandlers().find(control);
    // An unknown name changes nothing, and false lets the caller know that the click was not
    // handled here.
    if (handler == ClickHandlers().end()) return false;
    handler->second(f, solid);
    AfterEvent(f, solid);
    return true;
}

void RaiseChange(window::Form1& f, const RoundSolid& solid, const std::string& control) {
    const auto handler = ChangeHandlers().find(control);
    if (handler == ChangeHandlers().end()) return;
    handler->second(f, solid);
    AfterEvent(f, solid);
}

// The places of the controls as for the box, and the picture as it was.
void RaiseResize(window::Form1& f, const RoundSolid& solid) {
    f.ui.form.Repaint();
    window::Form_Load(f);
    Redraw(f, solid);
    AfterEvent(f, solid);
}

// Down and Up just set the drag state, so they need neither the solid nor the place. The
// description is rebuilt even for a move that drags nothing.
void RaiseMouse(window::Form1& f, const RoundSolid& solid, window::MouseAction action, float x,
                float y) {
    switch (action) {
        case window::MouseAction::Down:
            Picture1_MouseDown(f);
            break;
        case window::MouseAction::Move:
            Picture1_MouseMove(f, solid, x, y);
            break;
        case window::MouseAction::Up:
            Picture1_MouseUp(f);
            break;
    }
    AfterEvent(f, solid);
}

void RaiseKey(window::Form1& f, const RoundSolid& solid, int key, int shift) {
    Picture1_KeyDown(f, solid, key, shift);
    AfterEvent(f, solid);
}

}  // namespace roundsolid
