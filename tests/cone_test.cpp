// The loop round a cone: the sector's angle, the loop through P, and the
// shortest, against values worked out by hand and a search over P's place.
#include <gtest/gtest.h>

#include <cmath>

#include "cone/Loop.h"
#include "cone/Panel.h"
#include "support/RecordCanvas.h"

namespace {

using cone::Cone;
using testing_support::LeastBySampling;

constexpr double kPi = 3.14159265358979323846;

double Sin(double degrees) {
    return std::sin(degrees * kPi / 180);
}

TEST(ConeLoop, ThroughPAsWorkedOutByHand) {
    // r = 1, ℓ = 3: a sector of 120°, the line opposite A at 60° from it.
    const Cone c{1, 3};
    EXPECT_NEAR(cone::CentralAngle(c), 120, 1e-12);
    EXPECT_NEAR(cone::LoopLength(c, 0), 6, 1e-12);  // up to O and down again
    EXPECT_NEAR(cone::LoopLength(c, 3), 6, 1e-12);  // A, P and A′ an equilateral pair
    // P at 1.5 from O: the law of cosines, 9 + 2.25 - 2 × 3 × 1.5 × cos 60°.
    EXPECT_NEAR(cone::LoopLength(c, 1.5), 2 * std::sqrt(6.75), 1e-12);
}

TEST(ConeLoop, TheShortestIsTheChordOrTheWayThroughTheApex) {
    const struct {
        double r, slant;
        double angle;
        double shortest;
        bool throughApex;
    } cases[] = {
        {0.5, 3, 60, 3, false},                  // ℓ
        {1, 4, 90, 4 * std::sqrt(2.0), false},   // ℓ√2
        {1, 3, 120, 3 * std::sqrt(3.0), false},  // ℓ√3
        {1.5, 3, 180, 6, true},                  // 2ℓ: the chord runs through O
        {3, 5, 216, 10, true},                   // the chord would leave the sector
        {0.5, 2.5, 72, 5 * Sin(36), false},
        {1.5, 3.5, 360.0 * 3 / 7, 7 * Sin(180.0 * 3 / 7), false},
        {4.5, 5, 324, 10, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.r << " " << t.slant);
        const Cone c{t.r, t.slant};
        EXPECT_NEAR(cone::CentralAngle(c), t.angle, 1e-9);
        EXPECT_EQ(cone::ShortestRunsThroughApex(c), t.throughApex);
        EXPECT_NEAR(cone::ShortestLength(c), t.shortest, 1e-9);
        EXPECT_NEAR(cone::LoopLength(c, cone::ShortestDistanceOfP(c)), t.shortest, 1e-9);
        double at = 0;
        EXPECT_NEAR(
            LeastBySampling([&](double t) { return cone::LoopLength(c, t); }, 0, c.slant, at),
            t.shortest, 1e-6);
        EXPECT_NEAR(at, cone::ShortestDistanceOfP(c), t.slant / 1000);
    }
}

TEST(ConeLoop, TheAngleAndTheShortestAsAPupilWritesThem) {
    const struct {
        Cone c;
        const char* angle;
        const char* shortest;
    } cases[] = {
        {{1, 3}, "360° × 1/3 = 120°", "3√3 ≈ 5.20"},
        {{0.5, 1.5}, "360° × 1/3 = 120°", "3√3/2 ≈ 2.60"},
        {{1, 4}, "360° × 1/4 = 90°", "4√2 ≈ 5.66"},
        {{0.5, 2}, "360° × 1/4 = 90°", "2√2 ≈ 2.83"},
        {{0.5, 3}, "360° × 1/6 = 60°", "3"},
        {{1.5, 3}, "360° × 1/2 = 180°", "6"},
        {{3, 5}, "360° × 3/5 = 216°", "10"},
        // Other angles: the chord as measured, 2ℓ times the table's sine of
        // half the angle: 5 × 0.5878, 7 × 0.9749, 6 × 0.2588.
        {{0.5, 2.5}, "360° × 1/5 = 72°", "≈ 2.94"},
        {{1.5, 3.5}, "360° × 3/7 ≈ 154.29°", "≈ 6.82"},
        {{0.25, 3}, "360° × r/ℓ ≈ 30.00°", "≈ 1.55"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.shortest);
        EXPECT_EQ(cone::CentralAngleAsWritten(t.c), t.angle);
        EXPECT_EQ(cone::ShortestAsWritten(t.c), t.shortest);
    }
}

TEST(ConeLoop, ThePanelWorksTheAngleOutAndSaysPlainlyWhenTheLoopRunsThroughO) {
    // 120°: P halfway, 2√(9 + 2.25 - 4.5) = 5.20, the chord 3√3 as short.
    EXPECT_EQ(exercise::SpokenPanelLines(cone::PanelLines({1, 3}, 1.5)),
              "中心角 360° × 1/3 = 120°\nいまの長さ 5.20\n最短 3√3 ≈ 5.20（弦AA′）");
    // 240°: P at 1 from O, 2√(9 + 1 + 3) = 2√13 = 7.21; the shortest is 2ℓ.
    EXPECT_EQ(exercise::SpokenPanelLines(cone::PanelLines({2, 3}, 1)),
              "中心角 360° × 2/3 = 240°\nいまの長さ 7.21\n最短 6（頂点Oを通る）\n"
              "中心角が180°以上なので、弦AA′は展開図の外");
}

// On to the midpoint M of OA: on the sector the string runs from A to M′,
// halfway along OA′, the triangle OAM′ with OA = ℓ and OM′ = ℓ/2 about the
// central angle. By hand: 60° is half the equilateral OAA′, AM′ = ℓ√3/2;
// 90° gives ℓ² + ℓ²/4; 120° the foot H on OA beyond O with OH = ℓ/4 and
// M′H = ℓ√3/4, (5ℓ/4)² + 3ℓ²/16 = 7ℓ²/4; from 180° on up to O and down to
// M, ℓ + ℓ/2. At other angles the law of cosines gives the figure to check
// the search against: 3.5² + 1.75² − 2 × 3.5 × 1.75 × cos(720°/7).
TEST(ConeToMidpoint, TheShortestRunsFromAToMPrimeOrThroughTheApex) {
    const struct {
        double r, slant;
        double shortest;
        bool throughApex;
        const char* written;
    } cases[] = {
        {0.5, 3, 1.5 * std::sqrt(3.0), false, "3√3/2 ≈ 2.60"},
        {1, 4, 2 * std::sqrt(5.0), false, "2√5 ≈ 4.47"},  // √(16 + 4)
        {1, 3, 1.5 * std::sqrt(7.0), false, "3√7/2 ≈ 3.97"},
        {1.5, 3, 4.5, true, "9/2 = 4.5"},
        {2, 3, 4.5, true, "9/2 = 4.5"},
        {1, 3.5,
         std::sqrt(3.5 * 3.5 + 1.75 * 1.75 - 2 * 3.5 * 1.75 * std::cos(720.0 / 7 * kPi / 180)),
         false, "≈ 4.25"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.r << " " << t.slant);
        const Cone c{t.r, t.slant, cone::End::Midpoint};
        EXPECT_EQ(cone::ShortestRunsThroughApex(c), t.throughApex);
        EXPECT_NEAR(cone::ShortestLength(c), t.shortest, 1e-9);
        EXPECT_EQ(cone::ShortestAsWritten(c), t.written);
        double at = 0;
        EXPECT_NEAR(
            LeastBySampling([&](double d) { return cone::LoopLength(c, d); }, 0, c.slant, at),
            t.shortest, 1e-6);
        EXPECT_NEAR(at, cone::ShortestDistanceOfP(c), t.slant / 1000);
        EXPECT_NEAR(cone::LoopLength(c, cone::ShortestDistanceOfP(c)), t.shortest, 1e-9);
    }
}

TEST(ConeToMidpoint, ThePanelNamesTheSegmentAMPrime) {
    // 90°, P at 2 from O, 45° from each cut: √(16 + 4 − 16 cos 45°) +
    // √(4 + 4 − 8 cos 45°) = 2.9472 + 1.5307 = 4.48.
    EXPECT_EQ(exercise::SpokenPanelLines(cone::PanelLines({1, 4, cone::End::Midpoint}, 2)),
              "中心角 360° × 1/4 = 90°\nいまの長さ 4.48\n最短 2√5 ≈ 4.47（線分AM′）");
    // 240°, P at 1 from O, 120° from each cut: √(9 + 1 + 3) + √(2.25 + 1 + 1.5)
    // = 3.6056 + 2.1794 = 5.79.
    EXPECT_EQ(
        exercise::SpokenPanelLines(cone::PanelLines({2, 3, cone::End::Midpoint}, 1)),
        "中心角 360° × 2/3 = 240°\nいまの長さ "
        "5.79\n最短 2分の9 = 4.5（頂点Oを通る）\n中心角が180°以上なので、線分AM′は展開図の外");
}

}  // namespace
