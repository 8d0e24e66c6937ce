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

int ExerciseIndex(const std::string& name) {
    const std::span<const MenuItem> items = SolidMenu().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (name == items[i].linkName) return static_cast<int>(i);
    return -1;
}

// The exercise at its start, whether it was shown or not.
void StartExercise(Form1& f, int index) {
    if (index != f.scene.solid) {
        mnuSolid_Click(f, index);
    } else if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::Command3_Click(f, *shown);
    } else {
        Command3_Click(f);
    }
}

// The box takes typed lengths when サイズ変更 applies them, as far as its
// boxes hold them.
std::string SetBoxLengths(Form1& f, const std::vector<double>& lengths) {
    constexpr double kLongest = 1e6;
    if (lengths.size() != 3) return "直方体の寸法はAE、EF、FGの3つの数です";
    for (const double length : lengths)
        if (!(std::fabs(length) <= kLongest)) return "辺の長さは-1000000から1000000までです";
    for (int i = 0; i <= 2; ++i)
        f.ui.Text3(i).setText(scene::NumberToText(lengths[static_cast<std::size_t>(i)]));
    Command1_Click(f);
    return "";
}

// A part left out, with why, as the notice names it.
std::string LeftOut(const char* part, std::string reason) {
    if (reason.ends_with("。")) reason.resize(reason.size() - std::string_view("。").size());
    return std::string(part) + "（" + reason + "）";
}

bool Choose(Form1& f, const solids::SolidExercise* shown, int choice) {
    const int index = choice - 1;
    if (shown == nullptr) {
        f.ui.Option1(index).turnOn();
        exercise::Option1_Click(f, index);
        return true;
    }
    if (shown->choices(f.scene)[static_cast<std::size_t>(index)].empty()) return false;
    f.ui.Option1(index).turnOn();
    solids::Option1_Click(f, *shown, index);
    return true;
}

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
    std::vector<std::string>& ignored = read.ignored;
    int index = ExerciseIndex(task.exercise);
    if (index < 0) {
        std::string named = "立体「";
        named += task.exercise;
        named += "」";
        ignored.push_back(LeftOut(named.c_str(), "この教材にない立体です"));
        index = 0;
    }
    StartExercise(f, index);
    const solids::SolidExercise* shown = ShownExercise(f.scene);
    // Predicting first before the choice, which it offers in another order.
    if (task.predictFirst != f.scene.predictFirst)
        lesson::SetPredictFirst(f, shown, task.predictFirst);
    // The lock holds predicting first on, and only with it.
    if (task.lockPredictFirst && !task.predictFirst)
        ignored.push_back("「lock=on」（panel=after といっしょに使います）");
    lesson::LockPredictFirst(f, task.lockPredictFirst && task.predictFirst);

    if (!task.dimensions.empty()) {
        const std::string refusal = shown ? solids::SetDimensions(f, *shown, task.dimensions)
                                          : SetBoxLengths(f, task.dimensions);
        if (!refusal.empty()) ignored.push_back(LeftOut("寸法", refusal));
    }
    if (task.from || task.to) {
        const std::optional<std::array<scene::SpacePoint, 2>> now =
            shown ? shown->ends(f.scene) : std::nullopt;
        const auto point = [](const std::optional<std::vector<double>>& given,
                              scene::SpacePoint otherwise) {
            return given ? scene::SpacePoint{(*given)[0], (*given)[1], (*given)[2]} : otherwise;
        };
        if (!now)
            ignored.push_back(LeftOut("2点の位置", "この問題には動かす2点がありません"));
        else if (!solids::SetEnds(f, *shown, point(task.from, (*now)[0]), point(task.to, (*now)[1])))
            ignored.push_back(LeftOut("2点の位置", "点が直方体の表面にありません"));
    }
    if (task.choice > 0 && !Choose(f, shown, task.choice))
        ignored.push_back(LeftOut("選ぶもの", "この問題にはその番号のボタンがありません"));
    if (task.theta && task.phi) {
        if (*task.theta >= 0 && *task.theta <= 180 && *task.phi >= 0 && *task.phi <= 90) {
            f.ui.HScroll1.setValue(static_cast<std::int16_t>(*task.theta));
            f.ui.VScroll1.setValue(static_cast<std::int16_t>(*task.phi));
        } else {
            ignored.push_back(LeftOut("視点", "θは0から180まで、φは0から90までです"));
        }
    }
    if (task.unfold != 0) {
        if (!f.ui.HScroll5.visible()) {
            ignored.push_back(LeftOut("開く角度", "辺や道を選ぶと開けます"));
        } else if (task.unfold > 0 && task.unfold <= 90) {
            f.ui.HScroll5.setValue(static_cast<std::int16_t>(task.unfold));
        } else {
            ignored.push_back(LeftOut("開く角度", "0から90までです"));
        }
    }
    if (!task.crossings.empty()) {
        if (shown && shown->putCrossings(f.scene, task.crossings)) {
            solids::Redraw(f, *shown);
        } else {
            ignored.push_back(LeftOut("辺を通る位置", "いまの道とは通る辺の数がちがいます"));
        }
    }
    if (task.placeOfP) {
        if (shown && shown->putP(f.scene, *task.placeOfP)) {
            solids::Redraw(f, *shown);
        } else if (!shown && exercise::ChosenEdge(f) != scene::Edge::None) {
            exercise::PlaceBendPoint(f, *task.placeOfP);
        } else {
            ignored.push_back(LeftOut("点Pの位置", shown ? "この問題には動かす点Pがありません"
                                                        : "先に辺を選ぶと動かせます"));
        }
    }
    if (task.panel) {
        f.ui.panelCheckBox.turnOn();
        exercise::panelCheckBox_Click(f);
    }
    if (task.map != f.scene.mapShown) {
        if (shown == nullptr) {
            lesson::SetMapShown(f, shown, task.map);
        } else {
            ignored.push_back(LeftOut("地図", "直方体の問題で使えます"));
        }
    }
    // A pupil's own reading aids are switched on by a link, never off.
    if (task.ruby && !f.scene.ruby) lesson::SetRuby(f, shown, true);
    if (task.udFace && !f.scene.udFont) {
        lesson::SetUdFace(f, true);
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
    const solids::SolidExercise* shown = ShownExercise(f.scene);
    if (shown == nullptr) {
        const exercise::BoxLengths box = exercise::DrawnBox(f.scene);
        task.dimensions = {box.AE, box.EF, box.FG};
        const scene::Edge edge = exercise::ChosenEdge(f);
        task.choice = static_cast<int>(edge);  // BF 1, BC 2, CD 3, none 0
        if (edge != scene::Edge::None)
            task.placeOfP = exercise::BendRatio(f.scene, exercise::DragEdgeOf(edge));
    } else {
        for (std::size_t i = 0; i < shown->dimensions().size(); ++i)
            task.dimensions.push_back(f.scene.solidDimensions[i]);
        if (!shown->choices(f.scene)[0].empty()) task.choice = f.scene.chosenOption + 1;
        task.placeOfP = shown->placeOfP(f.scene);
        if (const std::optional<std::array<scene::SpacePoint, 2>> ends = shown->ends(f.scene)) {
            task.from = std::vector<double>{(*ends)[0].x, (*ends)[0].y, (*ends)[0].z};
            task.to = std::vector<double>{(*ends)[1].x, (*ends)[1].y, (*ends)[1].z};
        }
        task.crossings = shown->crossings(f.scene);
    }
    task.theta = f.ui.HScroll1.value();
    task.phi = f.ui.VScroll1.value();
    task.unfold = f.ui.HScroll5.value();
    task.panel = f.ui.panelCheckBox.value() && !f.scene.predictFirst;
    task.predictFirst = f.scene.predictFirst;
    task.lockPredictFirst = f.scene.predictFirstLocked;
    task.map = f.scene.mapShown;
    task.ruby = f.scene.ruby;
    task.udFace = f.scene.udFont;
    return task;
}

}  // namespace window
