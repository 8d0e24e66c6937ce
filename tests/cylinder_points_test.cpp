// Two points on the side of a cylinder: the taut strings between them
// against lengths worked out by hand, a search over a mesh of the side in
// space, and the net they lie straight on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "cylinder/Points.h"
#include "cylinder/Sheet.h"
#include "exercise/StringLength.h"

namespace {

using cylinder::Cylinder;
using cylinder::SidePoint;
using cylinder::SideRoute;

constexpr double kPi = 3.14159265358979323846;

// A point of the side in space, in lengths: the angle from A's line, the
// height from the bottom rim.
struct Space {
    double x, y, z;
};
Space InSpace(const Cylinder& c, double angle, double up) {
    return {c.radius * std::cos(angle), c.radius * std::sin(angle), up};
}
double Between(Space a, Space b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// r 1, h 4, P on the bottom rim at A's line, Q on the top a quarter of the
// way round: on the net the string runs π/2, 3π/2 or 5π/2 along and 4 up.
TEST(CylinderPoints, TheThreeWaysRoundAsWorkedOutByHand) {
    const Cylinder c{1, 4, 1};
    const struct {
        const char* what;
        SidePoint p, q;
        double degrees[3];
        bool forward[3];
        double lengths[3];
    } cases[] = {
        {"a quarter round",
         {0, 0},
         {kPi / 2, 4},
         {90, 270, 450},
         {true, false, true},
         {std::sqrt(kPi * kPi / 4 + 16), std::sqrt(9 * kPi * kPi / 4 + 16),
          std::sqrt(25 * kPi * kPi / 4 + 16)}},
        // From 300° on to 30°, over A's line: the short way is forward.
        {"over A's line",
         {5 * kPi / 3, 1},
         {kPi / 6, 3},
         {90, 270, 450},
         {true, false, true},
         {std::sqrt(kPi * kPi / 4 + 4), std::sqrt(9 * kPi * kPi / 4 + 4),
          std::sqrt(25 * kPi * kPi / 4 + 4)}},
        // From 90° back to 30°: the short way is backward.
        {"backward",
         {kPi / 2, 2},
         {kPi / 6, 2.5},
         {60, 300, 420},
         {false, true, false},
         {std::sqrt(kPi * kPi / 9 + 0.25), std::sqrt(25 * kPi * kPi / 9 + 0.25),
          std::sqrt(49 * kPi * kPi / 9 + 0.25)}},
        // Half way round, the two ways tie.
        {"half way",
         {0, 0},
         {kPi, 4},
         {180, 180, 540},
         {true, false, true},
         {std::sqrt(kPi * kPi + 16), std::sqrt(kPi * kPi + 16), std::sqrt(9 * kPi * kPi + 16)}},
        // Straight above, once round either way.
        {"straight above",
         {1, 0},
         {1, 4},
         {0, 360, 360},
         {true, false, true},
         {4, std::sqrt(4 * kPi * kPi + 16), std::sqrt(4 * kPi * kPi + 16)}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const std::vector<SideRoute> routes = cylinder::RoutesBetween(c, t.p, t.q);
        ASSERT_EQ(routes.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(routes[i].degrees, t.degrees[i], 1e-9) << i;
            EXPECT_EQ(routes[i].forward, t.forward[i]) << i;
            EXPECT_NEAR(routes[i].length, t.lengths[i], 1e-9) << i;
        }
    }
}

// Each route drawn on the closed side in space joins P to Q and is as long
// as it says: the sheet's points along it, finely, summed as chords.
TEST(CylinderPoints, EachRouteOnTheClosedSideJoinsPToQAtItsLength) {
    const Cylinder c{1.5, 3, 1};
    const SidePoint p{4, 0.5}, q{1, 2.75};
    for (const SideRoute& route : cylinder::RoutesBetween(c, p, q)) {
        SCOPED_TRACE(route.degrees);
        const cylinder::RouteOnNet net = cylinder::OnNet(c, p, route);
        Cylinder drawn = c;
        drawn.turns = net.turns;
        // The sheet's points are in half lengths, the middle at the origin.
        const auto at = [&](double t) {
            const scene::SpacePoint s = cylinder::SheetPoint(
                drawn, 0, net.from + t * (net.to - net.from), p.up + t * route.rise);
            return Space{s.x * 2, s.y * 2, s.z * 2 + c.height / 2};
        };
        EXPECT_LT(Between(at(0), InSpace(c, p.around / c.radius, p.up)), 1e-9);
        EXPECT_LT(Between(at(1), InSpace(c, q.around / c.radius, q.up)), 1e-9);
        double length = 0;
        constexpr int kPieces = 20000;
        for (int i = 0; i < kPieces; ++i)
            length += Between(at(double(i) / kPieces), at(double(i + 1) / kPieces));
        EXPECT_NEAR(length, route.length, 1e-5);
    }
}

// The shortest path over a mesh of the side in space, its points 3° round
// and about as far apart up it, at 1/20 of the height or a part of that,
// joined to those up to three steps round and up: never much longer than the
// shortest route, nor shorter.
double MeshSearch(const Cylinder& c, SidePoint p, SidePoint q) {
    constexpr int kRound = 120, kReach = 3;
    const double step = 2 * kPi * c.radius / kRound;
    const int kUp = 20 * std::max(1, static_cast<int>(std::lround(c.height / 20 / step)));
    const auto index = [](int i, int j) { return j * kRound + ((i % kRound) + kRound) % kRound; };
    const auto node = [&](int i, int j) {
        return InSpace(c, 2 * kPi * i / kRound, c.height * j / kUp);
    };
    const int pi = static_cast<int>(std::lround(p.around / c.radius / (2 * kPi) * kRound));
    const int pj = static_cast<int>(std::lround(p.up / c.height * kUp));
    const int qi = static_cast<int>(std::lround(q.around / c.radius / (2 * kPi) * kRound));
    const int qj = static_cast<int>(std::lround(q.up / c.height * kUp));
    std::vector<double> best(static_cast<std::size_t>(kRound * (kUp + 1)), INFINITY);
    using Entry = std::pair<double, std::pair<int, int>>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[static_cast<std::size_t>(index(pi, pj))] = 0;
    open.push({0, {pi, pj}});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        const auto [i, j] = at;
        if (d > best[static_cast<std::size_t>(index(i, j))]) continue;
        for (int di = -kReach; di <= kReach; ++di)
            for (int dj = -kReach; dj <= kReach; ++dj) {
                const int ni = i + di, nj = j + dj;
                if ((di == 0 && dj == 0) || nj < 0 || nj > kUp) continue;
                const double next = d + Between(node(i, j), node(ni, nj));
                double& there = best[static_cast<std::size_t>(index(ni, nj))];
                if (next < there) {
                    there = next;
                    open.push({next, {ni, nj}});
                }
            }
    }
    return best[static_cast<std::size_t>(index(qi, qj))];
}

TEST(CylinderPoints, TheFirstRouteIsTheShortestAsAMeshOfTheSideFindsIt) {
    const struct {
        Cylinder c;
        SidePoint p, q;  // on the mesh's points
    } cases[] = {
        {{1, 4, 1}, {0, 0}, {kPi / 2, 4}},
        {{1, 4, 1}, {0, 0}, {kPi, 2}},
        {{2, 1, 1}, {2 * 5 * kPi / 3, 0.25}, {2 * kPi / 6, 0.75}},
        {{0.5, 3, 1}, {0.5 * kPi / 2, 3}, {0.5 * 3 * kPi / 2, 0}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.c.radius << " " << t.p.around << " " << t.q.around);
        const double shortest = cylinder::RoutesBetween(t.c, t.p, t.q).front().length;
        const double searched = MeshSearch(t.c, t.p, t.q);
        // The mesh's chords cut the side's curve short by a little.
        EXPECT_GT(searched, shortest * 0.998);
        EXPECT_LT(searched, shortest * 1.02);
    }
}

// Flat, the net keeps the route's length, and the string is one straight
// line on it.
TEST(CylinderPoints, OnTheFlatNetTheStringIsOneStraightLineOfItsLength) {
    const Cylinder c{1, 4, 1};
    const SidePoint p{5, 1}, q{2, 3.5};
    for (const SideRoute& route : cylinder::RoutesBetween(c, p, q)) {
        SCOPED_TRACE(route.degrees);
        const cylinder::RouteOnNet net = cylinder::OnNet(c, p, route);
        Cylinder drawn = c;
        drawn.turns = net.turns;
        const auto at = [&](double t) {
            return cylinder::SheetPoint(drawn, 90, net.from + t * (net.to - net.from),
                                        p.up + t * route.rise);
        };
        const scene::SpacePoint a = at(0), b = at(1);
        EXPECT_NEAR(2 * std::hypot(b.x - a.x, b.y - a.y, b.z - a.z), route.length, 1e-9);
        for (const double t : {0.25, 0.5, 0.8}) {
            const scene::SpacePoint m = at(t);
            EXPECT_NEAR(m.x, a.x, 1e-12);
            EXPECT_NEAR((m.y - a.y) * (b.z - a.z) - (m.z - a.z) * (b.y - a.y), 0, 1e-12);
        }
        EXPECT_GE(std::min(net.from, net.to), -1e-12);
        EXPECT_LE(std::max(net.from, net.to), 2 * kPi * c.radius * net.turns + 1e-12);
    }
}

// The lengths and the working as a pupil writes them, worked out by hand.
TEST(CylinderPoints, TheLengthsAndTheWorkingAsAPupilWritesThem) {
    const auto route = [](Cylinder c, SidePoint p, SidePoint q) {
        return cylinder::RoutesBetween(c, p, q).front();
    };
    const auto written = [](const SideRoute& r) {
        return exercise::AsWritten(cylinder::WrittenRouteLength(r));
    };
    const Cylinder c{1, 4, 1};
    // A quarter round: (π/2)² + 4² = (π² + 64)/4.
    const SidePoint p{0, 0}, quarter{kPi / 2, 4};
    EXPECT_EQ(written(route(c, p, quarter)), "√(π² + 64)/2 ≈ 4.30");
    EXPECT_EQ(cylinder::RouteWorking(c, p, quarter, route(c, p, quarter)),
              (std::vector<std::string>{"ひもがまわる角度 90°", "横 = 2π × 1 × 90/360 = π/2",
                                        "縦 = 4 − 0 = 4", "PQ² = (π/2)² + 4²", "= π²/4 + 16",
                                        "PQ = √(π²/4 + 16) = √(π² + 64)/2 ≈ 4.30"}));
    // 60° round: (π/3)² + 4² = (π² + 144)/9.
    const SidePoint sixty{kPi / 3, 4};
    EXPECT_EQ(cylinder::RouteWorking(c, p, sixty, route(c, p, sixty)),
              (std::vector<std::string>{"ひもがまわる角度 60°", "横 = 2π × 1 × 60/360 = π/3",
                                        "縦 = 4 − 0 = 4", "PQ² = (π/3)² + 4²", "= π²/9 + 16",
                                        "PQ = √(π²/9 + 16) = √(π² + 144)/3 ≈ 4.13"}));
    // 120° round: (2π/3)² + 4² = 4(π² + 36)/9.
    EXPECT_EQ(written(route(c, p, {2 * kPi / 3, 4})), "2√(π² + 36)/3 ≈ 4.52");
    // r 2, half way round 1.5 up: (2π)² + 1.5² = (16π² + 9)/4.
    EXPECT_EQ(written(route({2, 3, 1}, {0, 1}, {2 * kPi, 2.5})), "√(16π² + 9)/2 ≈ 6.46");
    // A radian round is no multiple of π/24: √(1 + 16) in decimals.
    const SidePoint radian{1, 4};
    EXPECT_EQ(written(route(c, p, radian)), "≈ 4.12");
    EXPECT_EQ(cylinder::RouteWorking(c, p, radian, route(c, p, radian)).back(), "PQ ≈ 4.12");
    // Straight up: the height alone; level: the run alone, in decimals.
    const SidePoint low{1, 0.5}, high{1, 3.5};
    EXPECT_EQ(written(route(c, low, high)), "3");
    EXPECT_EQ(cylinder::RouteWorking(c, low, high, route(c, low, high)),
              (std::vector<std::string>{"PとQは同じ母線の上", "PQ = 3.5 − 0.5 = 3"}));
    EXPECT_EQ(written(route(c, {0, 2}, {kPi, 2})), "≈ 3.14");
}

}  // namespace
