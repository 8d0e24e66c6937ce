/*
 * Presents the problem of a string pulled from B over edge AC of a regular tetrahedron to D or to
 * the midpoint M of CD: the picture, the panel's lengths and a worked proof on the unfolded
 * rhombus. The exercise object holds no data; the edge, the chosen end and P's place are read from
 * the Scene on each call. Vertex and Opened give points at half scale, while the length functions
 * work in full lengths, so the two must not be mixed.
 */
#include "tetrahedron/Exercise.h"

#include "draw/Curves.h"
#include "scene/Conversions.h"
#include "tetrahedron/Tetrahedron.h"

namespace tetrahedron {

namespace {

using solids::Dimension;
using solids::Dimensions;

constexpr Dimension kDimensions[] = {
    {"辺=", "辺の長さ", 4, 0.5, 0.5, 50},
};

// The number is the index into choices(), stored unchecked by choose(); anything but 1, the blank
// third choice included, means D.
End EndOf(const scene::Scene& s) {
    return s.chosenOption == 1 ? End::MidpointOfCD : End::D;
}

// The faces by their vertices, A to D as 0 to 3, with their outward normals
// taken from the solid's middle, the origin.
constexpr int kFaces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};

// The solid is centred on the origin, so the mean of a face's corners points straight out of it
// and serves as its normal, whatever order the corners are listed in. It is not scaled to unit
// length.
bool FaceSeen(const scene::Scene& s, double edge, const int (&face)[3]) {
    SpacePoint middle;
    for (const int v : face) {
        const SpacePoint p = Vertex(edge, v);
        middle = {middle.x + p.x / 3, middle.y + p.y / 3, middle.z + p.z / 3};
    }
    return draw::FacesViewer(s, middle);
}

// Each edge solid where one of its faces is turned towards the viewer.
void DrawSolid(scene::Scene& s, toolkit::Canvas& canvas, double edge) {
    for (int v = 0; v < 4; ++v)
        for (int w = v + 1; w < 4; ++w) {
            bool seen = false;
            for (const auto& face : kFaces) {
                // An edge belongs to a face when both its ends are among the corners: AB counts 2
                // on ABC and ABD, but 1 on ACD and BCD.
                int on = 0;
                for (const int corner : face) on += corner == v || corner == w ? 1 : 0;
                if (on == 2 && FaceSeen(s, edge, face)) seen = true;
            }
            draw::DrawStraight(s, canvas, Vertex(edge, v), Vertex(edge, w), seen, draw::kEdgePen);
        }
}

SpacePoint Along(SpacePoint from, SpacePoint to, double share) {
    return {from.x + share * (to.x - from.x), from.y + share * (to.y - from.y),
            from.z + share * (to.z - from.z)};
}

class RhombusExercise : public solids::LineExercise {
  public:
    const char* name() const override { return "正四面体"; }
    std::string task(const scene::Scene&) const override {
        return "正四面体の頂点Bから辺ACを通ってひもをかけ,長さをできるだけ短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"2つの面を開くとどんな形？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const Dimension> dimensions(const scene::Scene&) const override {
        return kDimensions;
    }
    std::string refusal(const Dimensions& d) const override { return Refusal(d); }
    solids::NetView netView(const scene::Scene&) const override { return {0, 0}; }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const double a = s.solidDimensions[0];
        DrawSolid(s, canvas, a);
        const SpacePoint A = Vertex(a, 0), B = Vertex(a, 1), C = Vertex(a, 2);
        const SpacePoint end = EndOf(s) == End::D ? Vertex(a, 3) : MidpointOfCD(a);
        const SpacePoint openedD = Opened(a, Vertex(a, 3), unfoldDegrees);
        const bool openedSeen = draw::FacesViewer(s, OpenedNormal(a, unfoldDegrees));
        // The closed solid stays drawn; the turned face adds only AD′ and CD′, since its third
        // side AC is the hinge and is already there.
        if (unfoldDegrees > 0) {
            draw::DrawStraight(s, canvas, A, openedD, openedSeen, draw::kEdgePen);
            draw::DrawStraight(s, canvas, C, openedD, openedSeen, draw::kEdgePen);
        }
        // placeOfP is a share of AC, 0 at A and 1 at C, not a distance.
        const SpacePoint p = Along(A, C, s.placeOfP);
        const draw::CurvePen pen = draw::StringPen();
        draw::DrawStraight(s, canvas, B, p, draw::FacesViewer(s, NormalOfABC()), pen);
        // This half lies in ACD, so its end turns with the face and the turned normal decides
        // whether it is seen. P is on the hinge, which keeps the two halves joined at every angle.
        draw::DrawStraight(s, canvas, p, Opened(a, end, unfoldDegrees), openedSeen, pen);
        canvas.setFontSize(16);
        for (int v = 0; v < 4; ++v) {
            const std::string letter(1, static_cast<char>('A' + v));
            draw::DrawMarker(s, canvas, Vertex(a, v), letter.c_str());
        }
        if (unfoldDegrees > 0) draw::DrawMarker(s, canvas, openedD, "D′");
        if (EndOf(s) == End::MidpointOfCD)
            draw::DrawMarker(s, canvas, Opened(a, end, unfoldDegrees), "M");
        draw::DrawMarker(s, canvas, p, "P");
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfoldDegrees) const override {
        const double a = s.solidDimensions[0];
        std::vector<SpacePoint> points;
        for (int v = 0; v < 3; ++v) points.push_back(Vertex(a, v));
        points.push_back(Opened(a, Vertex(a, 3), unfoldDegrees));
        return points;
    }

    std::array<std::string, 3> choices(const scene::Scene&) const override {
        return {"Dへ", "中点Mへ", ""};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const double a = s.solidDimensions[0];
        const End end = EndOf(s);
        return {
            {"いまの長さ ", exercise::InDecimals(length(s, s.placeOfP)), ""},
            {"最短 ", WrittenShortest(a, end), ""},
            {end == End::D ? "（ひし形ABCD′の対角線BD′）" : "（ひし形の中でBからMへ）", {}, ""},
        };
    }

    // On the rhombus, by the 30°, 60°, 90° triangle ABH, H where the
    // diagonals cross; to M on through N, the middle of HD′, where the
    // midpoint theorem in △D′HC sets NM square to BD′. Each step carries its
    // reason, as the pupil is asked to give one. Edges that are no multiple
    // of 0.5 keep the panel's decimals.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const double a = s.solidDimensions[0];
        // m counts the edge in halves, so that each length becomes the root of a whole number over
        // 4 or 8. Edge 4 gives m = 8, AH = √64/4 = 2 and BH = √192/4 = 2√3.
        const long long m = scene::WholeHalves(a);
        if (m < 0) return LineExercise::check(s);
        const End end = EndOf(s);
        // In halves of the edge: AH = a/2 = m/4, BH = √3 a/2 = √(3m²)/4.
        const exercise::WrittenLength ah = exercise::WrittenRoot(m * m, 4);
        const exercise::WrittenLength bh = exercise::WrittenRoot(3 * m * m, 4);
        const std::string AH = exercise::ExactForm(ah), BH = exercise::ExactForm(bh);
        const std::string edge = scene::NumberToText(a);
        exercise::ShortestCheck check;
        check.length = ShortestLength(a, end);
        check.working = {
            "AB = BC = CD′ = D′A = " + edge + " より ABCD′はひし形",
            "ACとBD′の交点をHとすると",
            "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）",
            "AH = " + edge + " ÷ 2 = " + AH,
            "△ABCは正三角形より ∠BAH = 60°",
            "∠AHB = 90° の直角三角形ABHで",
            "AH : BH = 1 : √3 より BH = " + BH};
        const SpacePoint A = Vertex(a, 0), B = Vertex(a, 1), C = Vertex(a, 2);
        const SpacePoint H = Times(0.5, Plus(A, C));
        if (end == End::D) {
            check.working.push_back("BD′ = 2 × BH = 2 × " + BH + " = " +
                                    exercise::AsWritten(WrittenShortest(a, end)));
            // The right angle is the middle one of the three points: firstLeg runs from the first
            // point to it, secondLeg from it to the last. The triangle for M below keeps the same
            // order.
            check.triangle = std::array<SpacePoint, 3>{A, H, B};
            check.cornerLetter = "H";
            check.firstLeg = AH;
            check.secondLeg = BH;
            return check;
        }
        // HN = BH/2, NM = HC/2 = AH/2, BN = 3√3 a/4.
        const exercise::WrittenLength hn = exercise::WrittenRoot(3 * m * m, 8);
        const exercise::WrittenLength nm = exercise::WrittenRoot(m * m, 8);
        const exercise::WrittenLength bn = exercise::WrittenRoot(27 * m * m, 8);
        const std::string HN = exercise::ExactForm(hn), NM = exercise::ExactForm(nm);
        check.working.push_back("HD′の中点をNとすると HN = " + BH + " ÷ 2 = " + HN);
        check.working.push_back("MはCD′の中点, △D′HCで中点連結定理より");
        check.working.push_back("NM ∥ HC, NM = HC ÷ 2 = " + AH + " ÷ 2 = " + NM);
        check.working.push_back("HC ⊥ BD′ より ∠BNM = 90°");
        check.working.push_back("BN = BH + HN = " + BH + " + " + HN + " = " +
                                exercise::ExactForm(bn));
        const std::vector<std::string> steps =
            exercise::PythagorasInFractions("BM", {"BN", bn}, {"NM", nm}, WrittenShortest(a, end));
        check.working.insert(check.working.end(), steps.begin(), steps.end());
        // 90 is the full turn: only there does ACD lie flat with ABC, so that B, N and M share one
        // plane and the right angle at N holds.
        const SpacePoint openedD = Opened(a, Vertex(a, 3), 90);
        const SpacePoint M = Opened(a, MidpointOfCD(a), 90);
        const SpacePoint N = Times(0.5, Plus(H, openedD));
        check.triangle = std::array<SpacePoint, 3>{B, N, M};
        check.cornerLetter = "N";
        check.firstLeg = exercise::ExactForm(bn);
        check.secondLeg = NM;
        return check;
    }

  protected:
    Line lineOfP(const scene::Scene& s, double) const override {
        const Dimensions& d = s.solidDimensions;
        return {Vertex(d[0], 0), Vertex(d[0], 2)};
    }
    std::array<const char*, 2> lineEnds() const override { return {"A", "C"}; }
    // Places are shares of AC while StringLength wants a distance from A, hence the factor. Edge 4
    // and place 0.5 put P 2 from A: both halves to D measure √12, together 4√3, the shortest.
    double length(const scene::Scene& s, double placeOfP) const override {
        const Dimensions& d = s.solidDimensions;
        return StringLength(d[0], EndOf(s), placeOfP * d[0]);
    }
    double shortest(const scene::Scene& s) const override {
        const Dimensions& d = s.solidDimensions;
        return ShortestLength(d[0], EndOf(s));
    }
    // Turns a distance back into a share, so the edge must not be 0. D gives 0.5 for any edge, M
    // gives 2/3.
    double placeOfShortest(const scene::Scene& s) const override {
        const Dimensions& d = s.solidDimensions;
        return ShortestDistanceOfP(d[0], EndOf(s)) / d[0];
    }
};

}  // namespace

std::span<const solids::Dimension> Dimensions() {
    return kDimensions;
}

std::string Refusal(const solids::Dimensions&) {
    return {};
}

// Built on the first call and shared afterwards; with no fields and only const methods, one object
// serves every Scene.
const solids::SolidExercise& Exercise() {
    static const RhombusExercise exercise;
    return exercise;
}

}  // namespace tetrahedron
