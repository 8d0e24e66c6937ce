// Two points on the side of a cone: the taut strings between them against
// lengths worked out by hand, a search over a mesh of the side in space, and
// the sector they lie straight on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "cone/Picture.h"
#include "cone/Points.h"
#include "cone/Sheet.h"
#include "exercise/StringLength.h"

namespace {

using cone::Cone;
using cone::SidePoint;
using cone::SideRoute;

constexpr double kPi = 3.14159265358979323846;

struct Space {
    double x, y, z;
};
// A point of the side in space, in lengths, O at the origin: `out` down the
// slant, `around` the axis from A's line.
Space InSpace(const Cone& c, double out, double around) {
    const double across = out * c.radius / c.slant;
    const double down = out * std::sqrt(c.slant * c.slant - c.radius * c.radius) / c.slant;
    return {across * std::cos(around), across * std::sin(around), -down};
}
double Between(Space a, Space b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// On the sector of central angle 360° × r/ℓ, a turn of the axis spans r/ℓ
// of itself at O. Lengths by hand: the triangle OPQ with its angle at O.
TEST(ConePoints, BothWaysRoundAsWorkedOutByHand) {
    const struct {
        const char* what;
        Cone c;
        SidePoint p, q;
        double degrees[2], atApex[2];
        bool throughApex[2];
        double lengths[2];
    } cases[] = {
        // r 1, ℓ 3: half way round is 60° at O, an equilateral triangle.
        {"half way on the 120° sector",
         {1, 3},
         {3, 0},
         {3, kPi},
         {180, 180},
         {60, 60},
         {false, false},
         {3, 3}},
        // r 1, ℓ 4, A to the middle M of OA: along OA, or once round, 90°
        // at O: √(4² + 2²) = 2√5.
        {"A to M",
         {1, 4},
         {4, 0},
         {2, 0},
         {0, 360},
         {0, 90},
         {false, false},
         {2, 2 * std::sqrt(5.0)}},
        // r 1, ℓ 2: once round is 180° at O, the way through O, 2 + 1.
        {"once round through O", {1, 2}, {2, 0}, {1, 0}, {0, 360}, {0, 180}, {false, true}, {1, 3}},
        // r 3, ℓ 4: half way is 135° at O, the chord 2 × 4 × sin 67.5°.
        {"half way on the 270° sector",
         {3, 4},
         {4, 0},
         {4, kPi},
         {180, 180},
         {135, 135},
         {false, false},
         {8 * std::sin(67.5 * kPi / 180), 8 * std::sin(67.5 * kPi / 180)}},
        // A quarter of the way back on r 3, ℓ 4: 67.5° at O; forward, 202.5°.
        {"back a quarter",
         {3, 4},
         {2, kPi / 2},
         {3, 0},
         {90, 270},
         {67.5, 202.5},
         {false, true},
         {std::sqrt(4 + 9 - 12 * std::cos(67.5 * kPi / 180)), 5}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const std::vector<SideRoute> routes = cone::RoutesBetween(t.c, t.p, t.q);
        ASSERT_EQ(routes.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(routes[i].degrees, t.degrees[i], 1e-9) << i;
            EXPECT_NEAR(routes[i].atApex, t.atApex[i], 1e-9) << i;
            EXPECT_EQ(routes[i].throughApex, t.throughApex[i]) << i;
            EXPECT_NEAR(routes[i].length, t.lengths[i], 1e-9) << i;
        }
    }
}

// The shortest path over a mesh of the side in space, its points 3° round
// and 1/40 of the slant apart, joined to those up to three steps round and
// out: never much longer than the shortest route, nor shorter but for the
// chords that cut the curve.
double MeshSearch(const Cone& c, SidePoint p, SidePoint q) {
    constexpr int kRound = 120, kOut = 40, kReach = 3;
    const auto index = [](int i, int j) { return j * kRound + ((i % kRound) + kRound) % kRound; };
    const auto node = [&](int i, int j) {
        return InSpace(c, c.slant * j / kOut, 2 * kPi * i / kRound);
    };
    const auto at = [&](SidePoint s) {
        return std::pair{static_cast<int>(std::lround(s.around / (2 * kPi) * kRound)),
                         static_cast<int>(std::lround(s.out / c.slant * kOut))};
    };
    std::vector<double> best(static_cast<std::size_t>(kRound * (kOut + 1)), INFINITY);
    using Entry = std::pair<double, std::pair<int, int>>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto [pi, pj] = at(p);
    best[static_cast<std::size_t>(index(pi, pj))] = 0;
    open.push({0, {pi, pj}});
    while (!open.empty()) {
        const auto [d, here] = open.top();
        open.pop();
        const auto [i, j] = here;
        if (d > best[static_cast<std::size_t>(index(i, j))]) continue;
        // O is one point, reached from every line.
        const std::vector<std::pair<int, int>> next = [&] {
            std::vector<std::pair<int, int>> found;
            for (int di = -kReach; di <= kReach; ++di)
                for (int dj = -kReach; dj <= kReach; ++dj)
                    if ((di != 0 || dj != 0) && j + dj >= 0 && j + dj <= kOut)
                        found.push_back({i + di, j + dj});
            if (j == 0)
                for (int k = 0; k < kRound; ++k) found.push_back({k, 1});
            return found;
        }();
        for (const auto& [ni, nj] : next) {
            const double step = d + Between(node(i, j), node(ni, nj));
            double& there = best[static_cast<std::size_t>(index(ni, nj))];
            if (step < there) {
                there = step;
                open.push({step, {ni, nj}});
            }
        }
    }
    const auto [qi, qj] = at(q);
    return best[static_cast<std::size_t>(index(qi, qj))];
}

TEST(ConePoints, TheFirstRouteIsTheShortestAsAMeshOfTheSideFindsIt) {
    const struct {
        Cone c;
        SidePoint p, q;  // on the mesh's points
    } cases[] = {
        {{1, 3}, {3, 0}, {3, kPi}},
        {{1, 4}, {4, kPi / 6}, {2, 3 * kPi / 2}},
        {{3, 4}, {4, 0}, {1, kPi}},  // the far side, 135° at O
        {{2, 3}, {1.5, kPi / 3}, {3, 2 * kPi / 3}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.c.radius << " " << t.c.slant << " " << t.q.around);
        const double shortest = cone::RoutesBetween(t.c, t.p, t.q).front().length;
        const double searched = MeshSearch(t.c, t.p, t.q);
        EXPECT_GT(searched, shortest * 0.998);
        EXPECT_LT(searched, shortest * 1.02);
    }
}

// Flat, the sector keeps a straight route's length, and the string is one
// straight line on it from its start, P or P′, to Q.
TEST(ConePoints, OnTheFlatSectorTheStringIsOneStraightLineOfItsLength) {
    const Cone c{2, 5};
    const SidePoint p{4, 1}, q{2.5, 3};
    for (const SideRoute& route : cone::RoutesBetween(c, p, q)) {
        SCOPED_TRACE(route.degrees);
        ASSERT_FALSE(route.throughApex);
        const cone::RouteOnSector on = cone::OnSector(c, p, q, route);
        const scene::SpacePoint a =
            cone::Rotated(cone::SheetPoint(c, 90, p.out, on.from), p.around);
        const scene::SpacePoint b = cone::Rotated(cone::SheetPoint(c, 90, q.out, on.to), p.around);
        EXPECT_NEAR(a.z, b.z, 1e-12);
        EXPECT_NEAR(2 * std::hypot(b.x - a.x, b.y - a.y), route.length, 1e-9);
        // Closed, the sheet puts P and Q where they are on the cone.
        const scene::SpacePoint pc =
            cone::Rotated(cone::SheetPoint(c, 0, p.out, on.from), p.around);
        const scene::SpacePoint qc = cone::Rotated(cone::SheetPoint(c, 0, q.out, on.to), p.around);
        const scene::SpacePoint o = cone::Apex(c);
        const Space ps = InSpace(c, p.out, p.around), qs = InSpace(c, q.out, q.around);
        EXPECT_LT(Between({2 * (pc.x - o.x), 2 * (pc.y - o.y), 2 * (pc.z - o.z)}, ps), 1e-9);
        EXPECT_LT(Between({2 * (qc.x - o.x), 2 * (qc.y - o.y), 2 * (qc.z - o.z)}, qs), 1e-9);
    }
}

// The working as a pupil writes it, by hand.
TEST(ConePoints, TheWorkingByTheTrianglesAPupilKnows) {
    const auto working = [](Cone c, SidePoint p, SidePoint q, std::size_t which) {
        return cone::RouteWorking(c, p, q, cone::RoutesBetween(c, p, q)[which]);
    };
    // A to M once round on r 1, ℓ 4: from P′ at the sector's other end.
    EXPECT_EQ(working({1, 4}, {4, 0}, {2, 0}, 1),
              (std::vector<std::string>{
                  "おうぎ形の中心角 = 360° × 1/4 = 90°", "底面の円でPからQまで360°まわる",
                  "∠P′OQ = 90° × 360/360 = 90°", "△OP′Qで∠P′OQ = 90°, OP′ = 4, OQ = 2",
                  "P′Q² = OP′² + OQ²", "= 4² + 2²", "= 16 + 4", "= 20", "P′Q = √20 = 2√5 ≈ 4.47"}));
    EXPECT_EQ(working({1, 4}, {4, 0}, {2, 0}, 0),
              (std::vector<std::string>{"おうぎ形の中心角 = 360° × 1/4 = 90°", "PとQは同じ母線の上",
                                        "PQ = OP − OQ = 4 − 2 = 2"}));
    EXPECT_EQ(
        working({1, 3}, {3, 0}, {3, kPi}, 0),
        (std::vector<std::string>{"おうぎ形の中心角 = 360° × 1/3 = 120°",
                                  "底面の円でPからQまで180°まわる", "∠POQ = 120° × 180/360 = 60°",
                                  "OP = OQ = 3, ∠POQ = 60° だから", "△OPQは正三角形", "PQ = 3"}));
    EXPECT_EQ(working({1, 2}, {2, 0}, {1, 0}, 1),
              (std::vector<std::string>{
                  "おうぎ形の中心角 = 360° × 1/2 = 180°", "底面の円でPからQまで360°まわる",
                  "∠P′OQ = 180° × 360/360 = 180°", "∠P′OQ = 180° なので,ひもは頂点Oを通る",
                  "P′Q = OP′ + OQ = 2 + 1 = 3"}));
    // r 1, ℓ 3, Q half way up a line half way round: 60° at O with OQ half
    // of OP, half an equilateral triangle, PQ = 1.5 × √3.
    EXPECT_EQ(working({1, 3}, {3, 0}, {1.5, kPi}, 0),
              (std::vector<std::string>{
                  "おうぎ形の中心角 = 360° × 1/3 = 120°", "底面の円でPからQまで180°まわる",
                  "∠POQ = 120° × 180/360 = 60°", "OP = 3, OQ = 1.5, ∠POQ = 60° だから",
                  "△OPQは30°, 60°, 90°の直角三角形", "PQ = OQ × √3 = 3√3/2 ≈ 2.60"}));
    // r 1, ℓ 2, the other way 240° round: 120° at O between sides of 2, two
    // halves of equilateral triangles, P′Q = 2√3.
    EXPECT_EQ(working({1, 2}, {2, 0}, {2, 2 * kPi / 3}, 1).back(), "P′Q = OP′ × √3 = 2√3 ≈ 3.46");
    // r 3, ℓ 7: 360° × 3/7 is no whole angle.
    EXPECT_EQ(working({3, 7}, {7, 0}, {7, kPi / 2}, 0)[2], "∠POQ ≈ 38.57°");
    // r 3, ℓ 4 half way: 135° at O, no triangle a pupil knows.
    EXPECT_EQ(working({3, 4}, {4, 0}, {4, kPi}, 0).back(), "PQ ≈ 7.39");
    EXPECT_EQ(exercise::AsWritten(cone::WrittenRouteLength(
                  cone::RoutesBetween({1, 4}, {4, 0}, {2, 0})[1], {4, 0}, {2, 0})),
              "2√5 ≈ 4.47");
}

}  // namespace
