/*
 * Routes window events to the handlers of the exercise shown. Clicks and changes are looked up by
 * control name in two tables, while resize, mouse and key events call their handlers directly.
 * Whatever was handled ends in AfterEvent, so the length panel and the picture's description
 * follow the new state.
 */
#include "solids/Events.h"

#include <functional>
#include <map>

#include "form/Form1.h"
#include "solids/Exercise.h"
#include "window/Layout.h"

namespace solids {

namespace {

using Handler = std::function<void(window::Form1&, const SolidExercise&)>;

// box and direction are captured by value because the handler stays in a static table after this
// call; the exercise arrives with each click, so one table serves them all.
Handler Step(int box, int direction) {
    return [box, direction](window::Form1& f, const SolidExercise& shown) {
        StepDimension(f, shown, box, direction);
    };
}

Handler Choice(int index) {
    return
        [index](window::Form1& f, const SolidExercise& shown) { Option1_Click(f, shown, index); };
}

// Built on the first call and then kept. A step for a box the exercise lacks is ignored by
// StepDimension.
const std::map<std::string, Handler>& ClickHandlers() {
    static const std::map<std::string, Handler> handlers{
        {"Option1(0)", Choice(0)},         {"Option1(1)", Choice(1)},
        {"Option1(2)", Choice(2)},         {"Command2", Step(0, +1)},
        {"Command4", Step(0, -1)},         {"Command5", Step(1, +1)},
        {"Command6", Step(1, -1)},         {"Command7", Step(2, +1)},
        {"Command8", Step(2, -1)},         {"fourthUpButton", Step(3, +1)},
        {"fourthDownButton", Step(3, -1)}, {"routeList", routeList_Click},
        {"Command3", Command3_Click},      {"Command9", Command9_Click},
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

void AfterEvent(window::Form1& f, const SolidExercise& shown) {
    UpdateLengthPanel(f, shown);
    DescribePicture(f, shown);
}

bool RaiseClick(window::Form1& f, const SolidExercise& shown, const std::string& control) {
    const auto handler = ClickHandlers().find(control);
    // An unknown name returns before AfterEvent, leaving the panel and description as they were.
    if (handler == ClickHandlers().end()) return false;
    handler->second(f, shown);
    AfterEvent(f, shown);
    return true;
}

void RaiseChange(window::Form1& f, const SolidExercise& shown, const std::string& control) {
    const auto handler = ChangeHandlers().find(control);
    if (handler == ChangeHandlers().end()) return;
    handler->second(f, shown);
    AfterEvent(f, shown);
}

// The places of the controls as for the box, and the picture as it was.
void RaiseResize(window::Form1& f, const SolidExercise& shown) {
    f.ui.form.Repaint();
    // Form_Load sets the places afresh, so the exercise's own placing must follow it, and the
    // picture is drawn once the layout is settled.
    window::Form_Load(f);
    PlaceDimensionBoxes(f, shown);
    PlaceRouteList(f, shown);
    Redraw(f, shown);
    AfterEvent(f, shown);
}

// Down sets dragState to 2 and Up sets it to 1; a Move in any other state than 2 changes nothing,
// though AfterEvent still runs.
void RaiseMouse(window::Form1& f, const SolidExercise& shown, window::MouseAction action, float x,
                float y) {
    switch (action) {
        case window::MouseAction::Down:
            Picture1_MouseDown(f, shown, x, y);
            break;
        case window::MouseAction::Move:
            Picture1_MouseMove(f, shown, x, y);
            break;
        case window::MouseAction::Up:
            Picture1_MouseUp(f);
            break;
    }
    AfterEvent(f, shown);
}

// Bit 0 of shift selects the finer step, 0.01 instead of 0.05; keys that Picture1_KeyDown does not
// list leave the point alone.
void RaiseKey(window::Form1& f, const SolidExercise& shown, int key, int shift) {
    Picture1_KeyDown(f, shown, key, shift);
    AfterEvent(f, shown);
}

}  // namespace solids
