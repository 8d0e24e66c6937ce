#include "cone/Exercise.h"

#include "cone/Panel.h"
#include "cone/Picture.h"
#include "cone/Sheet.h"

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
