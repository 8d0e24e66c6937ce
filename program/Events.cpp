/*
 * Turns events, named by the control that raised them, into calls on the window's handlers and on
 * the exercise shown. BindControls gathers the named controls into one Controls value. A click is
 * offered first to the menus and lesson buttons, then to a fixed table of form handlers, and last
 * to the exercise itself. The exercise is looked up from f.scene again after a handler has run,
 * because a menu item or a link may have replaced it. The lesson's step follows the handler,
 * except for the share address and the shortcuts, which go straight to theirs.
 */
#include "program/Events.h"

#include <functional>
#include <map>

#include "exercise/LengthPanel.h"
#include "form/ControlTable.h"
#include "lesson/Lesson.h"
#include "program/Share.h"
#include "program/Solids.h"
#include "program/TaskLinks.h"
#include "window/Figure.h"

namespace window {

namespace {

using Handler = std::function<void(Form1&)>;

// The figure's buttons, 共有 and the length panel's check box, the same for
// every exercise.
const std::map<std::string, Handler>& FormClickHandlers() {
    // Built on the first call and shared by later ones, so the reference returned stays valid.
    static const std::map<std::string, Handler> handlers{
        {"copyFigureButton", copyFigureButton_Click},
        {"saveFigureButton", saveFigureButton_Click},
        {"panelCheckBox", exercise::panelCheckBox_Click},
        {"shareButton", shareButton_Click},
    };
    return handlers;
}

// The cast to a reference throws std::bad_cast when the control of that name has another type, so
// a mismatch with the control table shows while binding.
template <typename T>
T& Find(const ControlFinder& find, const std::string& name) {
    return dynamic_cast<T&>(find(name));
}

// Elements are found by names with their index in brackets: "Option1" gives "Option1(0)",
// "Option1(1)" and "Option1(2)", with 0 as the lowest index.
template <typename T>
toolkit::ControlArray<T> ThreeOf(const ControlFinder& find, const std::string& name) {
    return toolkit::ControlArray<T>(0, {&Find<T>(find, name + "(0)"), &Find<T>(find, name + "(1)"),
                                        &Find<T>(find, name + "(2)")});
}

template <typename T>
toolkit::ControlArray<T> FourOf(const ControlFinder& find, const std::string& name) {
    return toolkit::ControlArray<T>(0,
                                    {&Find<T>(find, name + "(0)"), &Find<T>(find, name + "(1)"),
                                     &Find<T>(find, name + "(2)"), &Find<T>(find, name + "(3)")});
}

}  // namespace

Controls BindControls(toolkit::Form& form, const ControlFinder& find) {
    using namespace toolkit;
    // The entries are matched by position with what Controls expects. Two neighbours of the same
    // type, such as Text1 and Text2, could be swapped and still compile, each then bound to the
    // wrong control. Picture1 is an array that starts at 1 and holds one element.
    return Controls{form,
                    Find<Label>(find, "w"),
                    Find<Label>(find, "Label2"),
                    Find<Label>(find, "Label3"),
                    Find<Label>(find, "Label4"),
                    Find<TextBox>(find, "Text1"),
                    Find<TextBox>(find, "Text2"),
                    Find<ScrollBar>(find, "HScroll1"),
                    Find<ScrollBar>(find, "VScroll1"),
                    ControlArray<PictureBox>(1, {&Find<PictureBox>(find, "Picture1(1)")}),
                    Find<CommandButton>(find, "Command3"),
                    FourOf<Label>(find, "Label6"),
                    FourOf<TextBox>(find, "Text3"),
                    Find<CommandButton>(find, "Command1"),
                    Find<CommandButton>(find, "Command2"),
                    Find<CommandButton>(find, "Command4"),
                    Find<CommandButton>(find, "Command5"),
                    Find<CommandButton>(find, "Command6"),
                    Find<CommandButton>(find, "Command7"),
                    Find<CommandButton>(find, "Command8"),
                    Find<CommandButton>(find, "Command9"),
                    ThreeOf<OptionButton>(find, "Option1"),
                    Find<ListBox>(find, "routeList"),
                    ThreeOf<Label>(find, "Label5"),
                    Find<TextBox>(find, "Text6"),
                    Find<ScrollBar>(find, "HScroll5"),
                    Find<CheckBox>(find, "panelCheckBox"),
                    Find<PictureBox>(find, "lengthPanel"),
                    Find<PictureBox>(find, "lengthGraph"),
                    Find<CommandButton>(find, "copyFigureButton"),
                    Find<CommandButton>(find, "saveFigureButton"),
                    Find<CommandButton>(find, "fourthUpButton"),
                    Find<CommandButton>(find, "fourthDownButton"),
                    Find<CommandButton>(find, "shareButton"),
                    Find<Label>(find, "predictionLabel"),
                    Find<TextBox>(find, "predictionBox"),
                    Find<CommandButton>(find, "checkButton"),
                    Find<CommandButton>(find, "cardButton")};
}

namespace {

// The menus and the lesson's buttons serve every exercise.
bool RaiseLessonClick(Form1& f, const std::string& control) {
    // The position of the item in the menu is the index handed on: the item at position 2 makes
    // mnuSolid_Click set f.scene.solid to 2.
    for (int i = 0; i < static_cast<int>(SolidMenu().items.size()); ++i) {
        if (control != SolidMenu().items[static_cast<std::size_t>(i)].name) continue;
        mnuSolid_Click(f, i);
        // Looked up after the click, so the step goes to the exercise just chosen and not to the
        // one left.
        ShownExercise(f.scene).afterEvent(f);
        return true;
    }
    for (const MenuItem& classic : ClassicsMenu().items) {
        if (control != classic.name) continue;
        // RaiseTaskLink runs the exercise's afterEvent and the lesson's step itself, so neither is
        // repeated here; RaiseClick still adds its own lesson step on return.
        RaiseTaskLink(f, classic.linkName);
        return true;
    }
    for (int i = 0; i < static_cast<int>(LessonMenu().items.size()); ++i) {
        if (control != LessonMenu().items[static_cast<std::size_t>(i)].name) continue;
        // Kept from before the click, so that the window is laid out again only when the item
        // really switched the face.
        const bool udFace = f.scene.udFont;
        lesson::mnuLesson_Click(f, ShownExercise(f.scene), i);
        if (f.scene.udFont != udFace) RaiseResize(f);
        ShownExercise(f.scene).afterEvent(f);
        return true;
    }
    if (control == "checkButton" || control == "cardButton") {
        if (control == "checkButton") {
            lesson::checkButton_Click(f, ShownExercise(f.scene));
        } else {
            lesson::cardButton_Click(f, ShownExercise(f.scene));
        }
        ShownExercise(f.scene).afterEvent(f);
        return true;
    }
    // False means that no menu item or lesson button has this name, and lets ClickOnShown go on
    // searching.
    return false;
}

// The order decides who gets a name: a name known to the lesson's menus never reaches the table,
// and one in the table never reaches the exercise.
bool ClickOnShown(Form1& f, const std::string& control) {
    if (RaiseLessonClick(f, control)) return true;
    const solids::MenuExercise& shown = ShownExercise(f.scene);
    const auto handler = FormClickHandlers().find(control);
    // The exercise answers for its own controls, and its result tells the caller whether the name
    // was known at all.
    if (handler == FormClickHandlers().end()) return shown.raiseClick(f, control);
    handler->second(f);
    shown.afterEvent(f);
    return true;
}

void MouseOnShown(Form1& f, MouseAction action, int button, int shift, float x, float y) {
    const solids::MenuExercise& shown = ShownExercise(f.scene);
    // On the box's map only a press does something: it sets the box.
    if (f.scene.mapShown) {
        // Moves and releases are dropped here, so they don't reach the exercise's raiseMouse while
        // the map is up.
        if (action != MouseAction::Down) return;
        lesson::MapMouseDown(f, x, y);
        shown.afterEvent(f);
        return;
    }
    shown.raiseMouse(f, action, button, shift, x, y);
}

}  // namespace

// Every event ends with the lesson's step, whichever exercise took it.
bool RaiseClick(Form1& f, const std::string& control) {
    // The result is kept so that the lesson's step runs even for a name nobody took.
    const bool raised = ClickOnShown(f, control);
    lesson::AfterEvent(f, ShownExercise(f.scene));
    return raised;
}

void RaiseChange(Form1& f, const std::string& control) {
    ShownExercise(f.scene).raiseChange(f, control);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseResize(Form1& f) {
    ShownExercise(f.scene).raiseResize(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseMouse(Form1& f, MouseAction action, int button, int shift, float x, float y) {
    MouseOnShown(f, action, button, shift, x, y);
    // A move gets a step of its own, AfterMove; the other mouse actions count as full events.
    if (action == MouseAction::Move) {
        lesson::AfterMove(f, ShownExercise(f.scene));
    } else {
        lesson::AfterEvent(f, ShownExercise(f.scene));
    }
}

void RaiseKey(Form1& f, int key, int shift) {
    ShownExercise(f.scene).raiseKey(f, key, shift);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseTaskLink(Form1& f, const std::string& text) {
    // Cut at the first "#": "page#a" gives "a", "page#" gives an empty text, and "a" without a "#"
    // is read whole. The view points into text, which outlives the call.
    const std::size_t hash = text.find('#');
    OpenTaskLink(f, hash == std::string::npos ? std::string_view(text)
                                              : std::string_view(text).substr(hash + 1));
    ShownExercise(f.scene).afterEvent(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseShareSite(Form1& f, const std::string& typed) {
    ShareSite_Change(f, typed);
}

void RaiseRememberedSwitches(Form1& f, const std::vector<std::string>& on) {
    const bool udFace = f.scene.udFont;
    // The names are taken up one by one, and the layout, afterEvent and the lesson's step follow
    // once for the whole list.
    for (const std::string& name : on) lesson::TakeUpRemembered(f, ShownExercise(f.scene), name);
    if (f.scene.udFont != udFace) RaiseResize(f);
    ShownExercise(f.scene).afterEvent(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

// Calls the same handlers as the two figure buttons, but without the afterEvent that a click on
// them is followed by.
void RaiseShortcut(Form1& f, Shortcut shortcut) {
    switch (shortcut) {
        case Shortcut::CopyFigure:
            copyFigureButton_Click(f);
            break;
        case Shortcut::SaveFigure:
            saveFigureButton_Click(f);
            break;
    }
}

}  // namespace window
