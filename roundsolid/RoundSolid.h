// What an exercise on a round solid tells the handlers it shares with the
// other round solids: its words, its dimension boxes, its picture, the line
// its point P moves on, and the string's length.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "exercise/PanelLines.h"
#include "scene/Scene.h"
#include "scene/SpacePoint.h"
#include "toolkit/Canvas.h"

namespace roundsolid {

// The values of the dimension boxes, in their order; a solid with fewer
// boxes leaves the last ones at 0.
using Dimensions = std::array<double, 3>;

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

class RoundSolid {
  public:
    virtual ~RoundSolid() = default;

    // "円柱": the canvas is "円柱の図".
    virtual const char* name() const = 0;
    // The task in the title label.
    virtual const char* task() const = 0;
    // The three hint labels, under the canvas.
    virtual std::array<const char*, 3> hints() const = 0;
    virtual std::span<const Dimension> dimensions() const = 0;
    // Why these dimensions make no solid, in words for the pupil; empty when
    // they make one. Each box is already within its own bounds.
    virtual std::string refusal(const Dimensions& d) const = 0;
    virtual NetView netView() const = 0;

    // Onto a canvas already cleared, with P at `placeOfP` of its line and the
    // side unrolled by `unfoldDegrees`.
    virtual void draw(scene::Scene& s, toolkit::Canvas& canvas, const Dimensions& d,
                      double placeOfP, double unfoldDegrees) const = 0;
    // Points all round the closed solid, or all round its flat net at 90°:
    // what the canvas must hold.
    virtual std::vector<scene::SpacePoint> outline(const Dimensions& d,
                                                   double unfoldDegrees) const = 0;
    // The line P moves on, from its end at place 0 to its end at place 1.
    struct Line {
        scene::SpacePoint from, to;
    };
    virtual Line lineOfP(const Dimensions& d, double unfoldDegrees) const = 0;
    // What stands at the two ends of that line in the graph: "下", "上".
    virtual std::array<const char*, 2> lineEnds() const = 0;

    virtual double length(const Dimensions& d, double placeOfP) const = 0;
    virtual double shortest(const Dimensions& d) const = 0;
    virtual double placeOfShortest(const Dimensions& d) const = 0;
    virtual std::vector<exercise::PanelLine> panelLines(const Dimensions& d,
                                                        double placeOfP) const = 0;
};

}  // namespace roundsolid
