/*
 * Carries a task between its link form and the window. Opening starts the link's exercise afresh,
 * then applies the parts in an order where later ones rest on earlier ones: dimensions before
 * points, a route before its opening angle and crossings. A part that doesn't fit is skipped and
 * collected with its reason, and one notice at the end names them together. CurrentTask goes the
 * other way and reads the scene and the controls into a TaskState.
 */
#include "program/TaskLinks.h"

#include <cmath>

#include "exercise/Keyboard.h"
#include "exercise/LengthPanel.h"
#include "exercise/Route.h"
#include "exercise/StringLength.h"
#include "form/ControlTable.h"
#include "form/Form1.h"
#include "lesson/Lesson.h"
#include "program/Events.h"
#include "program/Solids.h"
#include "scene/Conversions.h"
#include "solids/Exercise.h"
#include "window/EdgeChoice.h"
#include "window/EdgeLengths.h"
#include "window/InitialScreen.h"

namespace window {

namespace {

// Gives the menu position, which is also the number kept in scene.solid, or -1 for a name the menu
// doesn't have.
int ExerciseIndex(const std::string& name) {
    const std::span<const MenuItem> items = SolidMenu().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (name == items[i].linkName) return static_cast<int>(i);
    return -1;
}

// The exercise at its start, whether it was shown or not.
void StartExercise(Form1& f, int index) {
    // mnuSolid_Click returns at once for the exercise already shown, so that one needs restart to
    // lose its earlier state.
    if (index != f.scene.solid) {
        mnuSolid_Click(f, index);
    } else {
        ShownExercise(f.scene).restart(f);
    }
}

// A part left out, with why, as the notice names it.
std::string LeftOut(const char* part, std::string reason) {
    // The full stop is several bytes long in UTF-8, so its whole size is cut; it would otherwise
    // stand just before the closing bracket.
    if (reason.ends_with("。")) reason.resize(reason.size() - std::string_view("。").size());
    return std::string(part) + "（" + reason + "）";
}

// Puts the mark between parts only: "寸法" and "視点" give "寸法、視点", and an empty list gives an empty
// text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += "、";
        joined += part;
    }
    return joined;
}

}  // namespace

void OpenTaskLink(Form1& f, std::string_view text) {
    tasklink::ReadTask read = tasklink::ReadTaskLink(text);
    const tasklink::TaskState& task = read.state;
    // Parts that the reader itself set aside are already in this list, so they come first in the
    // notice.
    std::vector<std::string>& ignored = read.ignored;
    int index = ExerciseIndex(task.exercise);
    if (index < 0) {
        std::string named = "立体「";
        named += task.exercise;
        named += "」";
        ignored.push_back(LeftOut(named.c_str(), "この教材にない立体です"));
        // An unknown solid opens the menu's first item, and the rest of the link is still tried on
        // it.
        index = 0;
    }
    StartExercise(f, index);
    const solids::MenuExercise& shown = ShownExercise(f.scene);
    // Predicting first before the choice, which it offers in another order.
    if (task.predictFirst != f.scene.predictFirst)
        lesson::SetPredictFirst(f, shown, task.predictFirst);
    // The lock holds predicting first on, and only with it.
    if (task.lockPredictFirst && !task.predictFirst)
        ignored.push_back("「lock=on」（panel=after といっしょに使います）");
    // Called for a link without a lock too, so a lock left from an earlier task is lifted.
    lesson::LockPredictFirst(f, task.lockPredictFirst && task.predictFirst);

    // The link counts choices from 1 and 0 means none, while takeChoice counts from 0: choice 2 is
    // passed on as 1. It runs at one of two places below, depending on choiceNamesDimensions.
    const auto takeChoice = [&] {
        if (task.choice > 0 && !shown.takeChoice(f, task.choice - 1))
            ignored.push_back(LeftOut("選ぶもの", "この問題にはその番号のボタンがありません"));
    };
    // Here the choice says what the dimensions mean, so it has to be set before they are read.
    if (shown.choiceNamesDimensions()) takeChoice();
    if (!task.dimensions.empty()) {
        const std::string refusal = shown.takeDimensions(f, task.dimensions);
        if (!refusal.empty()) ignored.push_back(LeftOut("寸法", refusal));
    }
    if (task.from || task.to) {
        const std::optional<std::array<scene::SpacePoint, 2>> now = shown.points(f);
        const auto point = [](const std::optional<std::vector<double>>& given,
                              scene::SpacePoint otherwise) {
            // A link may give one point only; the other then stays where the exercise has it now,
            // after any new dimensions.
            return given ? scene::SpacePoint{(*given)[0], (*given)[1], (*given)[2]} : otherwise;
        };
        if (!now)
            ignored.push_back(LeftOut("2点の位置", "この問題には動かす2点がありません"));
        else if (!shown.takePoints(f, point(task.from, (*now)[0]), point(task.to, (*now)[1])))
            ignored.push_back(LeftOut("2点の位置", "点が立体の表面にありません"));
    }
    // Other choices, such as a route between the two points, rest on the
    // dimensions and the points.
    if (!shown.choiceNamesDimensions()) takeChoice();
    if (!task.route.empty()) {
        const std::string refusal = shown.takeRoute(f, task.route);
        if (!refusal.empty()) ignored.push_back(LeftOut("道", refusal));
    }
    if (task.theta && task.phi) {
        // Both angles have to be in range, or neither is set. The check also comes before the
        // narrowing to 16 bits.
        if (*task.theta >= 0 && *task.theta <= 180 && *task.phi >= 0 && *task.phi <= 90) {
            f.ui.HScroll1.setValue(static_cast<std::int16_t>(*task.theta));
            f.ui.VScroll1.setValue(static_cast<std::int16_t>(*task.phi));
        } else {
            ignored.push_back(LeftOut("視点", "θは0から180まで、φは0から90までです"));
        }
    }
    if (task.unfold != 0) {
        // Tested only after the choice and the route, since picking an edge or a route is what
        // makes opening possible.
        if (!f.ui.HScroll5.visible()) {
            ignored.push_back(LeftOut("開く角度", "辺や道を選ぶと開けます"));
        } else if (task.unfold > 0 && task.unfold <= 90) {
            f.ui.HScroll5.setValue(static_cast<std::int16_t>(task.unfold));
        } else {
            ignored.push_back(LeftOut("開く角度", "0から90までです"));
        }
    }
    if (!task.crossings.empty()) {
        // Follows the route, because the number of crossings has to match the edges which the
        // current route passes.
        if (!shown.takeCrossings(f, task.crossings))
            ignored.push_back(LeftOut("辺を通る位置", "いまの道とは通る辺の数がちがいます"));
    }
    if (task.placeOfP) {
        const std::string refusal = shown.takePlaceOfP(f, *task.placeOfP);
        if (!refusal.empty()) ignored.push_back(LeftOut("点Pの位置", refusal));
    }
    if (task.panel) {
        // The handler is called explicitly after the box is ticked, so the panel follows the box.
        f.ui.panelCheckBox.turnOn();
        exercise::panelCheckBox_Click(f);
    }
    if (task.map != f.scene.mapShown) {
        if (shown.hasMap()) {
            lesson::SetMapShown(f, shown, task.map);
        } else {
            ignored.push_back(LeftOut("地図", "直方体の問題で使えます"));
        }
    }
    // A pupil's own reading aids are switched on by a link, never off.
    if (task.ruby && !f.scene.ruby) lesson::SetRuby(f, shown, true);
    if (task.udFace && !f.scene.udFont) {
        lesson::SetUdFace(f, true);
        // The other face needs a new layout; RaiseResize also runs the lesson's step.
        RaiseResize(f);
    }
    if (!ignored.empty())
        f.ui.form.Notify(std::string("リンクの次のところは使えないので,使わずに開きました: ") +=
                         Joined(ignored));
}

tasklink::TaskState CurrentTask(const Form1& f) {
    tasklink::TaskState task;
    const int index = f.scene.solid;
    task.exercise = SolidMenu().items[static_cast<std::size_t>(index)].linkName;
    // The exercise writes its own parts first; the shared fields set below would replace whatever
    // it put in them.
    ShownExercise(f.scene).writeTask(f, task);
    task.theta = f.ui.HScroll1.value();
    task.phi = f.ui.VScroll1.value();
    task.unfold = f.ui.HScroll5.value();
    // While predicting first is on, the panel is written as off even if its box is ticked.
    task.panel = f.ui.panelCheckBox.value() && !f.scene.predictFirst;
    task.predictFirst = f.scene.predictFirst;
    task.lockPredictFirst = f.scene.predictFirstLocked;
    task.map = f.scene.mapShown;
    task.ruby = f.scene.ruby;
    task.udFace = f.scene.udFont;
    return task;
}

}  // namespace window
