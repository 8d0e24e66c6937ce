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

// The second option button: on to the midpoint M of OA.
Cone ConeOf(const scene::Scene& s) {
    const Dimensions& d = s.solidDimensions;
    return {d[0], d[1], s.chosenOption == 1 ? End::Midpoint : End::A};
}

// The way up to O and down again: OA + OA′ = ℓ + ℓ, or OA + OM′ = ℓ + ℓ/2
// in fractions, "3 + 3/2 = 9/2".
std::string ThroughApex(const std::string& name, const Cone& c) {
    const exercise::WrittenLength shortest = WrittenShortest(c);
    if (!shortest.exact) return name + " " + shortest.decimal;
    if (c.end == End::A) {
        const std::string slant = scene::NumberToText(c.slant);
        return name + " = " + slant + " + " + slant + " = " + exercise::AsWritten(shortest);
    }
    const long long l = scene::WholeHalves(c.slant);
    return name + " = " + exercise::ExactForm(exercise::WrittenRoot(l * l, 2)) + " + " +
           exercise::ExactForm(HalfSlantTimesRoot(l, 1)) + " = " + exercise::AsWritten(shortest);
}

// The foot of the perpendicular from a point of the flat sector to the line
// OA.
SpacePoint FootOnOA(const Cone& c, SpacePoint from) {
    const SpacePoint o = Apex(c);
    const SpacePoint oa = scene::Minus(SheetPoint(c, 90, c.slant, -HalfAngleInRadians(c)), o);
    return scene::Plus(
        o, scene::Times(scene::Dot(scene::Minus(from, o), oa) / scene::Dot(oa, oa), oa));
}

// 120°: the perpendicular from the end, A′ or M′, falls on OA extended
// beyond O at H, where ∠A′OH = 60° makes the triangle OA′H (or OM′H) half an
// equilateral triangle, 2 : 1 : √3. For ℓ of l halves, with the end at k
// quarters of l from O (2 for A′, 1 for M′), OH = kl/8, the end's height
// √3kl/8 and AH = (4 + k)l/8.
void HundredTwentyCheck(const Cone& c, exercise::ShortestCheck& check) {
    const long long l = scene::WholeHalves(c.slant);
    const long long k = c.end == End::A ? 2 : 1;
    const std::string end = EndLetter(c);
    const std::string endToH = end + "H";
    const exercise::WrittenLength oh = exercise::WrittenRoot(k * k * l * l, 8);
    const exercise::WrittenLength eh = exercise::WrittenRoot(3 * k * k * l * l, 8);
    const exercise::WrittenLength ah = exercise::WrittenRoot((4 + k) * (4 + k) * l * l, 8);
    const std::string ohText = exercise::ExactForm(oh), ehText = exercise::ExactForm(eh);
    const std::string ahText = exercise::ExactForm(ah);
    // ℓ in the same form as the lengths beside it: "3/2", not "1.5".
    const std::string slant = exercise::ExactForm(exercise::WrittenRoot(l * l, 2));
    check.working.push_back(end + "から直線OAに垂線" + endToH + "をひく");
    check.working.push_back("∠" + end + "OH = 180° − 120° = 60°");
    check.working.push_back(c.end == End::A
                                ? "OA′ = OA = " + slant
                                : "OM′ = " + exercise::ExactForm(HalfSlantTimesRoot(l, 1)));
    check.working.push_back("△O" + endToH + "は30°, 60°, 90°の直角三角形");
    check.working.push_back("O" + end + " : OH : " + endToH + " = 2 : 1 : √3");
    check.working.push_back("OH = " + ohText + ", " + endToH + " = " + ehText);
    check.working.push_back("AH = OA + OH = " + slant + " + " + ohText + " = " + ahText);
    for (const std::string& line : exercise::PythagorasInFractions(
             StringName(c), {"AH", ah}, {endToH, eh}, WrittenShortest(c)))
        check.working.push_back(line);
    const SpacePoint a = SheetPoint(c, 90, c.slant, -HalfAngleInRadians(c));
    const SpacePoint stop = SheetPoint(c, 90, EndDistance(c), HalfAngleInRadians(c));
    check.triangle = {a, FootOnOA(c, stop), stop};
    // Moved in, not assigned from the literal, which g++ 12's optimiser
    // mistakes for an overlapping copy.
    check.cornerLetter = std::string("H");
    check.firstLeg = "AH = " + ahText;
    check.secondLeg = endToH + " = " + ehText;
}

// 90°: OAA′ itself is the right triangle, its right angle at O.
void NinetyCheck(const Cone& c, exercise::ShortestCheck& check) {
    const std::string slant = scene::NumberToText(c.slant);
    check.working.push_back("△OAA′で∠AOA′ = 90°");
    for (const std::string& line :
         exercise::PythagorasWorking("AA′", {"OA", c.slant}, {"OA′", c.slant}, WrittenShortest(c)))
        check.working.push_back(line);
    check.triangle = {SheetPoint(c, 90, c.slant, -HalfAngleInRadians(c)), Apex(c),
                      SheetPoint(c, 90, c.slant, HalfAngleInRadians(c))};
    check.firstLeg = "OA = " + slant;
    check.secondLeg = "OA′ = " + slant;
}

// The chord AA′ on the flat sector, worked out through the triangles of
// the special angles and measured on the net at the others; from 180° on
// the shortest runs through O.
exercise::ShortestCheck ChordCheck(const Cone& c) {
    exercise::ShortestCheck check;
    check.length = ShortestLength(c);
    check.working.push_back("中心角 " + CentralAngleAsWritten(c));
    switch (KnownAngleOf(c)) {
        case KnownAngle::Sixty:
            check.working.push_back("OA = OA′, ∠AOA′ = 60°なので");
            check.working.push_back("△OAA′は正三角形");
            check.working.push_back("AA′ = OA = " + ShortestAsWritten(c));
            check.triangle = {SheetPoint(c, 90, c.slant, -HalfAngleInRadians(c)), Apex(c),
                              SheetPoint(c, 90, c.slant, HalfAngleInRadians(c))};
            check.rightAngle = false;
            check.firstLeg = "OA = " + scene::NumberToText(c.slant);
            check.secondLeg = "OA′ = " + scene::NumberToText(c.slant);
            return check;
        case KnownAngle::Ninety:
            NinetyCheck(c, check);
            return check;
        case KnownAngle::HundredTwenty:
            HundredTwentyCheck(c, check);
            return check;
        case KnownAngle::Straight:
            check.working.push_back("AA′は頂点Oを通る直径");
            check.working.push_back(ThroughApex("AA′ = OA + OA′", c));
            return check;
        case KnownAngle::None:
            break;
    }
    if (ShortestRunsThroughApex(c)) {
        check.working.push_back("180°以上なので,ひもは頂点Oを通る");
        check.working.push_back(ThroughApex("OA + OA′", c));
        return check;
    }
    check.working.push_back("展開図で弦AA′の長さをはかると");
    check.working.push_back("AA′ " + ShortestAsWritten(c));
    return check;
}

// To M: the segment AM′ on the flat sector, OA = ℓ and OM′ = ℓ/2 about the
// central angle, through the triangles of the special angles where r and ℓ
// are multiples of 0.5, and measured on the net at the others; from 180° on
// the shortest runs through O.
exercise::ShortestCheck MidpointCheck(const Cone& c) {
    exercise::ShortestCheck check;
    check.length = ShortestLength(c);
    check.working.push_back("中心角 " + CentralAngleAsWritten(c));
    if (ShortestRunsThroughApex(c)) {
        check.working.push_back(KnownAngleOf(c) == KnownAngle::Straight
                                    ? "180°なので,A, O, M′は一直線上"
                                    : "180°以上なので,ひもは頂点Oを通る");
        check.working.push_back(ThroughApex("AM′ = OA + OM′", c));
        return check;
    }
    const long long l = scene::WholeHalves(c.slant);
    const double half = HalfAngleInRadians(c);
    const SpacePoint o = Apex(c), a = SheetPoint(c, 90, c.slant, -half);
    const SpacePoint m = SheetPoint(c, 90, c.slant / 2, half);
    const std::string slant = exercise::ExactForm(exercise::WrittenRoot(l * l, 2));
    const std::string halfSlant = exercise::ExactForm(HalfSlantTimesRoot(l, 1));
    switch (KnownAngleOf(c)) {
        case KnownAngle::Sixty:
            check.working.push_back("OA = OA′, ∠AOA′ = 60°なので△OAA′は正三角形");
            check.working.push_back("M′はOA′の中点なので,AM′ ⊥ OA′");
            check.working.push_back("△OAM′は30°, 60°, 90°の直角三角形");
            check.working.push_back("OA : OM′ : AM′ = 2 : 1 : √3");
            check.working.push_back("AM′ = " + ShortestAsWritten(c));
            check.triangle = {a, o, m};
            check.rightAngle = false;
            check.firstLeg = "OA = " + slant;
            check.secondLeg = "OM′ = " + halfSlant;
            return check;
        case KnownAngle::Ninety:
            check.working.push_back("△OAM′で∠AOM′ = 90°");
            for (const std::string& line : exercise::PythagorasWorking(
                     "AM′", {"OA", c.slant}, {"OM′", c.slant / 2}, WrittenShortest(c)))
                check.working.push_back(line);
            check.triangle = {a, o, m};
            check.firstLeg = "OA = " + slant;
            check.secondLeg = "OM′ = " + halfSlant;
            return check;
        case KnownAngle::HundredTwenty:
            HundredTwentyCheck(c, check);
            return check;
        case KnownAngle::Straight:
        case KnownAngle::None:
            break;
    }
    check.working.push_back("展開図で線分AM′の長さをはかると");
    check.working.push_back("AM′ " + ShortestAsWritten(c));
    return check;
}

class LoopExercise : public solids::LineExercise {
  public:
    const char* name() const override { return "円錐"; }
    std::string task(const scene::Scene& s) const override {
        return ConeOf(s).end == End::A
                   ? "円錐の側面に点Aから1周してAまでひもをかけ,ひもの長さをできるだけ短くしたい"
                   : "円錐の側面に点Aから1周してOAの中点Mまでひもをかけ,できるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"開いた側面でひもはどんな線？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const Cone c = ConeOf(s);
        return c.end == End::A ? ChordCheck(c) : MidpointCheck(c);
    }
    std::string refusal(const Dimensions& d) const override {
        if (d[0] < d[1]) return {};
        return "底面の半径rは母線ℓより短くしてください。";
    }
    solids::NetView netView(const scene::Scene&) const override { return {0, 90}; }

    // Where the string ends once round.
    std::array<std::string, 3> choices(const scene::Scene&) const override {
        return {"Aまで", "Mまで", ""};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const Cone c = ConeOf(s);
        DrawCone(s, canvas, c, {s.placeOfP * c.slant, unfoldDegrees});
    }

    // The apex and the rim, of the closed cone or of the flat sector.
    std::vector<scene::SpacePoint> outline(const scene::Scene& s,
                                           double unfoldDegrees) const override {
        const Cone c = ConeOf(s);
        constexpr int kPieces = 16;
        const double half = HalfAngleInRadians(c);
        std::vector<scene::SpacePoint> points{Apex(c)};
        for (int i = 0; i <= kPieces; ++i)
            points.push_back(SheetPoint(c, unfoldDegrees, c.slant, half * (2.0 * i / kPieces - 1)));
        return points;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Cone c = ConeOf(s);
        return PanelLines(c, s.placeOfP * c.slant);
    }

  protected:
    Line lineOfP(const scene::Scene& s, double unfoldDegrees) const override {
        const Cone c = ConeOf(s);
        return {Apex(c), RimOppositeA(c, unfoldDegrees)};
    }
    std::array<const char*, 2> lineEnds() const override { return {"O", "円周"}; }

    double length(const scene::Scene& s, double placeOfP) const override {
        const Cone c = ConeOf(s);
        return LoopLength(c, placeOfP * c.slant);
    }
    double shortest(const scene::Scene& s) const override { return ShortestLength(ConeOf(s)); }
    double placeOfShortest(const scene::Scene& s) const override {
        const Cone c = ConeOf(s);
        return ShortestDistanceOfP(c) / c.slant;
    }
};

}  // namespace

const solids::SolidExercise& Exercise() {
    static const LoopExercise exercise;
    return exercise;
}

}  // namespace cone
