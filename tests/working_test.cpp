// The working of the check and the length panel's lines for tasks opened by
// their links, against the working done by hand; and a cone's picture and
// panel in the window with no trigonometry in them.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/Route.h"
#include "exercise/ShortestCheck.h"
#include "program/Events.h"
#include "program/Solids.h"
#include "solids/SolidExercise.h"
#include "support/RecordCanvas.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

class WorkingTest : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    // With the route the pupil chose before the check, as its button named
    // it; none by default.
    exercise::ShortestCheck checkOf(const std::string& link, const char* predictedRoute = "") {
        window::RaiseTaskLink(system(), link);
        scene().predictedRoute = predictedRoute;
        const std::optional<exercise::ShortestCheck> check =
            window::ShownExercise(scene()).shortestCheck(system());
        EXPECT_TRUE(check.has_value()) << link;
        return check.value_or(exercise::ShortestCheck{});
    }

    // The panel's lines as they are read aloud, but for the string's length
    // where P now is.
    std::vector<std::string> shortestPanelLines(const std::string& link) {
        window::RaiseTaskLink(system(), link + "&panel=show");
        std::vector<std::string> lines;
        std::istringstream said(widget("lengthPanel")->accessibleDescription().toStdString());
        for (std::string spoken; std::getline(said, spoken);)
            if (spoken.rfind("いまの長さ", 0) != 0) lines.push_back(spoken);
        return lines;
    }
};

struct Worked {
    const char* link;
    std::vector<std::string> working;
    // Beside the legs, and the right angle's letter; none without a triangle.
    const char* firstLeg;
    const char* secondLeg;
    const char* cornerLetter;
    // The route the pupil chose before the check, as its button named it.
    const char* predictedRoute = "";
};

TEST_F(WorkingTest, EveryLineIsTheWorkingDoneByHand) {
    const Worked cases[] = {
        // AE 50, EF 49, FG 50 over BF: 99² + 50² = 9801 + 2500 = 12301, which no
        // square of a prime up to 110 divides; past four digits, so only in
        // decimals: 110.91² = 12300.93.
        {"ex=box&dims=50,49,50&choice=1&panel=after",
         {"AG² = (49 + 50)² + 50²", "= 99² + 50²", "= 9801 + 2500", "= 12301",
          "AG = √12301 ≈ 110.91"},
         "50",
         "49 + 50",
         ""},
        // k = AE/2 = 0.75 = 3/4 round 2(1 + 6.5) = 15: 225 + 9/16 = 3609/16,
        // and 3609 = 9 × 401, so ST = √(3609/16) = 3√401/4 = 3 × 20.025/4 = 15.02.
        {"ex=band&dims=1.5,1,6.5&choice=2",
         {"ST² = (1 + 6.5 + 1 + 6.5)² + 0.75²", "= 15² + (3/4)²", "= 225 + 9/16", "= 3609/16",
          "ST = √(3609/16) = 3√401/4 ≈ 15.02"},
         "1 + 6.5 + 1 + 6.5",
         "0.75",
         ""},
        // k = 1.25 = 5/4 round 2(3 + 3) = 12: 144 + 25/16 = 2329/16, and
        // 2329 = 17 × 137 has no square in it: √2329/4 = 48.26/4 = 12.06.
        {"ex=band&dims=2.5,3,3&choice=2",
         {"ST² = (3 + 3 + 3 + 3)² + 1.25²", "= 12² + (5/4)²", "= 144 + 25/16", "= 2329/16",
          "ST = √(2329/16) = √2329/4 ≈ 12.06"},
         "3 + 3 + 3 + 3",
         "1.25",
         ""},
        // r 1.5, h 4 once round: the net 2π × 1.5 = 3π wide, (3π)² + 4² =
        // 9π² + 16; 9 and 16 share no square, so the root stays:
        // √(88.83 + 16) = √104.83 = 10.24.
        {"ex=cylinder&dims=1.5,4,1",
         {"長方形の横 = 2π × 1.5 × 1 = 3π", "AB² = (3π)² + 4²", "= 9π² + 16",
          "AB = √(9π² + 16) ≈ 10.24"},
         "2π × 1.5 × 1",
         "4",
         ""},
        // r 0.5, h 3 twice round: 2π × 0.5 × 2 = 2π, 4π² + 9 = 39.48 + 9,
        // √48.48 = 6.96.
        {"ex=cylinder&dims=0.5,3,2",
         {"長方形の横 = 2π × 0.5 × 2 = 2π", "AB² = (2π)² + 3²", "= 4π² + 9",
          "AB = √(4π² + 9) ≈ 6.96"},
         "2π × 0.5 × 2",
         "3",
         ""},
        // r 0.5, h 1.5 once round: the width π itself, π² + 2.25 = 12.12,
        // √12.12 = 3.48, which in quarters is √(4π² + 9)/2.
        {"ex=cylinder&dims=0.5,1.5,1",
         {"長方形の横 = 2π × 0.5 × 1 = π", "AB² = π² + 1.5²", "= π² + 2.25",
          "AB = √(π² + 2.25) = √(4π² + 9)/2 ≈ 3.48"},
         "2π × 0.5 × 1",
         "1.5",
         ""},
        // r 1.3 is no multiple of 0.5: 2π × 1.3 = 8.17, 66.72 + 9 = 75.72,
        // √75.72 = 8.70, in decimals only.
        {"ex=cylinder&dims=1.3,3,1",
         {"AB² = (2π × 1.3 × 1)² + 3²", "AB ≈ 8.70"},
         "2π × 1.3 × 1",
         "3",
         ""},
        // The base by its circumference 12, h 5, once round: the net 12 × 1
        // = 12 wide with no π, 144 + 25 = 169, AB = 13.
        {"ex=cylinder&choice=2&dims=12,5,1",
         {"長方形の横 = 12 × 1 = 12", "AB² = 12² + 5²", "= 144 + 25", "= 169", "AB = √169 = 13"},
         "12 × 1",
         "5",
         ""},
        // Circumference 6 twice round and h 8: 12 wide, 144 + 64 = 208 = 16 ×
        // 13, AB = 4√13 = 14.42.
        {"ex=cylinder&choice=2&dims=6,8,2",
         {"長方形の横 = 6 × 2 = 12", "AB² = 12² + 8²", "= 144 + 64", "= 208",
          "AB = √208 = 4√13 ≈ 14.42"},
         "6 × 2",
         "8",
         ""},
        // The rhombus ABCD′ of side 4: its diagonals cross square at H, the
        // middle of each, AH = 2; ∠A = 60° in the equilateral ABC makes ABH
        // the 30°, 60°, 90° triangle, BH = 2√3, and BD′ = 2BH = 4√3 = 6.93.
        {"ex=tetrahedron&dims=4&choice=1",
         {"AB = BC = CD′ = D′A = 4 より ABCD′はひし形", "ACとBD′の交点をHとすると",
          "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）", "AH = 4 ÷ 2 = 2",
          "△ABCは正三角形より ∠BAH = 60°", "∠AHB = 90° の直角三角形ABHで",
          "AH : BH = 1 : √3 より BH = 2√3", "BD′ = 2 × BH = 2 × 2√3 = 4√3 ≈ 6.93"},
         "2",
         "2√3",
         "H"},
        // Side 2.5: AH = 5/4, BH = 5√3/4, BD′ = 5√3/2 = 4.33.
        {"ex=tetrahedron&dims=2.5&choice=1",
         {"AB = BC = CD′ = D′A = 2.5 より ABCD′はひし形", "ACとBD′の交点をHとすると",
          "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）", "AH = 2.5 ÷ 2 = 5/4",
          "△ABCは正三角形より ∠BAH = 60°", "∠AHB = 90° の直角三角形ABHで",
          "AH : BH = 1 : √3 より BH = 5√3/4", "BD′ = 2 × BH = 2 × 5√3/4 = 5√3/2 ≈ 4.33"},
         "5/4",
         "5√3/4",
         "H"},
        // To M, the middle of CD′: with N the middle of HD′ the midpoint
        // theorem in △D′HC gives NM ∥ HC, so NM ⊥ BD′, and NM = 2/2 = 1;
        // HN = 2√3/2 = √3, BN = 3√3; 27 + 1 = 28 = 4 × 7, BM = 2√7 = 5.29.
        {"ex=tetrahedron&dims=4&choice=2",
         {"AB = BC = CD′ = D′A = 4 より ABCD′はひし形", "ACとBD′の交点をHとすると",
          "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）", "AH = 4 ÷ 2 = 2",
          "△ABCは正三角形より ∠BAH = 60°", "∠AHB = 90° の直角三角形ABHで",
          "AH : BH = 1 : √3 より BH = 2√3", "HD′の中点をNとすると HN = 2√3 ÷ 2 = √3",
          "MはCD′の中点, △D′HCで中点連結定理より", "NM ∥ HC, NM = HC ÷ 2 = 2 ÷ 2 = 1",
          "HC ⊥ BD′ より ∠BNM = 90°", "BN = BH + HN = 2√3 + √3 = 3√3", "BM² = BN² + NM²",
          "= (3√3)² + 1²", "= 27 + 1", "= 28", "BM = √28 = 2√7 ≈ 5.29"},
         "3√3",
         "1",
         "N"},
        // Side 2.5 to M: HN = 5√3/8, NM = 5/8, BN = 15√3/8; 675/64 + 25/64 =
        // 700/64 = 175/16 = 25 × 7/16, BM = 5√7/4 = 3.31.
        {"ex=tetrahedron&dims=2.5&choice=2",
         {"AB = BC = CD′ = D′A = 2.5 より ABCD′はひし形", "ACとBD′の交点をHとすると",
          "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）", "AH = 2.5 ÷ 2 = 5/4",
          "△ABCは正三角形より ∠BAH = 60°", "∠AHB = 90° の直角三角形ABHで",
          "AH : BH = 1 : √3 より BH = 5√3/4", "HD′の中点をNとすると HN = 5√3/4 ÷ 2 = 5√3/8",
          "MはCD′の中点, △D′HCで中点連結定理より", "NM ∥ HC, NM = HC ÷ 2 = 5/4 ÷ 2 = 5/8",
          "HC ⊥ BD′ より ∠BNM = 90°", "BN = BH + HN = 5√3/4 + 5√3/8 = 15√3/8", "BM² = BN² + NM²",
          "= (15√3/8)² + (5/8)²", "= 675/64 + 25/64", "= 175/16", "BM = √(175/16) = 5√7/4 ≈ 3.31"},
         "15√3/8",
         "5/8",
         "N"},
        // The square pyramid of base 2 and OA 4: the side OBC's height OL
        // from O is √(16 − 1) = √15 and its area √15; so CK = 2√15/4 = √15/2
        // and OK = √(16 − 15/4) = 7/2. Q on KO with KQ = KC makes ∠KQC = 45°,
        // an outer angle of △OQC, so ∠BOC < 45° and the fan stays under
        // 180°. OB halves the apex of the isosceles OAC: AC = √15, △OAC's
        // area √15 × 7/2 ÷ 2 = 7√15/4, AH = 2 × 7√15/4 ÷ 4 = 7√15/8, and OC
        // halves the apex of OAA′: AA′ = 7√15/4 = 6.78.
        {"ex=pyramid&dims=2,4&choice=1",
         {"BCの中点をLとすると OL = √(4² − 1²) = √15", "△OBCの面積 = 2 × √15 ÷ 2 = √15",
          "CからOBへの垂線 CK = √15 × 2 ÷ 4 = √15/2", "△OKCで OK = √(4² − (√15/2)²) = 7/2",
          "KO上にKQ = KCの点Qをとると ∠BOC < ∠KQC = 45°", "よって 展開図の∠AOA′ = 4 × ∠BOC < 180°",
          "OBは二等辺三角形OACの頂角の二等分線より", "AC ⊥ OB, AK = CK, AC = 2 × CK = √15",
          "△OACの面積 = √15 × 7/2 ÷ 2 = 7√15/4", "AからOCへの垂線 AH = 7√15/4 × 2 ÷ 4 = 7√15/8",
          "OCは二等辺三角形OAA′の頂角の二等分線より", "AA′ ⊥ OC, AA′ = 2 × AH = 7√15/4 ≈ 6.78"},
         "7√15/8",
         "",
         "H"},
        // To M′, the middle of OA′: OH = √(16 − 735/64) = 17/8; with N the
        // middle of HA′, NM′ = 17/16 and AN = 21√15/16; 6615/256 + 289/256 =
        // 6904/256 = 863/32, AM′ = √1726/8 = 5.19.
        {"ex=pyramid&dims=2,4&choice=2",
         {"BCの中点をLとすると OL = √(4² − 1²) = √15",
          "△OBCの面積 = 2 × √15 ÷ 2 = √15",
          "CからOBへの垂線 CK = √15 × 2 ÷ 4 = √15/2",
          "△OKCで OK = √(4² − (√15/2)²) = 7/2",
          "KO上にKQ = KCの点Qをとると ∠BOC < ∠KQC = 45°",
          "よって 展開図の∠AOA′ = 4 × ∠BOC < 180°",
          "OBは二等辺三角形OACの頂角の二等分線より",
          "AC ⊥ OB, AK = CK, AC = 2 × CK = √15",
          "△OACの面積 = √15 × 7/2 ÷ 2 = 7√15/4",
          "AからOCへの垂線 AH = 7√15/4 × 2 ÷ 4 = 7√15/8",
          "OCは二等辺三角形OAA′の頂角の二等分線より",
          "AA′ ⊥ OC, HA′ = AH",
          "△OAHで OH = √(4² − (7√15/8)²) = 17/8",
          "HA′の中点をNとすると HN = 7√15/16",
          "△A′HOで中点連結定理より NM′ ∥ HO, NM′ = 17/16",
          "NM′ ∥ HO ⊥ AA′ より ∠ANM′ = 90°",
          "AN = 7√15/8 + 7√15/16 = 21√15/16",
          "AM′² = AN² + NM′²",
          "= (21√15/16)² + (17/16)²",
          "= 6615/256 + 289/256",
          "= 863/32",
          "AM′ = √(863/32) = √1726/8 ≈ 5.19"},
         "21√15/16",
         "",
         "N"},
        // Base 2 and OA 1.5, a low pyramid: OL = √(9/4 − 1) = √5/2, the
        // area √5/2, CK = √5 ÷ 3/2 = 2√5/3, OK = √(9/4 − 20/9) = 1/6. Q on KC
        // with KQ = KO cuts the right isosceles triangle KOQ from OKC, so
        // ∠BOC > 45° and the fan passes 180°: up to O and down, 3/2 + 3/2 = 3.
        {"ex=pyramid&dims=2,1.5&choice=1",
         {"BCの中点をLとすると OL = √((3/2)² − 1²) = √5/2", "△OBCの面積 = 2 × √5/2 ÷ 2 = √5/2",
          "CからOBへの垂線 CK = √5/2 × 2 ÷ (3/2) = 2√5/3", "△OKCで OK = √((3/2)² − (2√5/3)²) = 1/6",
          "KC上にKQ = KOの点Qをとると ∠BOC > ∠KOQ = 45°", "よって 展開図の∠AOA′ = 4 × ∠BOC > 180°",
          "ひもは頂点Oを通る", "OA + OA′ = 3/2 + 3/2 = 3"},
         nullptr,
         nullptr,
         ""},
        // The same to M: up to O and down to M′, 3/2 + 3/4 = 9/4.
        {"ex=pyramid&dims=2,1.5&choice=2",
         {"BCの中点をLとすると OL = √((3/2)² − 1²) = √5/2", "△OBCの面積 = 2 × √5/2 ÷ 2 = √5/2",
          "CからOBへの垂線 CK = √5/2 × 2 ÷ (3/2) = 2√5/3", "△OKCで OK = √((3/2)² − (2√5/3)²) = 1/6",
          "KC上にKQ = KOの点Qをとると ∠BOC > ∠KOQ = 45°", "よって 展開図の∠AOA′ = 4 × ∠BOC > 180°",
          "ひもは頂点Oを通る", "OA + OM′ = 3/2 + 3/4 = 9/4 = 2.25"},
         nullptr,
         nullptr,
         ""},
        // Base 2.1 is no multiple of 0.5, so the fan's angle is not worked
        // out; cos ∠BOC = 1 − 4.41/4.5 = 0.02 puts it past 180° all the same,
        // and the way through O needs only OA: 3/2 + 3/2 = 3.
        {"ex=pyramid&dims=2.1,1.5&choice=1",
         {"展開図の∠AOA′が180°以上なので,ひもは頂点Oを通る", "OA + OA′ = 3/2 + 3/2 = 3"},
         nullptr,
         nullptr,
         ""},
        // Neither a multiple of 0.5: base 2.3 and OA 1.7 through O to M′,
        // 1.7 + 0.85 = 2.55 in decimals.
        {"ex=pyramid&dims=2.3,1.7&choice=2",
         {"展開図の∠AOA′が180°以上なので,ひもは頂点Oを通る", "OA + OM′ ≈ 2.55"},
         nullptr,
         nullptr,
         ""},
        // Base 1.3 is no multiple of 0.5: measured on the net, 8 sin 2β with
        // cos β = 1 − 1.69/32, 4.86.
        {"ex=pyramid&dims=1.3,4&choice=1",
         {"展開図で線分AA′の長さをはかると", "AA′ ≈ 4.86"},
         nullptr,
         nullptr,
         ""},
        // A to G on the box 3, 4, 5, the pupil's route over CD: the shortest
        // run over BC and over HE; over BC A to B is 4 on the top and C to G
        // 3 down the side, BC 5 along: 49 + 25 = 74.
        {"ex=twopoints",
         {"予想した道 辺CD", "いちばん短い道 辺BC・辺HEの2本", "PQ² = (4 + 3)² + 5²", "= 7² + 5²",
          "= 49 + 25", "= 74", "PQ = √74 ≈ 8.60"},
         nullptr,
         nullptr,
         "",
         "CD"},
        // P amid the top, Q on HG 0.5 from its middle: over CD, 2.5 to D's
        // edge on the top and 3 down the side, 0.5 across; 30.25 + 0.25 =
        // 30.5 = 122/4, √122/2 = 11.05/2 = 5.52. No route chosen, none named.
        {"ex=twopoints&from=0,0,1.5&to=-2.5,0.5,-1.5",
         {"いちばん短い道 辺CD", "PQ² = (2.5 + 3)² + 0.5²", "= 5.5² + 0.5²", "= 30.25 + 0.25",
          "= 30.5", "PQ = √30.5 = √122/2 ≈ 5.52"},
         nullptr,
         nullptr,
         ""},
        // ℓ 3, 120°: ∠A′OH = 60°, OH = 3/2, A′H = 3√3/2, AH = 3 + 3/2 = 9/2;
        // 81/4 + 27/4 = 108/4 = 27 = 9 × 3.
        {"ex=cone&dims=1,3",
         {"中心角 360° × 1/3 = 120°", "A′から直線OAに垂線A′Hをひく", "∠A′OH = 180° − 120° = 60°",
          "OA′ = OA = 3", "△OA′Hは30°, 60°, 90°の直角三角形", "OA′ : OH : A′H = 2 : 1 : √3",
          "OH = 3/2, A′H = 3√3/2", "AH = OA + OH = 3 + 3/2 = 9/2", "AA′² = AH² + A′H²",
          "= (9/2)² + (3√3/2)²", "= 81/4 + 27/4", "= 27", "AA′ = √27 = 3√3 ≈ 5.20"},
         "AH = 9/2",
         "A′H = 3√3/2",
         "H"},
        // ℓ 1.5 = 3/2, 120°: OH = 3/4, A′H = 3√3/4, AH = 3/2 + 3/4 = 9/4;
        // 81/16 + 27/16 = 108/16 = 27/4, √(27/4) = 3√3/2 = 2.598.
        {"ex=cone&dims=0.5,1.5",
         {"中心角 360° × 1/3 = 120°", "A′から直線OAに垂線A′Hをひく", "∠A′OH = 180° − 120° = 60°",
          "OA′ = OA = 3/2", "△OA′Hは30°, 60°, 90°の直角三角形", "OA′ : OH : A′H = 2 : 1 : √3",
          "OH = 3/4, A′H = 3√3/4", "AH = OA + OH = 3/2 + 3/4 = 9/4", "AA′² = AH² + A′H²",
          "= (9/4)² + (3√3/4)²", "= 81/16 + 27/16", "= 27/4", "AA′ = √(27/4) = 3√3/2 ≈ 2.60"},
         "AH = 9/4",
         "A′H = 3√3/4",
         "H"},
        // ℓ 4, 90°: the right angle at O, 16 + 16 = 32 = 16 × 2.
        {"ex=cone&dims=1,4",
         {"中心角 360° × 1/4 = 90°", "△OAA′で∠AOA′ = 90°", "AA′² = OA² + OA′²", "= 4² + 4²",
          "= 16 + 16", "= 32", "AA′ = √32 = 4√2 ≈ 5.66"},
         "OA = 4",
         "OA′ = 4",
         ""},
        // ℓ 3, 60°: OA = OA′ with 60° between, so all three sides are 3;
        // the triangle drawn on the net, its sides OA and OA′ captioned.
        {"ex=cone&dims=0.5,3",
         {"中心角 360° × 1/6 = 60°", "OA = OA′, ∠AOA′ = 60°なので", "△OAA′は正三角形",
          "AA′ = OA = 3"},
         "OA = 3",
         "OA′ = 3",
         ""},
        // 180°: the sector is a half circle, its chord the diameter 3 + 3.
        {"ex=cone&dims=1.5,3",
         {"中心角 360° × 1/2 = 180°", "AA′は頂点Oを通る直径", "AA′ = OA + OA′ = 3 + 3 = 6"},
         nullptr,
         nullptr,
         ""},
        // 1.2 and 2.4 are no halves, but 2 × 1.2 = 2.4: 180° again, 4.8 long.
        {"ex=cone&dims=1.2,2.4",
         {"中心角 360° × r/ℓ ≈ 180.00°", "AA′は頂点Oを通る直径", "AA′ = OA + OA′ ≈ 4.80"},
         nullptr,
         nullptr,
         ""},
        // 240°: up to O and down again, 3 + 3.
        {"ex=cone&dims=2,3",
         {"中心角 360° × 2/3 = 240°", "180°以上なので,ひもは頂点Oを通る", "OA + OA′ = 3 + 3 = 6"},
         nullptr,
         nullptr,
         ""},
        // 72°: the chord of 72° in a circle of radius 2.5 is 2 × 2.5 × 0.5878
        // (the table's sine of 36°) = 2.94, measured.
        {"ex=cone&dims=0.5,2.5",
         {"中心角 360° × 1/5 = 72°", "展開図で弦AA′の長さをはかると", "AA′ ≈ 2.94"},
         nullptr,
         nullptr,
         ""},
        // 154.29°: 2 × 3.5 × 0.9749 (the sine of 77.14°) = 6.82, measured.
        {"ex=cone&dims=1.5,3.5",
         {"中心角 360° × 3/7 ≈ 154.29°", "展開図で弦AA′の長さをはかると", "AA′ ≈ 6.82"},
         nullptr,
         nullptr,
         ""},
        // On to M, the midpoint of OA: M′ halfway along OA′. ℓ 4, 90°: the
        // right angle at O, 16 + 4 = 20 = 4 × 5.
        {"ex=cone&dims=1,4&choice=2",
         {"中心角 360° × 1/4 = 90°", "△OAM′で∠AOM′ = 90°", "AM′² = OA² + OM′²", "= 4² + 2²",
          "= 16 + 4", "= 20", "AM′ = √20 = 2√5 ≈ 4.47"},
         "OA = 4",
         "OM′ = 2",
         ""},
        // ℓ 3, 60°: OAA′ equilateral and AM′ its median to OA′, square to
        // it; half of it, 3 × √3/2 = 2.598.
        {"ex=cone&dims=0.5,3&choice=2",
         {"中心角 360° × 1/6 = 60°", "OA = OA′, ∠AOA′ = 60°なので△OAA′は正三角形",
          "M′はOA′の中点なので,AM′ ⊥ OA′", "△OAM′は30°, 60°, 90°の直角三角形",
          "OA : OM′ : AM′ = 2 : 1 : √3", "AM′ = 3√3/2 ≈ 2.60"},
         "OA = 3",
         "OM′ = 3/2",
         ""},
        // ℓ 3, 120°: ∠M′OH = 60°, OM′ = 3/2, OH = 3/4, M′H = 3√3/4, AH = 3 +
        // 3/4 = 15/4; 225/16 + 27/16 = 252/16 = 63/4, √63/2 = 3√7/2 = 3.969.
        {"ex=cone&dims=1,3&choice=2",
         {"中心角 360° × 1/3 = 120°", "M′から直線OAに垂線M′Hをひく", "∠M′OH = 180° − 120° = 60°",
          "OM′ = 3/2", "△OM′Hは30°, 60°, 90°の直角三角形", "OM′ : OH : M′H = 2 : 1 : √3",
          "OH = 3/4, M′H = 3√3/4", "AH = OA + OH = 3 + 3/4 = 15/4", "AM′² = AH² + M′H²",
          "= (15/4)² + (3√3/4)²", "= 225/16 + 27/16", "= 63/4", "AM′ = √(63/4) = 3√7/2 ≈ 3.97"},
         "AH = 15/4",
         "M′H = 3√3/4",
         "H"},
        // 240°: up to O and down to M, 3 + 3/2 = 9/2.
        {"ex=cone&dims=2,3&choice=2",
         {"中心角 360° × 2/3 = 240°", "180°以上なので,ひもは頂点Oを通る",
          "AM′ = OA + OM′ = 3 + 3/2 = 9/2 = 4.5"},
         nullptr,
         nullptr,
         ""},
        // 102.86°: 3.5² + 1.75² − 2 × 3.5 × 1.75 × cos 102.86° = 18.04, 4.25
        // measured.
        {"ex=cone&dims=1,3.5&choice=2",
         {"中心角 360° × 2/7 ≈ 102.86°", "展開図で線分AM′の長さをはかると", "AM′ ≈ 4.25"},
         nullptr,
         nullptr,
         ""},
    };
    for (const Worked& c : cases) {
        SCOPED_TRACE(c.link);
        const exercise::ShortestCheck check = checkOf(c.link, c.predictedRoute);
        EXPECT_EQ(check.working, c.working);
        EXPECT_EQ(check.triangle.has_value(), c.firstLeg != nullptr);
        if (c.firstLeg != nullptr) {
            EXPECT_EQ(check.firstLeg, c.firstLeg);
            EXPECT_EQ(check.secondLeg, c.secondLeg);
        }
        EXPECT_EQ(check.cornerLetter, c.cornerLetter);
    }
}

// The right angle of the 120° cone's triangle is H, on OA extended beyond O:
// with ℓ 3, by OH = ℓ/2 back to A, AH = 4.5, A′H = 3√3/2 and AA′ = 3√3; by
// OH = ℓ/4 to M, AH = 15/4, M′H = 3√3/4 and AM′ = 3√7/2. On the net, in the
// point table's halves.
TEST_F(WorkingTest, TheConesTriangleAt120DegreesHasItsRightAngleAtTheFootH) {
    const double root3 = std::sqrt(3.0);
    const struct {
        const char* link;
        double ah, endH, string;
    } cases[] = {
        {"ex=cone&dims=1,3", 4.5, 3 * root3 / 2, 3 * root3},
        {"ex=cone&dims=1,3&choice=2", 15.0 / 4, 3 * root3 / 4, 3 * std::sqrt(7.0) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const exercise::ShortestCheck check = checkOf(c.link);
        ASSERT_TRUE(check.triangle.has_value());
        const auto& [a, h, end] = *check.triangle;
        EXPECT_NEAR(Distance(a, h), c.ah / 2, 1e-9);
        EXPECT_NEAR(Distance(end, h), c.endH / 2, 1e-9);
        EXPECT_NEAR(Distance(a, end), c.string / 2, 1e-9);
    }
}

// To M with edge 4, N is the middle of HD′ and the right angle: BN = 3√3,
// NM = 1 and BM = 2√7 on the net, in the point table's halves.
TEST_F(WorkingTest, TheTetrahedronsTriangleToMHasItsRightAngleAtN) {
    const exercise::ShortestCheck check = checkOf("ex=tetrahedron&dims=4&choice=2");
    ASSERT_TRUE(check.triangle.has_value());
    const auto& [b, n, m] = *check.triangle;
    EXPECT_NEAR(Distance(b, n), 3 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(Distance(n, m), 0.5, 1e-9);
    EXPECT_NEAR(Distance(b, m), std::sqrt(7.0), 1e-9);
}

// The pyramid of base 2 and OA 4 on its flat fan, in the point table's
// halves: to A′ the right angle at H, A's foot on OC, AH = 7√15/8 and
// OH = 17/8 under OA = 4; to M′ at N, AN = 21√15/16, NM′ = 17/16 and
// AM′ = √1726/8.
TEST_F(WorkingTest, ThePyramidsTrianglesHaveTheirRightAnglesWhereTheWorkingSays) {
    const struct {
        const char* link;
        double first, second, across;
    } cases[] = {
        {"ex=pyramid&dims=2,4&choice=1", 7 * std::sqrt(15.0) / 8, 17.0 / 8, 4},
        {"ex=pyramid&dims=2,4&choice=2", 21 * std::sqrt(15.0) / 16, 17.0 / 16,
         std::sqrt(1726.0) / 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const exercise::ShortestCheck check = checkOf(c.link);
        ASSERT_TRUE(check.triangle.has_value());
        const auto& [start, corner, end] = *check.triangle;
        EXPECT_NEAR(Distance(start, corner), c.first / 2, 1e-9);
        EXPECT_NEAR(Distance(corner, end), c.second / 2, 1e-9);
        EXPECT_NEAR(Distance(start, end), c.across / 2, 1e-9);
    }
}

// A box of the canvas in device pixels.
struct Box {
    double left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment from (x1, y1) to (x2, y2) meets the box, by sampling
// it at every half pixel.
bool Meets(double x1, double y1, double x2, double y2, const Box& b) {
    const int steps = std::max(1, static_cast<int>(2 * std::hypot(x2 - x1, y2 - y1)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
    }
    return false;
}

// After the check on the flat net, every band under a line of the working
// stands clear of the figure's letters, dots and lines and of the
// triangle's: what was drawn before the first band, but for the nine
// dotted axes through the whole canvas. The desktop's opening size, and
// the canvas stretched tall and wide as a tablet's window stretches it.
TEST_F(WorkingTest, TheWorkingCoversNoLetterLineOrPointOfTheFigure) {
    constexpr Rgb kBand{255, 255, 210};
    const QSize opening = topWindow().size();
    for (const QSize size : {opening, QSize(721, 1000), QSize(1100, 640)}) {
        topWindow().resize(size);
        QCoreApplication::processEvents();
        for (const char* link :
             {"ex=cone&dims=1,3&panel=after", "ex=cone&dims=0.5,1.5&panel=after",
              "ex=cone&dims=1,4&panel=after", "ex=cone&dims=0.5,3&panel=after",
              "ex=cone&dims=1,3&choice=2&panel=after", "ex=cone&dims=1,4&choice=2&panel=after",
              "ex=cone&dims=0.5,3&choice=2&panel=after", "ex=cylinder&dims=1.5,4,1&panel=after",
              "ex=tetrahedron&dims=4&choice=2&panel=after",
              "ex=pyramid&dims=2,4&choice=1&panel=after",
              "ex=pyramid&dims=2,4&choice=2&panel=after",
              "ex=cone&dims=1,3&panel=after&ruby=on&ud=on",
              "ex=tetrahedron&dims=4&choice=2&panel=after&ruby=on&ud=on",
              "ex=pyramid&dims=2,4&choice=2&panel=after&ruby=on&ud=on"}) {
            SCOPED_TRACE(std::string(link) + " at " + std::to_string(size.width()) + " x " +
                         std::to_string(size.height()));
            window::RaiseTaskLink(system(), link);
            typeInto("predictionBox", QStringLiteral("5"));
            click(button("checkButton"));
            ASSERT_EQ(bar("HScroll5")->value(), 90);
            const std::vector<CanvasOp>& record = canvas().record();
            const auto device = [&](float x, float y) { return canvas().toDevice(x, y); };
            std::vector<Box> bands;
            std::size_t firstBand = record.size();
            for (std::size_t i = 0; i < record.size(); ++i) {
                const CanvasOp& op = record[i];
                if (op.kind != CanvasOp::Kind::Line || op.colour != kBand) continue;
                firstBand = std::min(firstBand, i);
                const toolkit::DevicePoint a = device(op.x1, op.y1), b = device(op.x2, op.y2);
                bands.push_back({std::min(a.x, b.x), a.y - op.width / 2.0, std::max(a.x, b.x),
                                 a.y + op.width / 2.0});
            }
            ASSERT_GE(bands.size(), 3u);
            // Every line of the working, to the last, within the canvas.
            const toolkit::DeviceRect canvasArea = canvas().area();
            for (const Box& band : bands) {
                EXPECT_GE(band.top, canvasArea.y - 0.5);
                EXPECT_LE(band.bottom, canvasArea.y + canvasArea.height + 0.5);
                EXPECT_LE(band.right, canvasArea.x + canvasArea.width + 0.5);
            }
            for (std::size_t i = 9; i < firstBand; ++i) {
                const CanvasOp& op = record[i];
                const toolkit::DevicePoint a = device(op.x1, op.y1);
                for (const Box& band : bands) {
                    if (op.kind == CanvasOp::Kind::Text) {
                        // A letter's box: its measured width, 1.2 em high.
                        const double width = canvas().textWidth(op.text, op.fontName, op.fontSize);
                        const Box letter{a.x, a.y, a.x + width, a.y + op.fontSize * 96 / 72 * 1.2};
                        EXPECT_FALSE(Overlap(letter, band)) << op.text;
                    } else if (op.kind == CanvasOp::Kind::Dot) {
                        const double r = op.width / 2.0;
                        EXPECT_FALSE(Overlap({a.x - r, a.y - r, a.x + r, a.y + r}, band))
                            << "a dot at " << a.x << ", " << a.y;
                    } else {
                        const toolkit::DevicePoint b = device(op.x2, op.y2);
                        EXPECT_FALSE(Meets(a.x, a.y, b.x, b.y, band))
                            << "a line from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
                    }
                }
            }
            // The figure's letters stand whole inside the canvas, the
            // triangle's captions among them, and apart from each other.
            const toolkit::DeviceRect area = canvas().area();
            std::vector<std::pair<std::string, Box>> letters;
            for (std::size_t i = 9; i < firstBand; ++i) {
                const CanvasOp& op = record[i];
                if (op.kind != CanvasOp::Kind::Text) continue;
                const toolkit::DevicePoint a = device(op.x1, op.y1);
                const double width = canvas().textWidth(op.text, op.fontName, op.fontSize);
                EXPECT_GE(a.x, area.x) << op.text;
                EXPECT_LE(a.x + width, area.x + area.width) << op.text;
                // The ink of a letter: its width, and from a fifth of its em
                // below its top to the baseline.
                const double em = op.fontSize * 96 / 72;
                letters.push_back({op.text, {a.x, a.y + 0.2 * em, a.x + width, a.y + 1.05 * em}});
            }
            for (std::size_t i = 0; i < letters.size(); ++i)
                for (std::size_t j = i + 1; j < letters.size(); ++j)
                    EXPECT_FALSE(Overlap(letters[i].second, letters[j].second))
                        << letters[i].first << " and " << letters[j].first;
        }
    }
}

// Legs given exactly are squared as fractions: (1/2)² + (1/2)² = 2/4 = 1/2,
// √(1/2) = √2/2 = 0.707; (√3)² + 1² = 3 + 1 = 4, √4 = 2.
TEST(PythagorasInFractions, SquaresEachLegAsAFraction) {
    const struct {
        exercise::WrittenLength a, b, result;
        std::vector<std::string> working;
    } cases[] = {
        {exercise::WrittenRoot(1, 2),
         exercise::WrittenRoot(1, 2),
         exercise::WrittenRoot(2, 2),
         {"x² = a² + b²", "= (1/2)² + (1/2)²", "= 1/4 + 1/4", "= 1/2", "x = √(1/2) = √2/2 ≈ 0.71"}},
        {exercise::WrittenRoot(3, 1),
         exercise::WrittenRoot(1, 1),
         exercise::WrittenRoot(4, 1),
         {"x² = a² + b²", "= (√3)² + 1²", "= 3 + 1", "= 4", "x = √4 = 2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exercise::PythagorasInFractions("x", {"a", c.a}, {"b", c.b}, c.result),
                  c.working);
}

struct Panel {
    const char* link;
    std::vector<std::string> lines;  // as read aloud, the string's length left out
};

TEST_F(WorkingTest, ThePanelSaysTheShortestAsWorkedOutByHand) {
    const Panel cases[] = {
        // As in the check above: 3√401/4 and √2329/4 set as fractions.
        {"ex=band&dims=1.5,1,6.5&choice=2", {"最短 4分の3√401 ≈ 15.02", "（展開図の帯の対角線）"}},
        {"ex=band&dims=2.5,3,3&choice=2", {"最短 4分の√2329 ≈ 12.06", "（展開図の帯の対角線）"}},
        // k = 0 once round 2(3 + 3) = 12: exact, no decimal.
        {"ex=band&dims=2.5,3,3&choice=1", {"最短 12", "（帯の長さ 2(EF + FG)）"}},
        {"ex=cylinder&dims=1.5,4,1", {"最短 √(9π² + 16) ≈ 10.24", "（展開図の長方形の対角線）"}},
        {"ex=cone&dims=0.5,1.5", {"中心角 360° × 1/3 = 120°", "最短 2分の3√3 ≈ 2.60（弦AA′）"}},
        {"ex=cone&dims=0.5,2.5", {"中心角 360° × 1/5 = 72°", "最短 ≈ 2.94（弦AA′）"}},
        {"ex=cone&dims=1.5,3",
         {"中心角 360° × 1/2 = 180°", "最短 6（直径AA′）",
          "中心角が180°なので、AA′は頂点Oを通る直径"}},
        {"ex=cone&dims=2,3",
         {"中心角 360° × 2/3 = 240°", "最短 6（頂点Oを通る）",
          "中心角が180°以上なので、弦AA′は展開図の外"}},
        {"ex=pyramid&dims=2,4", {"最短 4分の7√15 ≈ 6.78", "（線分AA′）"}},
        {"ex=pyramid&dims=2,4&choice=2", {"最短 8分の√1726 ≈ 5.19", "（線分AM′）"}},
        {"ex=pyramid&dims=2,1.5",
         {"最短 3", "（頂点Oを通る）", "∠AOA′が180°以上なので、線分AA′は展開図の外"}},
    };
    for (const Panel& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(shortestPanelLines(c.link), c.lines);
    }
}

// What the pupil sees of the cone after the check, the net with its
// triangle and working and the length panel, at angles special and not.
TEST_F(WorkingTest, TheConesPictureAndPanelHaveNoTrigonometry) {
    for (const char* link : {"ex=cone&dims=0.5,2.5&panel=after", "ex=cone&dims=1.5,3.5&panel=after",
                             "ex=cone&dims=1,3&panel=after", "ex=cone&dims=1,4&panel=after",
                             "ex=cone&dims=0.5,3&panel=after", "ex=cone&dims=1.5,3&panel=after"}) {
        SCOPED_TRACE(link);
        window::RaiseTaskLink(system(), link);
        typeInto("predictionBox", QStringLiteral("5"));
        click(button("checkButton"));
        ASSERT_FALSE(widget("lengthPanel")->isHidden());
        std::vector<std::string> texts;
        for (const CanvasOp& op : letters()) texts.push_back(op.text);
        for (const CanvasOp& op :
             dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel).record())
            if (op.kind == CanvasOp::Kind::Text) texts.push_back(op.text);
        // The working and the panel's shortest are there to be read.
        const auto shows = [&](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return text.find(part) != std::string::npos;
            });
        };
        EXPECT_TRUE(shows("AA′"));
        EXPECT_TRUE(shows("最短"));
        for (const std::string& text : texts)
            for (const char* function : {"sin", "cos", "tan"})
                EXPECT_EQ(text.find(function), std::string::npos) << text;
    }
}

}  // namespace
