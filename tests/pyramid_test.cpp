// The string round the square pyramid, against a numerical search over the
// closed solid, and its sides against the fan of four isosceles triangles.
#include "pyramid/Pyramid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/RecordCanvas.h"

namespace {

using pyramid::End;
using pyramid::Pyramid;
using pyramid::SpacePoint;

using testing_support::Between;
using testing_support::Distance;
using testing_support::LeastByThirds;

// The apex angle of a side, from its own isosceles triangle.
double ApexAngle(const Pyramid& p) {
    return 2 * std::asin(p.base / (2 * p.lateral));
}

TEST(Pyramid, TheSidesKeepTheirEdgesAndOpenIntoAFlatFanHangingFromO) {
    for (const Pyramid p : {Pyramid{2, 4}, Pyramid{3, 5}, Pyramid{2, 1.5}, Pyramid{6, 6}}) {
        SCOPED_TRACE(testing::Message() << p.base << ", " << p.lateral);
        for (const double unfold : {0.0, 25.0, 60.0, 90.0}) {
            SCOPED_TRACE(unfold);
            const SpacePoint o = pyramid::Corner(p, 0, unfold);
            for (int corner = 1; corner <= 5; ++corner) {
                EXPECT_NEAR(Distance(o, pyramid::Corner(p, corner, unfold)), p.lateral / 2, 1e-12);
                if (corner < 5) {
                    EXPECT_NEAR(Distance(pyramid::Corner(p, corner, unfold),
                                         pyramid::Corner(p, corner + 1, unfold)),
                                p.base / 2, 1e-12);
                }
            }
        }
        // Closed: A′ is A, the base a level square of diagonal a√2, O above
        // its middle; each side's normal points away from the solid's middle.
        const SpacePoint a = pyramid::Corner(p, 1, 0), c = pyramid::Corner(p, 3, 0);
        EXPECT_NEAR(Distance(a, pyramid::Corner(p, 5, 0)), 0, 1e-12);
        EXPECT_NEAR(Distance(a, c), p.base * std::numbers::sqrt2 / 2, 1e-12);
        EXPECT_NEAR(Distance(pyramid::Corner(p, 2, 0), pyramid::Corner(p, 4, 0)),
                    p.base * std::numbers::sqrt2 / 2, 1e-12);
        for (int corner = 2; corner <= 4; ++corner)
            EXPECT_NEAR(pyramid::Corner(p, corner, 0).z, a.z, 1e-12);
        const SpacePoint o = pyramid::Corner(p, 0, 0);
        EXPECT_NEAR(o.x, 0, 1e-12);
        EXPECT_NEAR(o.y, 0, 1e-12);
        EXPECT_GT(o.z, a.z);
        for (int side = 0; side < 4; ++side) {
            const SpacePoint n = pyramid::SideNormal(p, side, 0);
            const SpacePoint x = pyramid::Corner(p, side + 1, 0),
                             y = pyramid::Corner(p, side + 2, 0);
            const SpacePoint middle{(o.x + x.x + y.x) / 3, (o.y + x.y + y.y) / 3,
                                    (o.z + x.z + y.z) / 3};
            EXPECT_GT(n.x * middle.x + n.y * middle.y + n.z * middle.z, 0) << side;
        }
        // Open: every corner in the plane of O facing -x, OC straight down,
        // and the sides round O one apex angle after another, A to A′.
        const SpacePoint flatO = pyramid::Corner(p, 0, 90);
        const SpacePoint flatC = pyramid::Corner(p, 3, 90);
        EXPECT_NEAR(flatC.y, flatO.y, 1e-12);
        EXPECT_LT(flatC.z, flatO.z);
        const double beta = ApexAngle(p);
        for (int corner = 1; corner <= 5; ++corner) {
            const SpacePoint v = pyramid::Corner(p, corner, 90);
            EXPECT_NEAR(v.x, flatO.x, 1e-12) << corner;
            // From straight down, turning towards +y.
            const double angle = std::atan2(v.y - flatO.y, flatO.z - v.z);
            EXPECT_NEAR(std::fabs(angle), std::fabs(corner - 3) * beta, 1e-9) << corner;
            if (corner != 3) {
                EXPECT_EQ(angle > 0, corner < 3) << corner;
            }
        }
        for (int side = 0; side < 4; ++side) {
            const SpacePoint n = pyramid::SideNormal(p, side, 90);
            EXPECT_NEAR(n.x, -1, 1e-12) << side;
        }
    }
}

struct Case {
    Pyramid pyramid;
    double shortestByHand;
    const char* written;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.pyramid.base << ", " << c.pyramid.lateral
        << (c.pyramid.end == End::A ? " to A" : " to M");
}

class PyramidString : public ::testing::TestWithParam<Case> {};

// Over the closed solid, the string through P on OC is as short as it can
// be over OB and over OD: a search for the two crossings in space.
TEST_P(PyramidString, MatchesASearchOverTheClosedSolid) {
    const Case c = GetParam();
    const Pyramid& p = c.pyramid;
    const SpacePoint o = pyramid::Corner(p, 0, 0), a = pyramid::Corner(p, 1, 0),
                     b = pyramid::Corner(p, 2, 0), cc = pyramid::Corner(p, 3, 0),
                     d = pyramid::Corner(p, 4, 0);
    const SpacePoint end = p.end == End::A ? a : Between(o, a, 0.5);
    const auto inSpace = [&](double t, double& onOB, double& onOD) {
        const SpacePoint at = Between(o, cc, t / p.lateral);
        const double first = LeastByThirds(
            [&](double x) {
                return Distance(a, Between(o, b, x)) + Distance(Between(o, b, x), at);
            },
            onOB);
        const double second = LeastByThirds(
            [&](double y) {
                return Distance(at, Between(o, d, y)) + Distance(Between(o, d, y), end);
            },
            onOD);
        return 2 * (first + second);
    };
    for (const double share : {0.0, 0.2, 0.55, 0.9, 1.0}) {
        SCOPED_TRACE(share);
        const double t = share * p.lateral;
        double onOB = 0, onOD = 0;
        EXPECT_NEAR(pyramid::StringLength(p, t), inSpace(t, onOB, onOD), 1e-9);
        EXPECT_NEAR(pyramid::CrossingOfOB(p, t), onOB * p.lateral, 1e-6);
        EXPECT_NEAR(pyramid::CrossingOfOD(p, t), onOD * p.lateral, 1e-6);
    }
    double bestAt = 0, onOB = 0, onOD = 0;
    const double best =
        LeastByThirds([&](double s) { return inSpace(s * p.lateral, onOB, onOD); }, bestAt);
    EXPECT_NEAR(pyramid::ShortestLength(p), c.shortestByHand, 1e-12);
    EXPECT_NEAR(best, c.shortestByHand, 1e-9);
    EXPECT_NEAR(pyramid::ShortestDistanceOfP(p), bestAt * p.lateral, 1e-6);
    EXPECT_EQ(exercise::AsWritten(pyramid::WrittenShortest(p)), c.written);
}

// By hand, on the fan: the chord 2ℓ sin 2β with cos β = 1 − a²/(2ℓ²), so
// for a 2, ℓ 4 sin β = √15/8, cos β = 7/8 and AA′ = 8 × 2 × √15/8 × 7/8; to
// M′, from H (AH = 7√15/8, OH = 17/8) and N, AM′² = (21√15/16)² + (17/16)²
// = 6904/256. For a 3, ℓ 5, cos β = 41/50 and sin β = 3√91/50. For a 2,
// ℓ 1.5 the fan passes 180°: up to O and down, ℓ + ℓ or ℓ + ℓ/2.
INSTANTIATE_TEST_SUITE_P(
    Fans, PyramidString,
    ::testing::Values(
        Case{{2, 4, End::A}, 7 * std::sqrt(15.0) / 4, "7√15/4 ≈ 6.78"},
        Case{{2, 4, End::Midpoint}, std::sqrt(1726.0) / 8, "√1726/8 ≈ 5.19"},
        Case{{3, 5, End::A}, 123 * std::sqrt(91.0) / 125, "123√91/125 ≈ 9.39"},
        Case{{1, 2, End::A}, 7 * std::sqrt(15.0) / 8, "7√15/8 ≈ 3.39"},
        Case{{2, 1.5, End::A}, 3, "3"}, Case{{2, 1.5, End::Midpoint}, 2.25, "9/4 = 2.25"},
        Case{{1.3, 4, End::A}, 2 * 4 * std::sin(2 * 2 * std::asin(1.3 / 8)), "≈ 4.86"}));

// On the flat fan the shortest string is one straight line: A, its
// crossings of OB, OC and OD and its end all on the segment from A to the
// end, in that order.
TEST(Pyramid, TheShortestIsOneStraightLineOnTheFan) {
    for (const Pyramid p : {Pyramid{2, 4, End::A}, Pyramid{2, 4, End::Midpoint},
                            Pyramid{3, 5, End::Midpoint}, Pyramid{1, 4.5, End::A}}) {
        SCOPED_TRACE(testing::Message() << p.base << ", " << p.lateral);
        const double t = pyramid::ShortestDistanceOfP(p);
        const SpacePoint along[] = {
            pyramid::Corner(p, 1, 90), pyramid::OnEdge(p, 2, pyramid::CrossingOfOB(p, t), 90),
            pyramid::OnEdge(p, 3, t, 90), pyramid::OnEdge(p, 4, pyramid::CrossingOfOD(p, t), 90),
            pyramid::OnEdge(p, 5, pyramid::EndDistance(p), 90)};
        const double whole = Distance(along[0], along[4]);
        EXPECT_NEAR(whole, pyramid::ShortestLength(p) / 2, 1e-12);
        double walked = 0;
        for (int i = 0; i < 4; ++i) walked += Distance(along[i], along[i + 1]);
        EXPECT_NEAR(walked, whole, 1e-12);
    }
}

TEST(Pyramid, ExistsOnlyWithOAOverHalfTheBasesDiagonal) {
    EXPECT_TRUE(pyramid::Exists({2, 1.5}));
    EXPECT_FALSE(pyramid::Exists({2, 1.4}));
    EXPECT_FALSE(pyramid::Exists({4, 2.5}));
    EXPECT_TRUE(pyramid::Exists({4, 3}));
}

}  // namespace
