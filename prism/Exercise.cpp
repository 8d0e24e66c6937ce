/*
 * Gives the shared solid-exercise interface a triangular prism with a string taken from A round
 * its three sides to D. The object keeps no state: each call builds a fresh Prism from the scene's
 * dimensions, and the scene's place of P is a fraction of the height, multiplied out before the
 * geometry functions use it. Drawing, panel, check and shortest place all go through those same
 * functions, so figure and numbers agree. Side lengths must pass the triangle test first, since
 * the base is constructed from them.
 */
#include "prism/Exercise.h"

#include "draw/Curves.h"
#include "prism/Prism.h"
#include "scene/Conversions.h"

namespace prism {

namespace {

using solids::Dimension;
using solids::Dimensions;

// The order is a contract: PrismOf reads the values by position as AB, BC, CA and height, so a row
// moved here must move there too.
constexpr Dimension kDimensions[] = {
    {"AB=", "辺ABの長さ", 3, 0.5, 0.5, 50},
    {"BC=", "辺BCの長さ", 4, 0.5, 0.5, 50},
    {"CA=", "辺CAの長さ", 5, 0.5, 0.5, 50},
    {"AD=", "高さADの長さ", 4, 0.5, 0.5, 50},
};

Prism PrismOf(const Dimensions& d) {
    return {d[0], d[1], d[2], d[3]};
}

// The three sides as they unroll: each solid where it faces the viewer; the
// rims of the closed prism also where its top or bottom does.
void DrawSides(scene::Scene& s, toolkit::Canvas& canvas, const Prism& p, double unfold) {
    const bool closed = unfold == 0;
    // Each side draws both of its uprights, so a shared edge is drawn twice and counts as seen if
    // either neighbour faces the viewer. Once the prism opens, the first and last uprights stand
    // apart, and both are still drawn.
    for (int side = 0; side <= 2; ++side) {
        const SpacePoint from = BaseCorner(p, side, unfold), to = BaseCorner(p, side + 1, unfold);
        const bool seen = draw::FacesViewer(s, SideNormal(p, side, unfold));
        draw::DrawStraight(s, canvas, from, to, seen || (closed && s.viewDirZ < 0), draw::kEdgePen);
        draw::DrawStraight(s, canvas, Raised(from, p.height), Raised(to, p.height),
                           seen || (closed && s.viewDirZ > 0), draw::kEdgePen);
        draw::DrawStraight(s, canvas, from, Raised(from, p.height), seen, draw::kEdgePen);
        draw::DrawStraight(s, canvas, to, Raised(to, p.height), seen, draw::kEdgePen);
    }
}

class RoundThreeSides : public solids::LineExercise {
  public:
    const char* name() const override { return "三角柱"; }
    std::string task(const scene::Scene&) const override {
        return "三角柱の点Aから側面を1周して真上の点Dまでひもをかけ,長さを短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"側面の展開図はどんな形？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    std::string refusal(const Dimensions& d) const override { return Refusal(d); }
    // Side AB never turns while the others unroll into its plane, so the open net faces +x
    // whatever the lengths, and one fixed view serves every prism.
    solids::NetView netView(const scene::Scene&) const override { return {0, 0}; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfold) const override {
        const Prism p = PrismOf(s.solidDimensions);
        DrawSides(s, canvas, p, unfold);
        const double t = s.placeOfP * p.height;
        const SpacePoint a = BaseCorner(p, 0, unfold), b = BaseCorner(p, 1, unfold),
                         c = BaseCorner(p, 2, unfold), again = BaseCorner(p, 3, unfold);
        // The height on BE follows from P, which keeps A, this point and P in line on the net; the
        // string can bend only at P. With sides 3, 4, 5 and P at height 7/3, it crosses BE at 1.
        const SpacePoint onBE = Raised(b, HeightOnBE(p, t)), onCF = Raised(c, t);
        const SpacePoint d = Raised(again, p.height);
        const draw::CurvePen pen = draw::StringPen();
        // Each leg lies within one side, so that side's normal alone decides whether the leg is
        // seen.
        draw::DrawStraight(s, canvas, a, onBE, draw::FacesViewer(s, SideNormal(p, 0, unfold)), pen);
        draw::DrawStraight(s, canvas, onBE, onCF, draw::FacesViewer(s, SideNormal(p, 1, unfold)),
                           pen);
        draw::DrawStraight(s, canvas, onCF, d, draw::FacesViewer(s, SideNormal(p, 2, unfold)), pen);
        canvas.setFontSize(16);
        const char* const below[] = {"A", "B", "C"};
        const char* const above[] = {"D", "E", "F"};
        for (int corner = 0; corner <= 2; ++corner) {
            const SpacePoint base = BaseCorner(p, corner, unfold);
            draw::DrawMarker(s, canvas, base, below[corner]);
            draw::DrawMarker(s, canvas, Raised(base, p.height), above[corner]);
        }
        // Closed, the fourth corner coincides with A, and its labels would land on those of A and
        // D.
        if (unfold > 0) {
            draw::DrawMarker(s, canvas, again, "A′");
            draw::DrawMarker(s, canvas, d, "D′");
        }
        draw::DrawMarker(s, canvas, onCF, "P");
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfold) const override {
        const Prism p = PrismOf(s.solidDimensions);
        std::vector<SpacePoint> points;
        for (int corner = 0; corner <= 3; ++corner) {
            const SpacePoint base = BaseCorner(p, corner, unfold);
            points.push_back(base);
            points.push_back(Raised(base, p.height));
        }
        return points;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        return {
            {"いまの長さ ", exercise::InDecimals(length(s, s.placeOfP)), ""},
            {"最短 ", WrittenShortest(PrismOf(s.solidDimensions)), ""},
            {"（展開図の長方形の対角線）", {}, ""},
        };
    }

    // The strip of the three sides: round the bottom AB + BC + CA, then up AD.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Prism p = PrismOf(s.solidDimensions);
        exercise::ShortestCheck check;
        check.length = ShortestLength(p);
        // Taken at 90 whatever the current angle: only on the flat net do A, A′ and D′ form a
        // right triangle, with the right angle at A′. For 3, 4, 5 and height 4 the legs are 12 and
        // 4, the diagonal about 12.65.
        const SpacePoint again = BaseCorner(p, 3, 90);
        check.triangle = {BaseCorner(p, 0, 90), again, Raised(again, p.height)};
        std::string round = scene::NumberToText(p.ab);
        for (const double side : {p.bc, p.ca}) {
            round += " + ";
            round += scene::NumberToText(side);
        }
        check.firstLeg = round;
        check.secondLeg = scene::NumberToText(p.height);
        check.working = exercise::PythagorasWorking(
            "AD′", {round, p.ab + p.bc + p.ca}, {check.secondLeg, p.height}, WrittenShortest(p));
        return check;
    }

  protected:
    // P on CF, from C at 0 to F at 1, turning with the side BC.
    Line lineOfP(const scene::Scene& s, double unfold) const override {
        const Prism p = PrismOf(s.solidDimensions);
        const SpacePoint c = BaseCorner(p, 2, unfold);
        return {c, Raised(c, p.height)};
    }
    std::array<const char*, 2> lineEnds() const override { return {"C", "F"}; }
    double length(const scene::Scene& s, double placeOfP) const override {
        const Prism p = PrismOf(s.solidDimensions);
        return StringLength(p, placeOfP * p.height);
    }
    double shortest(const scene::Scene& s) const override {
        return ShortestLength(PrismOf(s.solidDimensions));
    }
    double placeOfShortest(const scene::Scene& s) const override {
        const Prism p = PrismOf(s.solidDimensions);
        // Back to a fraction, as length() expects; the height cancels, leaving (AB + BC) / (AB +
        // BC + CA), or 7/12 for sides 3, 4, 5.
        return ShortestHeightOfP(p) / p.height;
    }
};

}  // namespace

std::span<const solids::Dimension> Dimensions() {
    return kDimensions;
}

// An empty result means accepted. The test is strict, so 3, 4, 7 is refused as a flat triangle;
// the height is not examined here.
std::string Refusal(const solids::Dimensions& d) {
    if (TriangleExists(PrismOf(d))) return {};
    return "三角形ができません。各辺はほかの2辺の和より短くしてください。";
}

const solids::SolidExercise& Exercise() {
    static const RoundThreeSides exercise;
    return exercise;
}

}  // namespace prism
