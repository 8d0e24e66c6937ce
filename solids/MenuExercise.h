// What the program and the lesson ask of the exercise the menu 「立体」
// shows, the box or any other, without asking which one it is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exercise/ShortestCheck.h"
#include "form/Form1.h"
#include "scene/SpacePoint.h"
#include "tasklink/TaskLink.h"

namespace solids {

class MenuExercise {
  public:
    virtual ~MenuExercise() = default;

    // Chosen from the menu: its words and controls put in place, at its
    // start.
    virtual void show(window::Form1& f) const = 0;
    // 初期画面に戻る, or a link that starts it again.
    virtual void restart(window::Form1& f) const = 0;

    // The window's events by the names of the controls that raise them,
    // each followed by afterEvent; a click is false where the control
    // raises none here.
    virtual bool raiseClick(window::Form1& f, const std::string& control) const = 0;
    virtual void raiseChange(window::Form1& f, const std::string& control) const = 0;
    virtual void raiseResize(window::Form1& f) const = 0;
    virtual void raiseMouse(window::Form1& f, window::MouseAction action, int button, int shift,
                            float x, float y) const = 0;
    virtual void raiseKey(window::Form1& f, int key, int shift) const = 0;
    // What follows the picture after any event: the length panel and the
    // words that describe the picture.
    virtual void afterEvent(window::Form1& f) const = 0;

    // A task's link: its dimensions (why they cannot be taken, or empty),
    // its option button from 0 (false where there is none), its two points,
    // the string's crossings of the edges and P's place (why it cannot be
    // put there, or empty).
    virtual std::string takeDimensions(window::Form1& f,
                                       const std::vector<double>& dimensions) const = 0;
    virtual bool takeChoice(window::Form1& f, int index) const = 0;
    // Whether the option button says what the dimensions are, as the
    // cylinder's says whether its base is given by its radius or its
    // circumference: a link's choice is then taken before its dimensions.
    virtual bool choiceNamesDimensions() const { return false; }
    virtual std::optional<std::array<scene::SpacePoint, 2>> points(
        const window::Form1& f) const = 0;
    virtual bool takePoints(window::Form1& f, scene::SpacePoint from,
                            scene::SpacePoint to) const = 0;
    virtual bool takeCrossings(window::Form1& f, const std::vector<double>& crossings) const = 0;
    // The route a task names between its two points, "BF,CG": why it cannot
    // be taken, or empty.
    virtual std::string takeRoute(window::Form1&, const std::string&) const {
        return "この問題には道を選ぶ2点がありません";
    }
    virtual std::string takePlaceOfP(window::Form1& f, double place) const = 0;
    // Its part of the task as a link writes it: dimensions, choice, P's
    // place, points and crossings.
    virtual void writeTask(const window::Form1& f, tasklink::TaskState& task) const = 0;

    // The lesson: the picture drawn again as it is, the shortest string and
    // its working (none while there is no string to check), the shortest
    // the task asks for, the string's length as drawn, and the glide onto
    // the net.
    virtual void redraw(window::Form1& f) const = 0;
    virtual std::optional<exercise::ShortestCheck> shortestCheck(const window::Form1& f) const = 0;
    virtual double shortestOfTask(const window::Form1& f,
                                  const exercise::ShortestCheck& check) const = 0;
    virtual double stringLength(const window::Form1& f) const = 0;
    virtual void glideOntoNet(window::Form1& f) const = 0;
    // Why the prediction cannot be checked yet, or empty; then the pupil's
    // choice kept beside the prediction, for the working.
    virtual std::string notReadyToCheck(const window::Form1& f) const = 0;
    virtual void keepPredictedChoice(window::Form1& f) const = 0;
    // The option buttons offered again, none chosen, where they name routes
    // that the answer orders otherwise.
    virtual void offerRoutesAnew(window::Form1& f) const = 0;
    // Whether the box's map of the shortest route can be shown over it.
    virtual bool hasMap() const = 0;
    // Whether its figure can shrink to leave the working room of its own.
    virtual bool figureMakesRoom() const = 0;
};

}  // namespace solids
