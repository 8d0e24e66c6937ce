// What the program asks of an exercise beyond the box, answered by the
// handlers that these exercises share.
#include <cstddef>

#include "solids/Events.h"
#include "solids/Exercise.h"
#include "solids/SolidExercise.h"

namespace solids {

void SolidExercise::show(window::Form1& f) const {
    ShowExercise(f, *this);
}

void SolidExercise::restart(window::Form1& f) const {
    Command3_Click(f, *this);
}

bool SolidExercise::raiseClick(window::Form1& f, const std::string& control) const {
    return RaiseClick(f, *this, control);
}

void SolidExercise::raiseChange(window::Form1& f, const std::string& control) const {
    RaiseChange(f, *this, control);
}

void SolidExercise::raiseResize(window::Form1& f) const {
    RaiseResize(f, *this);
}

// Neither the button nor the shift state is passed on, so the shared handler cannot tell one mouse
// button from another.
void SolidExercise::raiseMouse(window::Form1& f, window::MouseAction action, int /*button*/,
                               int /*shift*/, float x, float y) const {
    RaiseMouse(f, *this, action, x, y);
}

void SolidExercise::raiseKey(window::Form1& f, int key, int shift) const {
    RaiseKey(f, *this, key, shift);
}

void SolidExercise::afterEvent(window::Form1& f) const {
    AfterEvent(f, *this);
}

std::string SolidExercise::takeDimensions(window::Form1& f,
                                          const std::vector<double>& dimensions) const {
    return SetDimensions(f, *this, dimensions);
}

// An index from 0 to 2 is an option button, refused where its caption is empty. From 3 on it is a
// place in routeNames, which has no button to tick and is refused past the end of that list. The
// index must not be negative.
bool SolidExercise::takeChoice(window::Form1& f, int index) const {
    if (index < 3) {
        if (choices(f.scene)[static_cast<std::size_t>(index)].empty()) return false;
        f.ui.Option1(index).turnOn();
    } else if (index >= static_cast<int>(routeNames(f.scene).size())) {
        return false;
    }
    Option1_Click(f, *this, index);
    return true;
}

std::optional<std::array<scene::SpacePoint, 2>> SolidExercise::points(
    const window::Form1& f) const {
    return ends(f.scene);
}

bool SolidExercise::takePoints(window::Form1& f, scene::SpacePoint from,
                               scene::SpacePoint to) const {
    return SetEnds(f, *this, from, to);
}

// On a refusal the form is left as it was and the reason goes back to the caller. Otherwise the
// route has to be in the scene before the buttons, the caption and the picture are renewed, as all
// three are made from it.
std::string SolidExercise::takeRoute(window::Form1& f, const std::string& route) const {
    std::string refusal = nameRoute(f.scene, route);
    if (!refusal.empty()) return refusal;
    ShowChoices(f, *this);
    f.ui.w.setCaption(task(f.scene));
    Redraw(f, *this);
    return "";
}

bool SolidExercise::takeCrossings(window::Form1& f, const std::vector<double>& crossings) const {
    if (!putCrossings(f.scene, crossings)) return false;
    Redraw(f, *this);
    return true;
}

// The base putP returns false, which gives the message. LineExercise::putP clamps instead of
// refusing, so a place of 1.3 puts P at 1.
std::string SolidExercise::takePlaceOfP(window::Form1& f, double place) const {
    if (!putP(f.scene, place)) return "この問題には動かす点Pがありません";
    Redraw(f, *this);
    return "";
}

// Gathers from the scene what a link needs to set the task up again. Just as many dimensions are
// written as the chosen option has boxes; the unused values at the end of solidDimensions stay
// out.
void SolidExercise::writeTask(const window::Form1& f, tasklink::TaskState& task) const {
    for (std::size_t i = 0; i < dimensions(f.scene).size(); ++i)
        task.dimensions.push_back(f.scene.solidDimensions[i]);
    // The task counts choices from 1 and the scene from 0, so the third button is written as 3 and
    // no choice, -1, as 0. Where the first caption is empty, as in a LineExercise, the field is
    // not touched.
    if (!choices(f.scene)[0].empty()) task.choice = f.scene.chosenOption + 1;
    task.placeOfP = placeOfP(f.scene);
    if (const std::optional<std::array<scene::SpacePoint, 2>> both = ends(f.scene)) {
        task.from = std::vector<double>{(*both)[0].x, (*both)[0].y, (*both)[0].z};
        task.to = std::vector<double>{(*both)[1].x, (*both)[1].y, (*both)[1].z};
    }
    task.crossings = crossings(f.scene);
    task.route = namedRoute(f.scene);
}

void SolidExercise::redraw(window::Form1& f) const {
    Redraw(f, *this);
}

std::optional<exercise::ShortestCheck> SolidExercise::shortestCheck(const window::Form1& f) const {
    return check(f.scene);
}

double SolidExercise::shortestOfTask(const window::Form1&,
                                     const exercise::ShortestCheck& check) const {
    return check.length;
}

double SolidExercise::stringLength(const window::Form1& f) const {
    return drawnLength(f.scene);
}

void SolidExercise::glideOntoNet(window::Form1& f) const {
    Command9_Click(f, *this);
}

std::string SolidExercise::notReadyToCheck(const window::Form1&) const {
    return "";
}

// Keeps the pupil's pick as a caption and a length, not as an index, because the routes change
// order and captions once the answer opens. It must therefore run while the answer is still
// hidden. The fields are cleared first, so that without a pick nothing remains of an earlier
// prediction.
void SolidExercise::keepPredictedChoice(window::Form1& f) const {
    scene::Scene& s = f.scene;
    s.predictedEdge = 0;
    s.predictedRouteLength = 0;
    s.predictedRoute.clear();
    if (!choicesNameRoutes() || s.chosenOption < 0) return;
    // The route taut, wherever the pupil moved its crossings.
    scene::Scene taut = s;
    // Choosing on the copy leaves the crossings the pupil moved in the form's own scene.
    choose(taut, s.chosenOption);
    s.predictedRouteLength = drawnLength(taut);
    const std::size_t chosen = static_cast<std::size_t>(s.chosenOption);
    const std::vector<std::string> listed = routeNames(s);
    // An exercise that gives no routeNames falls back on the button's caption; there at() throws
    // for an index above 2.
    s.predictedRoute = chosen < listed.size() ? listed[chosen] : choices(s).at(chosen);
}

// An index from the old order could name a different route in the new one, so the choice is
// dropped before the buttons are written again. keepPredictedChoice has to come earlier, since it
// reads the choice given up here.
void SolidExercise::offerRoutesAnew(window::Form1& f) const {
    if (!choicesNameRoutes()) return;
    choose(f.scene, -1);
    ShowChoices(f, *this);
}

}  // namespace solids
