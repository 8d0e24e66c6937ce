// The string round the triangular prism, against the base's sides, the net
// laid flat, distances in space and a numerical search over P's height.
#include "prism/Prism.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/RecordCanvas.h"

namespace {

using prism::Prism;
using prism::SpacePoint;

using testing_support::Distance;

class PrismCase : public ::testing::TestWithParam<Prism> {};

TEST_P(PrismCase, KeepsItsSidesAndUnrollsIntoOneStrip) {
    const Prism p = GetParam();
    const double sides[3] = {p.ab, p.bc, p.ca};
    for (const double unfold : {0.0, 30.0, 60.0, 90.0}) {
        SCOPED_TRACE(unfold);
        for (int side = 0; side <= 2; ++side)
            EXPECT_NEAR(Distance(prism::BaseCorner(p, side, unfold),
                                 prism::BaseCorner(p, side + 1, unfold)),
                        sides[side] / 2, 1e-12);
    }
    // Closed, the way round comes back to A; flat, A, B, C and A again lie
    // on AB's line, the whole way round apart.
    EXPECT_NEAR(Distance(prism::BaseCorner(p, 0, 0), prism::BaseCorner(p, 3, 0)), 0, 1e-12);
    const SpacePoint a = prism::BaseCorner(p, 0, 90), again = prism::BaseCorner(p, 3, 90);
    EXPECT_NEAR(Distance(a, again), (p.ab + p.bc + p.ca) / 2, 1e-12);
    for (int corner = 1; corner <= 2; ++corner) {
        const SpacePoint c = prism::BaseCorner(p, corner, 90);
        EXPECT_NEAR(c.x, a.x, 1e-12);
        EXPECT_NEAR(prism::SideNormal(p, corner, 90).x, 1, 1e-12);
    }
}

TEST_P(PrismCase, TheStringMatchesSpaceAndANumericalSearch) {
    const Prism p = GetParam();
    const SpacePoint a = prism::BaseCorner(p, 0, 0), b = prism::BaseCorner(p, 1, 0),
                     c = prism::BaseCorner(p, 2, 0);
    double best = INFINITY, bestAt = 0;
    constexpr int kSteps = 20000;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = p.height * i / kSteps;
        // In space, halved: A to BE, to P on CF, up to D above A.
        const SpacePoint onBE = prism::Raised(b, prism::HeightOnBE(p, t));
        const SpacePoint onCF = prism::Raised(c, t), d = prism::Raised(a, p.height);
        const double inSpace = 2 * (Distance(a, onBE) + Distance(onBE, onCF) + Distance(onCF, d));
        if (i % 2000 == 0) {
            EXPECT_NEAR(prism::StringLength(p, t), inSpace, 1e-9);
        }
        if (inSpace < best) {
            best = inSpace;
            bestAt = t;
        }
    }
    const double diagonal = std::hypot(p.ab + p.bc + p.ca, p.height);
    EXPECT_NEAR(prism::ShortestLength(p), diagonal, 1e-12);
    EXPECT_NEAR(best, diagonal, 1e-6);
    EXPECT_NEAR(prism::ShortestHeightOfP(p), bestAt, p.height / kSteps);
}

INSTANTIATE_TEST_SUITE_P(Prisms, PrismCase,
                         ::testing::Values(Prism{3, 4, 5, 4}, Prism{2, 2, 2, 6},
                                           Prism{5, 5, 8, 1.5}, Prism{1, 6.5, 6, 3}));

TEST(Prism, ATriangleNeedsEachSideShorterThanTheOtherTwo) {
    EXPECT_TRUE(prism::TriangleExists({3, 4, 5, 1}));
    EXPECT_FALSE(prism::TriangleExists({3, 4, 7, 1}));
    EXPECT_FALSE(prism::TriangleExists({1, 1, 2.5, 1}));
    EXPECT_EQ(exercise::AsWritten(prism::WrittenShortest({3, 4, 5, 4})), "4√10 ≈ 12.65");
}

}  // namespace
