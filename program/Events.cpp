#include "program/Events.h"

#include <map>

#include "exercise/Drag.h"
#include "exercise/Keyboard.h"
#include "exercise/LengthPanel.h"
#include "exercise/PictureDescription.h"
#include "form/ControlTable.h"
#include "lesson/Lesson.h"
#include "net/Unfold.h"
#include "net/ViewSwitch.h"
#include "program/Share.h"
#include "program/SolidEvents.h"
#include "program/Solids.h"
#include "program/TaskLinks.h"
#include "window/EdgeChoice.h"
#include "window/EdgeLengths.h"
#include "window/Figure.h"
#include "window/InitialScreen.h"
#include "window/Startup.h"
#include "window/ViewAngles.h"

namespace window {

namespace {

using Handler = std::function<void(Form1&)>;

const std::map<std::string, Handler>& ClickHandlers() {
    static const std::map<std::string, Handler> handlers = [] {
        std::map<std::string, Handler> all{
            {"Command1", Command1_Click},      {"Command2", Command2_Click},
            {"Command3", Command3_Click},      {"Command4", Command4_Click},
            {"Command5", Command5_Click},      {"Command6", Command6_Click},
            {"Command7", Command7_Click},      {"Command8", Command8_Click},
            {"Command9", net::Command9_Click}, {"copyFigureButton", copyFigureButton_Click},
            {"saveFigureButton", saveFigureButton_Click},    {"panelCheckBox", exercise::panelCheckBox_Click},
            {"shareButton", shareButton_Click},
        };
        for (int i = 0; i <= 2; ++i) {
            const std::string index = std::to_string(i);
            all["Option1(" + index + ")"] = [i](Form1& f) { exercise::Option1_Click(f, i); };
            all["Label5(" + index + ")"] = [i](Form1& f) { exercise::Label5_Click(f, i); };
        }
        return all;
    }();
    return handlers;
}

const std::map<std::string, Handler>& ChangeHandlers() {
    static const std::map<std::string, Handler> handlers{
        {"HScroll1", HScroll1_Change},
        {"VScroll1", VScroll1_Change},
        {"HScroll5", net::HScroll5_Change},
    };
    return handlers;
}

// What follows the scene after any event: the length panel and the words
// that describe the picture.
void AfterEvent(Form1& f) {
    exercise::UpdateLengthPanel(f);
    exercise::DescribePicture(f);
}

// The same for whichever exercise an event left shown.
void AfterEventOnShown(Form1& f) {
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::AfterEvent(f, *shown);
    } else {
        AfterEvent(f);
    }
}

template <typename T>
T& Find(const ControlFinder& find, const std::string& name) {
    return dynamic_cast<T&>(find(name));
}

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
    for (int i = 0; i < static_cast<int>(SolidMenu().items.size()); ++i) {
        if (control != SolidMenu().items[static_cast<std::size_t>(i)].name) continue;
        mnuSolid_Click(f, i);
        AfterEventOnShown(f);
        return true;
    }
    for (int i = 0; i < static_cast<int>(LessonMenu().items.size()); ++i) {
        if (control != LessonMenu().items[static_cast<std::size_t>(i)].name) continue;
        const bool udFace = f.scene.udFont;
        lesson::mnuLesson_Click(f, ShownExercise(f.scene), i);
        if (f.scene.udFont != udFace) RaiseResize(f);
        AfterEventOnShown(f);
        return true;
    }
    if (control == "checkButton" || control == "cardButton") {
        if (control == "checkButton") {
            lesson::checkButton_Click(f, ShownExercise(f.scene));
        } else {
            lesson::cardButton_Click(f, ShownExercise(f.scene));
        }
        AfterEventOnShown(f);
        return true;
    }
    return false;
}

bool ClickOnShown(Form1& f, const std::string& control) {
    if (RaiseLessonClick(f, control)) return true;
    if (const solids::SolidExercise* shown = ShownExercise(f.scene))
        return solids::RaiseClick(f, *shown, control);
    const auto handler = ClickHandlers().find(control);
    if (handler == ClickHandlers().end()) return false;
    handler->second(f);
    AfterEvent(f);
    return true;
}

void ChangeOnShown(Form1& f, const std::string& control) {
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::RaiseChange(f, *shown, control);
        return;
    }
    const auto handler = ChangeHandlers().find(control);
    if (handler == ChangeHandlers().end()) return;
    handler->second(f);
    AfterEvent(f);
}

void ResizeShown(Form1& f) {
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::RaiseResize(f, *shown);
        return;
    }
    Form_Resize(f);
    AfterEvent(f);
}

void MouseOnShown(Form1& f, MouseAction action, int button, int shift, float x, float y) {
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::RaiseMouse(f, *shown, action, x, y);
        return;
    }
    // On the map only a press does something: it sets the box.
    if (f.scene.mapShown) {
        if (action != MouseAction::Down) return;
        lesson::MapMouseDown(f, x, y);
        AfterEvent(f);
        return;
    }
    switch (action) {
        case MouseAction::Down:
            exercise::Picture1_MouseDown(f, 1, button, shift, x, y);
            break;
        case MouseAction::Move:
            exercise::Picture1_MouseMove(f, 1, button, shift, x, y);
            break;
        case MouseAction::Up:
            exercise::Picture1_MouseUp(f, 1, button, shift, x, y);
            break;
    }
    AfterEvent(f);
}

void KeyOnShown(Form1& f, int key, int shift) {
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::RaiseKey(f, *shown, key, shift);
        return;
    }
    exercise::Picture1_KeyDown(f, 1, key, shift);
    AfterEvent(f);
}

}  // namespace

// Every event ends with the lesson's step, whichever exercise took it.
bool RaiseClick(Form1& f, const std::string& control) {
    const bool raised = ClickOnShown(f, control);
    lesson::AfterEvent(f, ShownExercise(f.scene));
    return raised;
}

void RaiseChange(Form1& f, const std::string& control) {
    ChangeOnShown(f, control);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseResize(Form1& f) {
    ResizeShown(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseMouse(Form1& f, MouseAction action, int button, int shift, float x, float y) {
    MouseOnShown(f, action, button, shift, x, y);
    if (action == MouseAction::Move) {
        lesson::AfterMove(f, ShownExercise(f.scene));
    } else {
        lesson::AfterEvent(f, ShownExercise(f.scene));
    }
}

void RaiseKey(Form1& f, int key, int shift) {
    KeyOnShown(f, key, shift);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseTaskLink(Form1& f, const std::string& text) {
    const std::size_t hash = text.find('#');
    OpenTaskLink(f, hash == std::string::npos ? std::string_view(text)
                                              : std::string_view(text).substr(hash + 1));
    AfterEventOnShown(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

void RaiseShareSite(Form1& f, const std::string& typed) {
    ShareSite_Change(f, typed);
}

void RaiseRememberedSwitches(Form1& f, const std::vector<std::string>& on) {
    const bool udFace = f.scene.udFont;
    for (const std::string& name : on) lesson::TakeUpRemembered(f, ShownExercise(f.scene), name);
    if (f.scene.udFont != udFace) RaiseResize(f);
    AfterEventOnShown(f);
    lesson::AfterEvent(f, ShownExercise(f.scene));
}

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
