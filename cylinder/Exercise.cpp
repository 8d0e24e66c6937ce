#include "cylinder/Exercise.h"

#include <cmath>
#include <numbers>

#include "cylinder/Panel.h"
#include "cylinder/Picture.h"
#include "cylinder/Sheet.h"
#include "scene/Conversions.h"

namespace cylinder {

namespace {

using solids::Dimension;
using solids::Dimensions;

constexpr Dimension kDimensions[] = {
    {"r=", "半径r", 1, 0.5, 0.5, 50},
    {"h=", "高さh", 4, 0.5, 0.5, 50},
    {"n=", "巻く回数n", 1, 1, 1, 4},
};

// The base given by its circumference, as many textbooks give it: up to
// that of the widest base by its radius, 2π × 50.
constexpr Dimension kByCircumference[] = {
    {"円周=", "底面の円周", 6, 0.5, 0.5, 300},
    {"h=", "高さh", 4, 0.5, 0.5, 50},
    {"n=", "巻く回数n", 1, 1, 1, 4},
};

// The second option button: the first box is the base's circumference.
bool ByCircumference(const scene::Scene& s) {
    return s.chosenOption == 1;
}

Cylinder CylinderOf(const scene::Scene& s) {
    const Dimensions& d = s.solidDimensions;
    if (ByCircumference(s))
        return {d[0] / (2 * std::numbers::pi), d[1], static_cast<int>(d[2]), d[0]};
    return {d[0], d[1], static_cast<int>(d[2])};
}

// 2π × r × n, or ℓ × n by the circumference, the bottom of the net.
std::string AroundWritten(const Cylinder& c) {
    std::string written;
    if (c.circumference > 0) {
        written = scene::NumberToText(c.circumference);
    } else {
        written = "2π × ";
        written += scene::NumberToText(c.radius);
    }
    written += " × ";
    written += std::to_string(c.turns);
    return written;
}

// The net's width 2π × r × n = aπ, a = 2rn, first; then AB² = (aπ)² + h²
// = a²π² + h²: "長方形の横 = 2π × 1 × 1 = 2π", "AB² = (2π)² + 4²",
// "= 4π² + 16", "AB = √(4π² + 16) = 2√(π² + 4) ≈ 7.45".
std::vector<std::string> Working(const Cylinder& c) {
    const std::string height = scene::NumberToText(c.height);
    if (c.circumference > 0) {
        // By the circumference the width has no π: "長方形の横 = 6 × 1 = 6",
        // then 三平方の定理 as on a box.
        const double width = c.circumference * c.turns;
        std::vector<std::string> lines{"長方形の横 = " + AroundWritten(c) + " = " +
                                       scene::NumberToText(width)};
        for (const std::string& line : exercise::PythagorasWorking(
                 "AB", {scene::NumberToText(width), width}, {height, c.height}, WrittenShortest(c)))
            lines.push_back(line);
        return lines;
    }
    if (!exercise::NearHalfMultiple(c.radius) || !exercise::NearHalfMultiple(c.height))
        return {"AB² = (" + AroundWritten(c) + ")² + " + height + "²",
                "AB " + ShortestAsWritten(c)};
    // 2rn is whole where r is a multiple of 0.5.
    const double a = 2 * c.radius * c.turns;
    const std::string width = a == 1 ? "π" : scene::NumberToText(a) + "π";
    const std::string widthSquared = a == 1 ? "π²" : "(" + width + ")²";
    const std::string radicand = (a == 1 ? "" : scene::NumberToText(a * a)) + "π² + " +
                                 scene::NumberToText(c.height * c.height);
    return {"長方形の横 = " + AroundWritten(c) + " = " + width,
            "AB² = " + widthSquared + " + " + height + "²", "= " + radicand,
            exercise::RootLine("AB", "√(" + radicand + ")", WrittenShortest(c))};
}

class WoundStringExercise : public solids::LineExercise {
  public:
    const char* name() const override { return "円柱"; }
    std::string task(const scene::Scene&) const override {
        return "円柱の側面に点AからBまでひもをn回巻き,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"展開図ではひもはどんな線？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene& s) const override {
        if (ByCircumference(s)) return kByCircumference;
        return kDimensions;
    }
    // How the base is given; a change starts its box again.
    std::array<std::string, 3> choices(const scene::Scene&) const override {
        return {"半径で", "円周で", ""};
    }
    void choose(scene::Scene& s, int choice) const override {
        if (choice == s.chosenOption) return;
        s.chosenOption = choice;
        s.solidDimensions[0] = dimensions(s)[0].start;
    }
    bool choiceNamesDimensions() const override { return true; }
    std::string refusal(const Dimensions&) const override { return {}; }
    solids::NetView netView(const scene::Scene&) const override { return {180, 0}; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const Cylinder c = CylinderOf(s);
        DrawCylinder(s, canvas, c, {s.placeOfP * c.height, unfoldDegrees});
    }

    // The rims of the closed side, or the corners of the flat net.
    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        return SheetOutline(CylinderOf(s), unfoldDegrees);
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s);
        return PanelLines(c, s.placeOfP * c.height);
    }

    // The net's rectangle: along the bottom rim 2πr × n, then up h.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s);
        const double around = 2 * std::numbers::pi * c.radius * c.turns;
        exercise::ShortestCheck check;
        check.length = ShortestLength(c);
        check.triangle = {SheetPoint(c, 90, 0, 0), SheetPoint(c, 90, around, 0),
                          SheetPoint(c, 90, around, c.height)};
        check.firstLeg = AroundWritten(c);
        check.secondLeg = scene::NumberToText(c.height);
        check.working = Working(c);
        return check;
    }

  protected:
    Line lineOfP(const scene::Scene& s, double unfoldDegrees) const override {
        const cylinder::Line line = LineOppositeAB(CylinderOf(s), unfoldDegrees);
        return {line.bottom, line.top};
    }
    std::array<const char*, 2> lineEnds() const override { return {"下", "上"}; }

    double length(const scene::Scene& s, double placeOfP) const override {
        const Cylinder c = CylinderOf(s);
        return StringLength(c, placeOfP * c.height);
    }
    double shortest(const scene::Scene& s) const override { return ShortestLength(CylinderOf(s)); }
    double placeOfShortest(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s);
        return ShortestHeightOfP(c) / c.height;
    }
};

}  // namespace

const solids::SolidExercise& Exercise() {
    static const WoundStringExercise exercise;
    return exercise;
}

}  // namespace cylinder
