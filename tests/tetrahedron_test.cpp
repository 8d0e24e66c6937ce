// The string over the regular tetrahedron, against distances in space and a
// numerical search over P's place, and its net against the rhombus.
#include "tetrahedron/Tetrahedron.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/RecordCanvas.h"

namespace {

using tetrahedron::End;
using tetrahedron::SpacePoint;

using testing_support::Between;
using testing_support::Distance;

// Here a is twice the solid's edge: a = 4 gives six edges of 2, and the pairs v < w take each edge
// once.
TEST(Tetrahedron, EveryEdgeIsAndTheNetIsARhombusOfThem) {
    for (const double a : {0.5, 3.0, 4.0, 7.5}) {
        SCOPED_TRACE(a);
        for (int v = 0; v < 4; ++v)
            for (int w = v + 1; w < 4; ++w)
                EXPECT_NEAR(Distance(tetrahedron::Vertex(a, v), tetrahedron::Vertex(a, w)), a / 2,
                            1e-12);
        const SpacePoint A = tetrahedron::Vertex(a, 0), B = tetrahedron::Vertex(a, 1),
                         C = tetrahedron::Vertex(a, 2);
        // Turning about AC must keep D as far from A and from C at any angle, or the face would
        // stretch while it opens.
        for (const double unfold : {0.0, 30.0, 60.0, 90.0}) {
            const SpacePoint d = tetrahedron::Opened(a, tetrahedron::Vertex(a, 3), unfold);
            EXPECT_NEAR(Distance(d, A), a / 2, 1e-12);
            EXPECT_NEAR(Distance(d, C), a / 2, 1e-12);
        }
        // Flat: in the plane of ABC, across AC from B, BD′ the long diagonal.
        const SpacePoint d = tetrahedron::Opened(a, tetrahedron::Vertex(a, 3), 90);
        EXPECT_NEAR(d.x, A.x, 1e-12);
        // Two equilateral triangles of side a / 2 share AC, so BD′ is twice their height: 2√3 for
        // a = 4. Folded to the wrong side, D would land on B and give 0.
        EXPECT_NEAR(Distance(B, d), std::sqrt(3.0) * a / 2, 1e-12);
        const SpacePoint n = tetrahedron::OpenedNormal(a, 90);
        EXPECT_NEAR(n.x, 1, 1e-12);
    }
}

struct Case {
    double edge;
    End end;
    // On the doubled scale of StringLength: for edge 4 the diagonal BD′ is 2√3, and the value
    // expected here is 4√3.
    double shortestByHand;
    const char* written;
};

class TetrahedronString : public ::testing::TestWithParam<Case> {};

TEST_P(TetrahedronString, MatchesSpaceAndANumericalSearch) {
    const Case c = GetParam();
    const double a = c.edge;
    const SpacePoint A = tetrahedron::Vertex(a, 0), B = tetrahedron::Vertex(a, 1),
                     C = tetrahedron::Vertex(a, 2);
    const SpacePoint end =
        c.end == End::D ? tetrahedron::Vertex(a, 3) : tetrahedron::MidpointOfCD(a);
    double best = INFINITY, bestAt = 0;
    constexpr int kSteps = 20000;
    for (int i = 0; i <= kSteps; ++i) {
        // t runs from 0 to a while AC is only a / 2 long, so t / a is P's fraction of the way from
        // A to C.
        const double t = a * i / kSteps;
        // In space, halved: B to P on AC, P straight to the end on ACD.
        const SpacePoint p = Between(A, C, t / a);
        const double inSpace = 2 * (Distance(B, p) + Distance(p, end));
        if (i % 1000 == 0) {
            EXPECT_NEAR(tetrahedron::StringLength(a, c.end, t), inSpace, 1e-9);
        }
        if (inSpace < best) {
            best = inSpace;
            bestAt = t;
        }
    }
    EXPECT_NEAR(tetrahedron::ShortestLength(a, c.end), c.shortestByHand, 1e-12);
    // The length is flat near its minimum, so it is held to 1e-6, while P's place is known only to
    // one step. For the midpoint of CD the straight line crosses AC at t = 2a / 3, between samples
    // 13333 and 13334.
    EXPECT_NEAR(best, c.shortestByHand, 1e-6);
    EXPECT_NEAR(tetrahedron::ShortestDistanceOfP(a, c.end), bestAt, a / kSteps);
    EXPECT_EQ(exercise::AsWritten(tetrahedron::WrittenShortest(a, c.end)), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TetrahedronString,
    ::testing::Values(Case{4, End::D, 4 * std::sqrt(3.0), "4√3 ≈ 6.93"},
                      Case{2.5, End::D, 2.5 * std::sqrt(3.0), "5√3/2 ≈ 4.33"},
                      Case{4, End::MidpointOfCD, 2 * std::sqrt(7.0), "2√7 ≈ 5.29"},
                      Case{2.5, End::MidpointOfCD, 1.25 * std::sqrt(7.0), "5√7/4 ≈ 3.31"},
                      Case{1.3, End::D, 1.3 * std::sqrt(3.0), "≈ 2.25"}));

}  // namespace
