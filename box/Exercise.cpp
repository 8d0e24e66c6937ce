/*
 * Drives the box's exercise by handing events, choices and typed values on to the handlers in
 * window, net and exercise. Clicks and changes arrive as control names and are looked up in two
 * tables, while mouse, key and resize events go straight to their handlers. The raise methods end
 * in afterEvent once a handler has run, so the length panel and the picture's description follow
 * the new state. The exercise object has no fields of its own: what it reads and changes lives in
 * the form and its scene, so one constant instance is enough.
 */
#include "box/Exercise.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "exercise/Drag.h"
#include "exercise/Keyboard.h"
#include "exercise/LengthPanel.h"
#include "exercise/PictureDescription.h"
#include "exercise/Route.h"
#include "exercise/StringLength.h"
#include "form/ControlTable.h"
#include "net/Unfold.h"
#include "net/ViewSwitch.h"
#include "scene/Conversions.h"
#include "window/EdgeChoice.h"
#include "window/EdgeLengths.h"
#include "window/InitialScreen.h"
#include "window/Layout.h"
#include "window/Redraw.h"
#include "window/Startup.h"
#include "window/ViewAngles.h"

namespace box {

namespace {

using window::Form1;
using Handler = std::function<void(Form1&)>;

// Built on the first call and kept for the program's life, so the iterators and references that
// raiseClick uses stay valid. Names must match exactly, array index included: "Option1(2)" is
// found, "Option1" is not.
const std::map<std::string, Handler>& ClickHandlers() {
    using namespace window;
    static const std::map<std::string, Handler> handlers = [] {
        std::map<std::string, Handler> all{
            {"Command1", Command1_Click},      {"Command2", Command2_Click},
            {"Command3", Command3_Click},      {"Command4", Command4_Click},
            {"Command5", Command5_Click},      {"Command6", Command6_Click},
            {"Command7", Command7_Click},      {"Command8", Command8_Click},
            {"Command9", net::Command9_Click},
        };
        for (int i = 0; i <= 2; ++i) {
            const std::string index = std::to_string(i);
            // The index is captured by value because the handler outlives this loop; a reference
            // to i would dangle by the time of a click.
            all["Option1(" + index + ")"] = [i](Form1& f) { exercise::Option1_Click(f, i); };
            all["Label5(" + index + ")"] = [i](Form1& f) { exercise::Label5_Click(f, i); };
        }
        return all;
    }();
    return handlers;
}

const std::map<std::string, Handler>& ChangeHandlers() {
    static const std::map<std::string, Handler> handlers{
        {"HScroll1", window::HScroll1_Change},
        {"VScroll1", window::VScroll1_Change},
        {"HScroll5", net::HScroll5_Change},
    };
    return handlers;
}

// Takes visibility from the definition as well, so a label defined as hidden is hidden again.
// RestoreSpokenName differs here: it shows its control whatever the definition says.
void RestoreCaption(toolkit::Label& label, const std::string& name) {
    label.setCaption(window::DefinitionOf(name).caption);
    label.setVisible(window::DefinitionOf(name).shown);
}

void RestoreSpokenName(toolkit::Control& control, const std::string& name) {
    control.setSpokenName(window::DefinitionOf(name).accessibleName);
    control.setVisible(true);
}

// A control array's member by name: "Label5(0)".
std::string Indexed(const char* name, int index) {
    std::string indexed = name;
    indexed += '(';
    indexed += std::to_string(index);
    indexed += ')';
    return indexed;
}

// What another exercise changed, back as the window opens with the box.
void RestoreBoxControls(Form1& f) {
    window::Controls& ui = f.ui;
    RestoreCaption(ui.w, "w");
    for (int i = 0; i <= 2; ++i) {
        RestoreCaption(ui.Label5(i), Indexed("Label5", i));
        RestoreCaption(ui.Label6(i), Indexed("Label6", i));
        RestoreSpokenName(ui.Text3(i), Indexed("Text3", i));
        // Only the caption comes from the definition. The button is shown regardless, which
        // RestoreCaption would not guarantee.
        ui.Option1(i).setCaption(window::DefinitionOf(Indexed("Option1", i)).caption);
        ui.Option1(i).setVisible(true);
    }
    // Pointers, so that the loop below changes the form's own buttons and not copies.
    const std::pair<toolkit::CommandButton*, const char*> buttons[] = {
        {&ui.Command2, "Command2"}, {&ui.Command4, "Command4"}, {&ui.Command5, "Command5"},
        {&ui.Command6, "Command6"}, {&ui.Command7, "Command7"}, {&ui.Command8, "Command8"}};
    for (const auto& [button, name] : buttons) RestoreSpokenName(*button, name);
    // The fourth dimension box, which the box has no use for.
    ui.Label6(3).setVisible(false);
    ui.Text3(3).setVisible(false);
    ui.fourthUpButton.setVisible(false);
    ui.fourthDownButton.setVisible(false);
    // Its three edges are the whole choice.
    ui.routeList.setVisible(false);
    // Just the spoken name is put back; the picture's visibility is left alone.
    ui.Picture1(1).setSpokenName(window::DefinitionOf("Picture1(1)").accessibleName);
}

class BoxExercise final : public solids::MenuExercise {
  public:
    void show(Form1& f) const override {
        RestoreBoxControls(f);
        // The box's own scale of the canvas, which the round solids' framing left.
        window::Form_Load(f);
        // Runs last, after the controls and the scale are back, and is the same step that restart
        // takes alone.
        window::Command3_Click(f);
    }

    void restart(Form1& f) const override { window::Command3_Click(f); }

    // False tells the caller that the name has no handler here. In that case nothing has run,
    // afterEvent included.
    bool raiseClick(Form1& f, const std::string& control) const override {
        const auto handler = ClickHandlers().find(control);
        if (handler == ClickHandlers().end()) return false;
        handler->second(f);
        afterEvent(f);
        return true;
    }

    // Unlike raiseClick, this has no result, so a name without a handler is dropped silently.
    void raiseChange(Form1& f, const std::string& control) const override {
        const auto handler = ChangeHandlers().find(control);
        if (handler == ChangeHandlers().end()) return;
        handler->second(f);
        afterEvent(f);
    }

    void raiseResize(Form1& f) const override {
        window::Form_Resize(f);
        afterEvent(f);
    }

    void raiseMouse(Form1& f, window::MouseAction action, int button, int shift, float x,
                    float y) const override {
        // The handlers are given 1 as the picture's index, since the exercise is drawn in
        // Picture1(1).
        switch (action) {
            case window::MouseAction::Down:
                exercise::Picture1_MouseDown(f, 1, button, shift, x, y);
                break;
            case window::MouseAction::Move:
                exercise::Picture1_MouseMove(f, 1, button, shift, x, y);
                break;
            case window::MouseAction::Up:
                exercise::Picture1_MouseUp(f, 1, button, shift, x, y);
                break;
        }
        afterEvent(f);
    }

    void raiseKey(Form1& f, int key, int shift) const override {
        exercise::Picture1_KeyDown(f, 1, key, shift);
        afterEvent(f);
    }

    void afterEvent(Form1& f) const override {
        exercise::UpdateLengthPanel(f);
        exercise::DescribePicture(f);
    }

    // The box takes typed lengths when サイズ変更 applies them, as far as its
    // boxes hold them.
    std::string takeDimensions(Form1& f, const std::vector<double>& lengths) const override {
        // The result is a message to show, and an empty string means the lengths were taken. Both
        // checks come before the first setText, so a refused call leaves the text boxes as they
        // were.
        constexpr double kLongest = 1e6;
        if (lengths.size() != 3) return "直方体の寸法はAE、EF、FGの3つの数です";
        // Written as a negated comparison so that NaN is refused too, because any comparison with
        // NaN is false. The limits themselves pass: -1000000 is taken, 1000001 is not.
        for (const double length : lengths)
            if (!(std::fabs(length) <= kLongest)) return "辺の長さは-1000000から1000000までです";
        for (int i = 0; i <= 2; ++i)
            f.ui.Text3(i).setText(scene::NumberToText(lengths[static_cast<std::size_t>(i)]));
        // Called once all three boxes are filled, so the lengths are applied together and not one
        // at a time.
        window::Command1_Click(f);
        return "";
    }

    bool takeChoice(Form1& f, int index) const override {
        // The box has three option buttons, 0 to 2, so index 3 is turned down before Option1 is
        // touched.
        if (index > 2) return false;
        f.ui.Option1(index).turnOn();
        exercise::Option1_Click(f, index);
        return true;
    }

    // The string's ends are A and G, and it is taut but for its bend point.
    std::optional<std::array<scene::SpacePoint, 2>> points(const Form1&) const override {
        return std::nullopt;
    }
    // Both ends are fixed and one bend point is all that moves, so new ends or a list of crossings
    // are refused and the scene stays unchanged.
    bool takePoints(Form1&, scene::SpacePoint, scene::SpacePoint) const override { return false; }
    bool takeCrossings(Form1&, const std::vector<double>&) const override { return false; }

    std::string takePlaceOfP(Form1& f, double place) const override {
        // The place is measured along the chosen edge, so without an edge there is nothing to
        // place the point on, and the message asks for one first.
        if (exercise::ChosenEdge(f) == scene::Edge::None) return "先に辺を選ぶと動かせます";
        exercise::PlaceBendPoint(f, place);
        return "";
    }

    void writeTask(const Form1& f, tasklink::TaskState& task) const override {
        // Read from the scene, so lengths typed into the text boxes but not yet applied do not
        // appear in the task.
        const exercise::BoxLengths box = exercise::DrawnBox(f.scene);
        task.dimensions = {box.AE, box.EF, box.FG};
        const scene::Edge edge = exercise::ChosenEdge(f);
        // Counts from 1 with 0 for no edge, whereas takeChoice's index counts from 0; the two
        // numbers are not interchangeable.
        task.choice = static_cast<int>(edge);  // BF 1, BC 2, CD 3, none 0
        // With no edge chosen, placeOfP keeps whatever the caller's task already held.
        if (edge != scene::Edge::None)
            task.placeOfP = exercise::BendRatio(f.scene, exercise::DragEdgeOf(edge));
    }

    void redraw(Form1& f) const override { window::RedrawTurnedView(f); }

    std::optional<exercise::ShortestCheck> shortestCheck(const Form1& f) const override {
        const scene::Edge edge = exercise::ChosenEdge(f);
        // No edge means no route to work out, so callers must be ready for an empty result.
        if (edge == scene::Edge::None) return std::nullopt;
        return exercise::BoxCheck(f.scene, edge);
    }

    // The task asks for the shortest over any edge, not only the one chosen.
    double shortestOfTask(const Form1& f, const exercise::ShortestCheck&) const override {
        const exercise::BoxLengths box = exercise::DrawnBox(f.scene);
        // Edges that tie give the same length, so the first one will do. The list must not be
        // empty, since front() on an empty one is undefined.
        return exercise::ShortestOver(exercise::ShortestEdges(box).front(), box);
    }

    double stringLength(const Form1& f) const override {
        // The edge is passed on unchecked, so DrawnStringLength has to cope with Edge::None. The
        // length follows the string as drawn, not the shortest one.
        return exercise::DrawnStringLength(f.scene, exercise::ChosenEdge(f));
    }

    void glideOntoNet(Form1& f) const override { net::Command9_Click(f); }

    std::string notReadyToCheck(const Form1& f) const override {
        // An empty string means ready; otherwise the text asks the user to pick an edge.
        if (exercise::ChosenEdge(f) != scene::Edge::None) return "";
        return "いちばん短いと思う辺を、下のボタンで選んでください。";
    }

    void keepPredictedChoice(Form1& f) const override {
        scene::Scene& s = f.scene;
        const scene::Edge edge = exercise::ChosenEdge(f);
        s.predictedEdge = static_cast<int>(edge);
        // The length is worked out now, for the box as drawn, so the stored prediction does not
        // follow later changes of the dimensions.
        s.predictedRouteLength = exercise::ShortestOver(edge, exercise::DrawnBox(s));
        // A prediction for the box is an edge alone, so a route kept from elsewhere must not
        // linger beside it.
        s.predictedRoute.clear();
    }

    // Its option buttons name edges, in the same order before and after.
    void offerRoutesAnew(Form1&) const override {}

    bool hasMap() const override { return true; }
    bool figureMakesRoom() const override { return false; }
};

}  // namespace

const solids::MenuExercise& Exercise() {
    // Created on the first call and never destroyed before the program ends, so callers may keep
    // the reference.
    static const BoxExercise exercise;
    return exercise;
}

}  // namespace box
