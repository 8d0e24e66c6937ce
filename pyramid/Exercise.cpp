#include "pyramid/Exercise.h"

#include <initializer_list>
#include <string_view>

#include "draw/Curves.h"
#include "pyramid/Pyramid.h"
#include "scene/Conversions.h"

namespace pyramid {

namespace {

using exercise::ExactForm;
using exercise::SquaredForm;
using solids::Dimension;
using solids::Dimensions;

constexpr Dimension kDimensions[] = {
    {"AB=", "底面の辺ABの長さ", 2, 0.5, 0.5, 50},
    {"OA=", "側面の辺OAの長さ", 4, 0.5, 0.5, 50},
};

// The second option button: on to the midpoint M of OA.
Pyramid PyramidOf(const scene::Scene& s) {
    const Dimensions& d = s.solidDimensions;
    return {d[0], d[1], s.chosenOption == 1 ? End::Midpoint : End::A};
}

// The corners as `Corner` numbers them: O, A, B, C, D, A′.
constexpr int kO = 0, kA = 1, kC = 3, kAgain = 5;

// The four sides as they open, each edge solid where one of its sides
// faces the viewer; the base's edges also where the closed base does.
void DrawSides(scene::Scene& s, toolkit::Canvas& canvas, const Pyramid& p, double unfold) {
    const bool closed = unfold == 0;
    bool seen[4];
    for (int side = 0; side < 4; ++side)
        seen[side] = draw::FacesViewer(s, SideNormal(p, side, unfold));
    const SpacePoint o = Corner(p, kO, unfold);
    for (int side = 0; side < 4; ++side)
        draw::DrawStraight(s, canvas, Corner(p, side + 1, unfold), Corner(p, side + 2, unfold),
                           seen[side] || (closed && s.viewDirZ < 0), draw::kEdgePen);
    // OA between the first side and, closed, the last; OB, OC and OD
    // between two; OA′ only once the sides open.
    draw::DrawStraight(s, canvas, o, Corner(p, kA, unfold), seen[0] || (closed && seen[3]),
                       draw::kEdgePen);
    for (int corner = 2; corner <= 4; ++corner)
        draw::DrawStraight(s, canvas, o, Corner(p, corner, unfold),
                           seen[corner - 2] || seen[corner - 1], draw::kEdgePen);
    if (!closed)
        draw::DrawStraight(s, canvas, o, Corner(p, kAgain, unfold), seen[3], draw::kEdgePen);
}

SpacePoint EndOfString(const Pyramid& p, double unfold) {
    return OnEdge(p, kAgain, EndDistance(p), unfold);
}

// One line of the working from its pieces, joined in one place rather
// than by a chain of additions at every line.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (const std::string_view part : parts) line += part;
    return line;
}

// In the form of the fractions beside it, "3/2" for 1.5; as typed where it
// is no multiple of 0.5.
std::string Edge(double length) {
    const long long halves = scene::WholeHalves(length);
    if (halves < 0) return scene::NumberToText(length);
    return ExactForm(exercise::WrittenRoot(halves * halves, 2));
}

// Through O: up OA and down OA′, or OM′.
std::string ThroughApex(const Pyramid& p) {
    const exercise::WrittenLength shortest = WrittenShortest(p);
    const std::string_view way = p.end == End::A ? "OA + OA′" : "OA + OM′";
    if (!shortest.exact) return Joined({way, " ", shortest.decimal});
    // OM′ in quarters beside OA in halves: "3/2 + 3/4".
    const long long n = scene::WholeHalves(p.lateral);
    const std::string end =
        p.end == End::A ? Edge(p.lateral) : ExactForm(exercise::WrittenRoot(n * n, 4));
    return Joined({way, " = ", Edge(p.lateral), " + ", end, " = ", exercise::AsWritten(shortest)});
}

// The fan's lengths by the areas of its triangles and 三平方の定理: the
// height CK of the side OBC on OB, then, as OB halves the apex of the
// isosceles triangle OAC, AC = 2 CK and the height AH of OAC on OC. Where
// the fan reaches 180° the shortest runs through O instead.
exercise::ShortestCheck FanCheck(const Pyramid& p) {
    exercise::ShortestCheck check;
    check.length = ShortestLength(p);
    const FanLengths f = LengthsOnTheFan(p);
    const bool throughApex = ShortestRunsThroughApex(p);
    const exercise::WrittenLength shortest = WrittenShortest(p);
    const bool exact =
        f.ah.exact && (throughApex || (shortest.exact && (p.end == End::A || f.an.exact)));
    if (!exact) {
        if (throughApex) {
            check.working.push_back("展開図の∠AOA′が180°以上なので,ひもは頂点Oを通る");
            check.working.push_back(ThroughApex(p));
        } else {
            const std::string_view name = p.end == End::A ? "AA′" : "AM′";
            check.working.push_back(Joined({"展開図で線分", name, "の長さをはかると"}));
            check.working.push_back(Joined({name, " ", shortest.decimal}));
        }
        return check;
    }
    const std::string a = Edge(p.base), l = Edge(p.lateral);
    // Divided by, a fraction in brackets: "÷ (3/2)".
    const std::string byL = l.find('/') == std::string::npos ? l : Joined({"(", l, ")"});
    const std::string halfA = SquaredForm(
        exercise::WrittenRoot(scene::WholeHalves(p.base) * scene::WholeHalves(p.base), 4));
    const std::string slant = SquaredForm(
        exercise::WrittenRoot(scene::WholeHalves(p.lateral) * scene::WholeHalves(p.lateral), 2));
    const std::string height = ExactForm(f.sideHeight), ck = ExactForm(f.ck), ok = ExactForm(f.ok);
    const std::string ac = ExactForm(f.ac), sideArea = ExactForm(f.sideArea);
    const std::string areaOAC = ExactForm(f.areaOAC);
    // Few lines and short ones, so that the working leaves the fan room
    // beside it.
    check.working = {
        Joined({"BCの中点をLとすると OL = √(", slant, " − ", halfA, ") = ", height}),
        Joined({"△OBCの面積 = ", a, " × ", height, " ÷ 2 = ", sideArea}),
        Joined({"CからOBへの垂線 CK = ", sideArea, " × 2 ÷ ", byL, " = ", ck}),
        Joined({"△OKCで OK = √(", slant, " − ", SquaredForm(f.ck), ") = ", ok}),
    };
    // Whether the fan reaches 180°, by the right isosceles triangle of 45°
    // cut from OKC: the longer of its legs decides.
    if (throughApex) {
        check.working.push_back("KC上にKQ = KOの点Qをとると ∠BOC > ∠KOQ = 45°");
        check.working.push_back("よって 展開図の∠AOA′ = 4 × ∠BOC > 180°");
        check.working.push_back("ひもは頂点Oを通る");
        check.working.push_back(ThroughApex(p));
        return check;
    }
    check.working.push_back("KO上にKQ = KCの点Qをとると ∠BOC < ∠KQC = 45°");
    check.working.push_back("よって 展開図の∠AOA′ = 4 × ∠BOC < 180°");
    const std::string ah = ExactForm(f.ah);
    check.working.push_back("OBは二等辺三角形OACの頂角の二等分線より");
    check.working.push_back(Joined({"AC ⊥ OB, AK = CK, AC = 2 × CK = ", ac}));
    check.working.push_back(Joined({"△OACの面積 = ", ac, " × ", ok, " ÷ 2 = ", areaOAC}));
    check.working.push_back(Joined({"AからOCへの垂線 AH = ", areaOAC, " × 2 ÷ ", byL, " = ", ah}));
    check.working.push_back("OCは二等辺三角形OAA′の頂角の二等分線より");
    // H, A's foot on OC, found on the flat fan: OA · OC / OC in half
    // lengths is a quarter of OH times ℓ.
    const SpacePoint A = Corner(p, kA, 90), O = Corner(p, kO, 90);
    const double oh =
        scene::Dot(scene::Minus(A, O), scene::Minus(Corner(p, kC, 90), O)) * 4 / p.lateral;
    const SpacePoint H = OnEdge(p, kC, oh, 90);
    if (p.end == End::A) {
        check.working.push_back(
            Joined({"AA′ ⊥ OC, AA′ = 2 × AH = ", exercise::AsWritten(shortest)}));
        // On A′'s side, HA′ = AH: the captions go to the lower right of
        // the points, so that A′'s stays clear of the leg's.
        check.triangle = std::array<SpacePoint, 3>{Corner(p, kAgain, 90), H, O};
        check.cornerLetter = std::string("H");
        check.firstLeg = ah;
        return check;
    }
    const std::string an = ExactForm(f.an);
    const std::string hn =
        ExactForm(exercise::WrittenTimesRoot(f.ah.whole, f.ah.radicand, 2 * f.ah.denominator));
    check.working.push_back("AA′ ⊥ OC, HA′ = AH");
    check.working.push_back(
        Joined({"△OAHで OH = √(", slant, " − ", SquaredForm(f.ah), ") = ", ExactForm(f.oh)}));
    check.working.push_back(Joined({"HA′の中点をNとすると HN = ", hn}));
    check.working.push_back(Joined({"△A′HOで中点連結定理より NM′ ∥ HO, NM′ = ", ExactForm(f.nm)}));
    check.working.push_back("NM′ ∥ HO ⊥ AA′ より ∠ANM′ = 90°");
    check.working.push_back(Joined({"AN = ", ah, " + ", hn, " = ", an}));
    for (const std::string& line :
         exercise::PythagorasInFractions("AM′", {"AN", f.an}, {"NM′", f.nm}, shortest))
        check.working.push_back(line);
    const SpacePoint N = scene::Times(0.5, scene::Plus(H, Corner(p, kAgain, 90)));
    check.triangle = std::array<SpacePoint, 3>{A, N, EndOfString(p, 90)};
    check.cornerLetter = std::string("N");
    // NM′ is short beside M′'s letter: the working gives it, the leg stays
    // bare.
    check.firstLeg = an;
    return check;
}

class FanExercise : public solids::LineExercise {
  public:
    const char* name() const override { return "正四角錐"; }
    std::string task(const scene::Scene& s) const override {
        return PyramidOf(s).end == End::A
                   ? "正四角錐の側面に点Aから1周してAまでひもをかけ,"
                     "ひもの長さをできるだけ短くしたい"
                   : "正四角錐の側面に点Aから1周してOAの中点Mまでひもをかけ,できるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"4つの側面を開くとどんな形？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    std::string refusal(const Dimensions& d) const override { return Refusal(d); }
    solids::NetView netView(const scene::Scene&) const override { return {180, 0}; }

    std::array<std::string, 3> choices(const scene::Scene&) const override {
        return {"Aまで", "Mまで", ""};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfold) const override {
        const Pyramid p = PyramidOf(s);
        DrawSides(s, canvas, p, unfold);
        const double t = s.placeOfP * p.lateral;
        // Straight on each side: A to OB, to P on OC, to OD, to the end.
        const SpacePoint along[5] = {
            Corner(p, kA, unfold), OnEdge(p, 2, CrossingOfOB(p, t), unfold),
            OnEdge(p, kC, t, unfold), OnEdge(p, 4, CrossingOfOD(p, t), unfold),
            EndOfString(p, unfold)};
        const draw::CurvePen pen = draw::StringPen();
        for (int side = 0; side < 4; ++side)
            draw::DrawStraight(s, canvas, along[side], along[side + 1],
                               draw::FacesViewer(s, SideNormal(p, side, unfold)), pen);
        canvas.setFontSize(16);
        const char* const letters[] = {"O", "A", "B", "C", "D"};
        for (int corner = 0; corner <= 4; ++corner)
            draw::DrawMarker(s, canvas, Corner(p, corner, unfold), letters[corner]);
        if (unfold > 0) draw::DrawMarker(s, canvas, Corner(p, kAgain, unfold), "A′");
        // The midpoint is M on the closed solid, and M′ once OA′ leaves OA.
        if (p.end == End::Midpoint)
            draw::DrawMarker(s, canvas, EndOfString(p, unfold), unfold > 0 ? "M′" : "M");
        draw::DrawMarker(s, canvas, along[2], "P");
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfold) const override {
        const Pyramid p = PyramidOf(s);
        std::vector<SpacePoint> points;
        for (int corner = kO; corner <= kAgain; ++corner)
            points.push_back(Corner(p, corner, unfold));
        return points;
    }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const Pyramid p = PyramidOf(s);
        const std::string name = p.end == End::A ? "AA′" : "AM′";
        std::vector<exercise::PanelLine> lines{
            {"いまの長さ ", exercise::InDecimals(length(s, s.placeOfP)), ""}};
        // What the shortest is on a line of its own, which the panel may
        // break where the length's own line cannot be.
        const bool throughApex = ShortestRunsThroughApex(p);
        lines.push_back({"最短 ", WrittenShortest(p), ""});
        lines.push_back({throughApex ? "（頂点Oを通る）" : "（線分" + name + "）", {}, ""});
        if (throughApex)
            lines.push_back({"∠AOA′が180°以上なので、線分" + name + "は展開図の外", {}, ""});
        return lines;
    }

    exercise::ShortestCheck check(const scene::Scene& s) const override {
        return FanCheck(PyramidOf(s));
    }

  protected:
    // P on OC, from O at 0 to C at 1, turning with the side OBC.
    Line lineOfP(const scene::Scene& s, double unfold) const override {
        const Pyramid p = PyramidOf(s);
        return {Corner(p, kO, unfold), Corner(p, kC, unfold)};
    }
    std::array<const char*, 2> lineEnds() const override { return {"O", "C"}; }
    double length(const scene::Scene& s, double placeOfP) const override {
        const Pyramid p = PyramidOf(s);
        return StringLength(p, placeOfP * p.lateral);
    }
    double shortest(const scene::Scene& s) const override { return ShortestLength(PyramidOf(s)); }
    double placeOfShortest(const scene::Scene& s) const override {
        const Pyramid p = PyramidOf(s);
        return ShortestDistanceOfP(p) / p.lateral;
    }
};

}  // namespace

std::span<const solids::Dimension> Dimensions() {
    return kDimensions;
}

std::string Refusal(const solids::Dimensions& d) {
    if (Exists({d[0], d[1]})) return {};
    return "正四角錐ができません。OAは底面の対角線の半分（AB × √2 ÷ 2）より長くしてください。";
}

const solids::SolidExercise& Exercise() {
    static const FanExercise exercise;
    return exercise;
}

}  // namespace pyramid
