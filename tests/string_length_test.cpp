// The string's length and the shortest routes, against the box itself: the
// drawn string's length minimised over the bend point's place by search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exercise/StringLength.h"
#include "scene/Solid.h"
#include "support/RecordCanvas.h"

namespace {

using exercise::BoxLengths;
using scene::Edge;

struct Bend {
    Edge edge;
    int point;
    scene::PointArray scene::Scene::*coordinate;
    int base;
};

const Bend kBends[] = {{Edge::BF, scene::kBendBF, &scene::Scene::ptZ, scene::kF},
                       {Edge::BC, scene::kBendBC, &scene::Scene::ptX, scene::kC},
                       {Edge::CD, scene::kBendCD, &scene::Scene::ptY, scene::kD}};

double EdgeHalf(Edge edge, BoxLengths b) {
    return (edge == Edge::BF ? b.AE : edge == Edge::BC ? b.FG : b.EF) / 2;
}

// The least drawn length with the bend point anywhere on its edge.
double SearchedShortest(const Bend& bend, BoxLengths b) {
    scene::Scene s;
    scene::FillPointTable(s, b.AE, b.EF, b.FG);
    const double start = (s.*bend.coordinate)[bend.base];
    const auto lengthAt = [&](double t) {
        (s.*bend.coordinate)[bend.point] = start + EdgeHalf(bend.edge, b) * t;
        return exercise::DrawnStringLength(s, bend.edge);
    };
    double at = 0;
    return testing_support::LeastByThirds(lengthAt, at);
}

TEST(StringLength, TheShortestIsTheLeastTheDrawnStringCanBeAndWhereTheBoxPutsIt) {
    const BoxLengths boxes[] = {{3, 4, 5}, {2, 2, 2}, {0.5, 6, 6}, {6, 0.5, 6},    {6, 6, 0.5},
                                {7, 2, 3}, {2, 7, 3}, {2, 3, 7},   {1.2, 3.7, 2.9}};
    for (const BoxLengths& b : boxes) {
        for (const Bend& bend : kBends) {
            SCOPED_TRACE(std::to_string(b.AE) + " " + std::to_string(b.EF) + " " +
                         std::to_string(b.FG) + " edge " + std::to_string(int(bend.edge)));
            EXPECT_NEAR(exercise::ShortestOver(bend.edge, b), SearchedShortest(bend, b), 1e-9);
            scene::Scene s;
            scene::FillPointTable(s, b.AE, b.EF, b.FG);
            EXPECT_NEAR(exercise::DrawnStringLength(s, bend.edge),
                        exercise::ShortestOver(bend.edge, b), 1e-12);
        }
    }
}

TEST(StringLength, EachEdgeWinsWhenTheLengthItLeavesOutIsTheLongest) {
    const struct {
        BoxLengths box;
        Edge winner;
    } cases[] = {
        {{7, 2, 3}, Edge::BF}, {{2, 3, 7}, Edge::BC}, {{2, 7, 3}, Edge::CD}, {{3, 4, 5}, Edge::BC}};
    for (const auto& c : cases) {
        const double bf = exercise::ShortestOver(Edge::BF, c.box);
        const double bc = exercise::ShortestOver(Edge::BC, c.box);
        const double cd = exercise::ShortestOver(Edge::CD, c.box);
        const Edge winner = bf < bc && bf < cd ? Edge::BF : bc < cd ? Edge::BC : Edge::CD;
        EXPECT_EQ(winner, c.winner);
    }
}

// Every box of halves from 0.5 to 10: the marked routes are those whose square,
// in whole quarters, is least. 590 of the 8,000 boxes have a tie.
TEST(StringLength, EveryRouteOfLeastLengthIsMarked) {
    int ties = 0;
    for (long long ae = 1; ae <= 20; ++ae)
        for (long long ef = 1; ef <= 20; ++ef)
            for (long long fg = 1; fg <= 20; ++fg) {
                const long long squares[] = {(ef + fg) * (ef + fg) + ae * ae,
                                             (ef + ae) * (ef + ae) + fg * fg,
                                             (fg + ae) * (fg + ae) + ef * ef};
                const long long least = std::min({squares[0], squares[1], squares[2]});
                const BoxLengths box{ae / 2.0, ef / 2.0, fg / 2.0};
                int marked = 0;
                for (int i = 0; i < 3; ++i) {
                    const Edge edge = i == 0 ? Edge::BF : i == 1 ? Edge::BC : Edge::CD;
                    EXPECT_EQ(exercise::IsShortestRoute(edge, box), squares[i] == least)
                        << ae << " " << ef << " " << fg << " halves, edge " << i;
                    marked += squares[i] == least;
                }
                ties += marked > 1;
            }
    EXPECT_EQ(ties, 590);
}

// Lengths that are no whole halves tie only where they are equal.
TEST(StringLength, TiesOfOtherLengthsAreFoundExactly) {
    const BoxLengths cube{0.1, 0.1, 0.1};
    for (const Edge edge : {Edge::BF, Edge::BC, Edge::CD})
        EXPECT_TRUE(exercise::IsShortestRoute(edge, cube));
    const BoxLengths almost{0.3, 0.1 + 0.2, 0.1};  // 0.1 + 0.2 is just above 0.3
    EXPECT_TRUE(exercise::IsShortestRoute(Edge::CD, almost));
    EXPECT_FALSE(exercise::IsShortestRoute(Edge::BF, almost));
}

TEST(StringLength, WrittenAsAPupilWritesIt) {
    const struct {
        Edge edge;
        BoxLengths box;
        const char* written;
    } cases[] = {
        {Edge::BC, {3, 4, 5}, "√74 ≈ 8.60"},
        {Edge::BF, {3, 4, 5}, "3√10 ≈ 9.49"},
        {Edge::CD, {3, 4, 5}, "4√5 ≈ 8.94"},
        {Edge::BF, {2, 1, 1.5}, "√41/2 ≈ 3.20"},
        {Edge::BF, {3, 2, 2}, "5"},
        {Edge::BF, {1.5, 1, 1}, "5/2 = 2.5"},
        {Edge::BC, {0.5, 10, 10}, "29/2 = 14.5"},
        {Edge::BF, {0.5, 10, 10}, "√1601/2 ≈ 20.01"},
        {Edge::BF, {123456, 4, 5}, "≈ 123456.00"},  // 51√5859817 by hand
        {Edge::BF, {2, 2, 2}, "2√5 ≈ 4.47"},
        {Edge::BF, {1.2, 1, 1}, "≈ 2.33"},
        {Edge::CD, {0.5, 0.5, 0.5}, "√5/2 ≈ 1.12"},
    };
    for (const auto& c : cases) EXPECT_EQ(exercise::ShortestAsWritten(c.edge, c.box), c.written);
}

// A leg of quarters, such as the band's k = AE/2, is worked out in quarters.
TEST(StringLength, AHypotenuseWithLegsOfQuartersIsExact) {
    const struct {
        double along, across;
        const char* written;
    } cases[] = {
        {15, 0.75, "3√401/4 ≈ 15.02"},  // 60² + 3² = 3609 = 9 × 401; 3 × 20.025 / 4
        {12, 1.25, "√2329/4 ≈ 12.06"},  // 48² + 5² = 2329 = 17 × 137; 48.26 / 4
        {1, 0.75, "5/4 = 1.25"},        // 4² + 3² = 5²
        {2, 0.25, "√65/4 ≈ 2.02"},      // 8² + 1² = 65; 8.062 / 4
        {2.5, 6, "13/2 = 6.5"},         // in halves 5² + 12² = 13²
        {1, 0.3, "≈ 1.04"},             // no quarters: √1.09 in decimals
    };
    for (const auto& c : cases)
        EXPECT_EQ(exercise::AsWritten(exercise::WrittenHypotenuse(c.along, c.across)), c.written);
}

}  // namespace
