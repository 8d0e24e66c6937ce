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

Cylinder CylinderOf(const Dimensions& d) {
    return {d[0], d[1], static_cast<int>(d[2])};
}

// 2π × r × n, the bottom of the net.
std::string AroundWritten(const Cylinder& c) {
    std::string written = "2π × ";
    written += scene::NumberToText(c.radius);
    written += " × ";
    written += std::to_string(c.turns);
    return written;
}

// The net's width 2π × r × n = aπ, a = 2rn, first; then AB² = (aπ)² + h²
// = a²π² + h²: "長方形の横 = 2π × 1 × 1 = 2π", "AB² = (2π)² + 4²",
// "= 4π² + 16", "AB = √(4π² + 16) = 2√(π² + 4) ≈ 7.45".
std::vector<std::string> Working(const Cylinder& c) {
    const std::string height = scene::NumberToText(c.height);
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
    std::span<const Dimension> dimensions() const override { return kDimensions; }
    std::string refusal(const Dimensions&) const override { return {}; }
    solids::NetView netView(const scene::Scene&) const override { return {180, 0}; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
        DrawCylinder(s, canvas, c, {s.placeOfP * c.height, unfoldDegrees});
    }

    // The rims of the closed side, or the corners of the flat net.
    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
        const double around = 2 * std::numbers::pi * c.radius * (unfoldDegrees > 0 ? c.turns : 1);
        const int pieces = unfoldDegrees > 0 ? 1 : 16;
        std::vector<scene::SpacePoint> points;
        for (int i = 0; i <= pieces; ++i)
            for (const double up : {0.0, c.height})
                points.push_back(SheetPoint(c, unfoldDegrees, around * i / pieces, up));
        return points;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
        return PanelLines(c, s.placeOfP * c.height);
    }

    // The net's rectangle: along the bottom rim 2πr × n, then up h.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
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
        const Dimensions& d = s.solidDimensions;
        const cylinder::Line line = LineOppositeAB(CylinderOf(d), unfoldDegrees);
        return {line.bottom, line.top};
    }
    std::array<const char*, 2> lineEnds() const override { return {"下", "上"}; }

    double length(const scene::Scene& s, double placeOfP) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
        return StringLength(c, placeOfP * c.height);
    }
    double shortest(const scene::Scene& s) const override {
        return ShortestLength(CylinderOf(s.solidDimensions));
    }
    double placeOfShortest(const scene::Scene& s) const override {
        const Cylinder c = CylinderOf(s.solidDimensions);
        return ShortestHeightOfP(c) / c.height;
    }
};

}  // namespace

const solids::SolidExercise& Exercise() {
    static const WoundStringExercise exercise;
    return exercise;
}

}  // namespace cylinder
