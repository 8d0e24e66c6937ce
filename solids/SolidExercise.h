// What an exercise beyond the box tells the handlers it shares with the
// others: its words, its dimension boxes, its picture, what the pupil's
// pointer and keys do on the canvas, and what the length panel says.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "draw/LengthGraph.h"
#include "exercise/PanelLines.h"
#include "exercise/Working.h"
#include "scene/Scene.h"
#include "scene/ScreenLine.h"
#include "scene/SpacePoint.h"
#include "solids/MenuExercise.h"
#include "toolkit/Canvas.h"

namespace solids {

// The values of the dimension boxes, in their order; an exercise with fewer
// boxes leaves the last ones at 0.
using Dimensions = std::array<double, 4>;

// One dimension box and its ▲/▼.
struct Dimension {
    const char* label;       // "r="
    const char* spokenName;  // what a screen reader calls the box: "半径r"
    double start;
    double step;  // 0.5 for a length, 1 for a count
    double smallest, largest;
};

// The view that looks straight at the net, in degrees of θ and φ.
struct NetView {
    double theta, phi;
};

// The two points' exercises: no option button ticked, so the shortest
// route is drawn; and how near a place a point marks (a vertex, an edge's
// middle, a rim, a line round the side) a dragged point snaps to it, in
// canvas units.
inline constexpr int kNoneChosen = -1;
inline constexpr double kSnap = 0.2;

// A key on the canvas: one that points, or Home and End.
struct CanvasKey {
    std::optional<scene::ScreenKey> way;  // none: Home or End
    bool toEnd = false;                   // End rather than Home
    double step = 0.05;                   // of the line, 0.01 with Shift
};

class SolidExercise : public MenuExercise {
  public:
    // What the program asks of every exercise, answered by the handlers that
    // the exercises beyond the box share.
    void show(window::Form1& f) const final;
    void restart(window::Form1& f) const final;
    bool raiseClick(window::Form1& f, const std::string& control) const final;
    void raiseChange(window::Form1& f, const std::string& control) const final;
    void raiseResize(window::Form1& f) const final;
    void raiseMouse(window::Form1& f, window::MouseAction action, int button, int shift, float x,
                    float y) const final;
    void raiseKey(window::Form1& f, int key, int shift) const final;
    void afterEvent(window::Form1& f) const final;
    std::string takeDimensions(window::Form1& f,
                               const std::vector<double>& dimensions) const final;
    bool takeChoice(window::Form1& f, int index) const final;
    std::optional<std::array<scene::SpacePoint, 2>> points(const window::Form1& f) const final;
    bool takePoints(window::Form1& f, scene::SpacePoint from, scene::SpacePoint to) const final;
    bool takeCrossings(window::Form1& f, const std::vector<double>& crossings) const final;
    std::string takeRoute(window::Form1& f, const std::string& route) const final;
    std::string takePlaceOfP(window::Form1& f, double place) const final;
    void writeTask(const window::Form1& f, tasklink::TaskState& task) const final;
    void redraw(window::Form1& f) const final;
    std::optional<exercise::ShortestCheck> shortestCheck(const window::Form1& f) const final;
    double shortestOfTask(const window::Form1& f,
                          const exercise::ShortestCheck& check) const final;
    double stringLength(const window::Form1& f) const final;
    void glideOntoNet(window::Form1& f) const final;
    std::string notReadyToCheck(const window::Form1& f) const final;
    void keepPredictedChoice(window::Form1& f) const final;
    void offerRoutesAnew(window::Form1& f) const final;
    bool hasMap() const final { return false; }
    bool figureMakesRoom() const final { return true; }

    // "円柱": the canvas is "円柱の図".
    virtual const char* name() const = 0;
    // The task in the title label, which may name the option chosen.
    virtual std::string task(const scene::Scene& s) const = 0;
    // The three hint labels, under the canvas.
    virtual std::array<const char*, 3> hints() const = 0;
    // The dimension boxes, for the option chosen.
    virtual std::span<const Dimension> dimensions(const scene::Scene& s) const = 0;
    // Why these dimensions make no solid, in words for the pupil; empty when
    // they make one. Each box is already within its own bounds.
    virtual std::string refusal(const Dimensions& d) const = 0;

    // Its own part of the scene as it starts, and after its dimensions change.
    virtual void start(scene::Scene& s) const = 0;
    virtual void dimensionsChanged(scene::Scene& s) const = 0;

    // Onto a canvas already cleared, the side or faces opened by
    // `unfoldDegrees`.
    virtual void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const = 0;
    // Points all round the closed solid, and all round its net at 90°: what
    // the canvas must hold.
    virtual std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                                   double unfoldDegrees) const = 0;
    virtual NetView netView(const scene::Scene& s) const = 0;

    // The button pressed at the user point (x, y) of the canvas: what the
    // drag that follows takes hold of.
    virtual void pressAt(scene::Scene&, double /*unfoldDegrees*/, double /*x*/,
                         double /*y*/) const {}
    // A drag step there, and a key; true when something moved and the
    // picture must be drawn again.
    virtual bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const = 0;
    virtual bool keyed(scene::Scene& s, double unfoldDegrees, const CanvasKey& key) const = 0;
    // The option buttons' captions, empty for a button not used, and the
    // pupil's choice of one, from 0; -1 for none where they are routes.
    virtual std::array<std::string, 3> choices(const scene::Scene& s) const = 0;
    virtual void choose(scene::Scene& s, int choice) const = 0;
    // Whether the choices are routes, offered in another order and under
    // other captions while the answer is hidden than once it opens.
    virtual bool choicesNameRoutes() const { return false; }
    // Whether every route is also offered in a list beside the buttons.
    virtual bool listsRoutes() const { return false; }
    // Every route the pupil can pick from the list, in the order the option
    // buttons offer their first three, under the captions the buttons would
    // give them; empty where the choices are not routes.
    virtual std::vector<std::string> routeNames(const scene::Scene&) const { return {}; }
    // The option button whose string the picture draws, from 0; -1 for none.
    virtual int drawnChoice(const scene::Scene& s) const { return s.chosenOption; }

    // Where P lies on its line, 0 to 1, for exercises that have one, and
    // putting it there; false where there is none.
    virtual std::optional<double> placeOfP(const scene::Scene&) const { return std::nullopt; }
    virtual bool putP(scene::Scene&, double) const { return false; }
    // The two points the string joins, where the pupil places them, in
    // lengths from the solid's middle, and placing them; false where the
    // exercise has no such points or they are not on its surface.
    virtual std::optional<std::array<scene::SpacePoint, 2>> ends(const scene::Scene&) const {
        return std::nullopt;
    }
    virtual bool putEnds(scene::Scene&, scene::SpacePoint, scene::SpacePoint) const {
        return false;
    }
    // Where the pupil moved the string's crossings of the edges, 0 to 1
    // along each, and moving them there; empty, and false, where the string
    // is taut or has no such crossings.
    virtual std::vector<double> crossings(const scene::Scene&) const { return {}; }
    // The route the task names, as a link writes it, and naming one; why it
    // cannot be named, or empty.
    virtual std::string namedRoute(const scene::Scene&) const { return {}; }
    virtual std::string nameRoute(scene::Scene&, const std::string&) const {
        return "この問題には道を選ぶ2点がありません";
    }
    virtual bool putCrossings(scene::Scene&, const std::vector<double>&) const { return false; }

    virtual double drawnLength(const scene::Scene& s) const = 0;
    virtual std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const = 0;
    // The graph beside the panel, where the exercise has one.
    virtual std::optional<draw::LengthGraph> graph(const scene::Scene& s) const = 0;
    // The shortest string and how it is worked out, shown once the pupil's
    // prediction is checked.
    virtual exercise::ShortestCheck check(const scene::Scene& s) const = 0;
};

// The panel's lines that name the shortest, each on one line: the working
// of an exercise that has no triangle to show.
std::vector<std::string> ShortestLines(const std::vector<exercise::PanelLine>& lines);

// An exercise whose point P moves along one line of the solid, from place 0
// at one end to 1 at the other, with a graph of the length against it.
class LineExercise : public SolidExercise {
  public:
    void start(scene::Scene& s) const override;
    void dimensionsChanged(scene::Scene&) const override {}
    bool dragTo(scene::Scene& s, double unfoldDegrees, double x, double y) const override;
    bool keyed(scene::Scene& s, double unfoldDegrees, const CanvasKey& key) const override;
    std::array<std::string, 3> choices(const scene::Scene&) const override { return {}; }
    void choose(scene::Scene&, int) const override {}
    std::optional<double> placeOfP(const scene::Scene& s) const override { return s.placeOfP; }
    bool putP(scene::Scene& s, double place) const override;
    double drawnLength(const scene::Scene& s) const override;
    std::optional<draw::LengthGraph> graph(const scene::Scene& s) const override;
    // The shortest as the panel writes it, without a triangle.
    exercise::ShortestCheck check(const scene::Scene& s) const override;

  protected:
    struct Line {
        scene::SpacePoint from, to;
    };
    virtual Line lineOfP(const scene::Scene& s, double unfoldDegrees) const = 0;
    // What stands at the two ends of that line in the graph: "下", "上".
    virtual std::array<const char*, 2> lineEnds() const = 0;
    virtual double length(const scene::Scene& s, double placeOfP) const = 0;
    virtual double shortest(const scene::Scene& s) const = 0;
    virtual double placeOfShortest(const scene::Scene& s) const = 0;
};

}  // namespace solids
