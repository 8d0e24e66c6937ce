#include "cone/Exercise.h"

#include <cmath>

#include "cone/Panel.h"
#include "cone/Picture.h"
#include "cone/Sheet.h"
#include "scene/Conversions.h"

namespace cone {

namespace {

using solids::Dimension;
using solids::Dimensions;

constexpr Dimension kDimensions[] = {
    {"r=", "底面の半径r", 1, 0.5, 0.5, 50},
    {"ℓ=", "母線ℓ", 3, 0.5, 0.5, 50},
};

Cone ConeOf(const Dimensions& d) {
    return {d[0], d[1]};
}

// "AH = 4.5", or "A′H ≈ 2.60" where the length is no multiple of 0.5.
std::string LegCaption(const char* name, double length) {
    std::string caption = name;
    if (exercise::NearHalfMultiple(length)) {
        caption += " = ";
        caption += scene::NumberToText(length);
    } else {
        caption += " ≈ ";
        caption += scene::TwoPlaces(length);
    }
    return caption;
}

// The chord AA′ as the hypotenuse of A, the foot H of the perpendicular from
// A′ on the line OA, and A′; from 180° on the shortest runs through O.
exercise::ShortestCheck ChordCheck(const Cone& c) {
    exercise::ShortestCheck check;
    check.length = ShortestLength(c);
    std::string angle = "中心角 ";
    angle += CentralAngleAsWritten(c);
    check.working.push_back(angle);
    if (ShortestRunsThroughApex(c)) {
        check.working.push_back("180°以上なので,ひもは頂点Oを通る");
        std::string through = "OA + OA′ = ";
        through += ShortestAsWritten(c);
        check.working.push_back(through);
        return check;
    }
    const double angleInRadians = 2 * HalfAngleInRadians(c);
    const double ah = c.slant * (1 - std::cos(angleInRadians));
    const double foot = c.slant * std::sin(angleInRadians);
    const SpacePoint o = Apex(c);
    const SpacePoint a = SheetPoint(c, 90, c.slant, -HalfAngleInRadians(c));
    const SpacePoint aDash = SheetPoint(c, 90, c.slant, HalfAngleInRadians(c));
    const SpacePoint oa = scene::Minus(a, o);
    const SpacePoint h = scene::Plus(
        o, scene::Times(scene::Dot(scene::Minus(aDash, o), oa) / scene::Dot(oa, oa), oa));
    check.triangle = {a, h, aDash};
    check.firstLeg = LegCaption("AH", ah);
    check.secondLeg = LegCaption("A′H", foot);
    check.working.push_back("A′から直線OAに垂線A′Hをひく");
    for (const std::string& line :
         exercise::PythagorasWorking("AA′", {"AH", ah}, {"A′H", foot}, WrittenShortest(c)))
        check.working.push_back(line);
    return check;
}

class LoopExercise : public solids::LineExercise {
  public:
    const char* name() const override { return "円錐"; }
    const char* task() const override {
        return "円錐の側面に点Aから1周してAまでひもをかけ,ひもの長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"開いた側面でひもはどんな線？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions() const override { return kDimensions; }
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        return ChordCheck(ConeOf(s.solidDimensions));
    }
    std::string refusal(const Dimensions& d) const override {
        if (d[0] < d[1]) return {};
        return "底面の半径rは母線ℓより短くしてください。";
    }
    solids::NetView netView(const scene::Scene&) const override { return {0, 90}; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const Cone c = ConeOf(s.solidDimensions);
        DrawCone(s, canvas, c, {s.placeOfP * c.slant, unfoldDegrees});
    }

    // The apex and the rim, of the closed cone or of the flat sector.
    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        const Cone c = ConeOf(s.solidDimensions);
        constexpr int kPieces = 16;
        const double half = HalfAngleInRadians(c);
        std::vector<scene::SpacePoint> points{Apex(c)};
        for (int i = 0; i <= kPieces; ++i)
            points.push_back(SheetPoint(c, unfoldDegrees, c.slant, half * (2.0 * i / kPieces - 1)));
        return points;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Cone c = ConeOf(s.solidDimensions);
        return PanelLines(c, s.placeOfP * c.slant);
    }

  protected:
    Line lineOfP(const scene::Scene& s, double unfoldDegrees) const override {
        const Cone c = ConeOf(s.solidDimensions);
        return {Apex(c), RimOppositeA(c, unfoldDegrees)};
    }
    std::array<const char*, 2> lineEnds() const override { return {"O", "円周"}; }

    double length(const scene::Scene& s, double placeOfP) const override {
        const Cone c = ConeOf(s.solidDimensions);
        return LoopLength(c, placeOfP * c.slant);
    }
    double shortest(const scene::Scene& s) const override {
        return ShortestLength(ConeOf(s.solidDimensions));
    }
    double placeOfShortest(const scene::Scene& s) const override {
        const Cone c = ConeOf(s.solidDimensions);
        return ShortestDistanceOfP(c) / c.slant;
    }
};

}  // namespace

const solids::SolidExercise& Exercise() {
    static const LoopExercise exercise;
    return exercise;
}

}  // namespace cone
