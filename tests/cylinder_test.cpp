// The string wound round a cylinder: its length through P and the shortest,
// against values worked out by hand and a search over P's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cylinder/Panel.h"
#include "cylinder/WoundString.h"
#include "exercise/PanelLines.h"
#include "support/RecordCanvas.h"

namespace {

using cylinder::Cylinder;
using testing_support::LeastBySampling;

constexpr double kPi = 3.14159265358979323846;

TEST(WoundString, ThroughPAsWorkedOutByHand) {
    // r = 1, h = 4, one turn: A to P is √(π² + p²), P to B √(π² + (4 - p)²).
    const Cylinder c{1, 4, 1};
    EXPECT_NEAR(cylinder::StringLength(c, 0), kPi + std::sqrt(kPi * kPi + 16), 1e-12);
    EXPECT_NEAR(cylinder::StringLength(c, 4), kPi + std::sqrt(kPi * kPi + 16), 1e-12);
    EXPECT_NEAR(cylinder::StringLength(c, 1), std::sqrt(kPi * kPi + 1) + std::sqrt(kPi * kPi + 9),
                1e-12);
    // Two turns: after half a turn, one and a half turns, 3π, are left.
    EXPECT_NEAR(cylinder::StringLength({1, 4, 2}, 1),
                std::sqrt(kPi * kPi + 1) + std::sqrt(9 * kPi * kPi + 9), 1e-12);
}

TEST(WoundString, TheShortestIsTheNetsDiagonalAndNoPlaceOfPIsShorter) {
    const struct {
        double r, h;
        int turns;
        double shortest;  // √((2πrn)² + h²) by hand
        double heightOfP;
    } cases[] = {
        {1, 4, 1, 2 * std::sqrt(kPi * kPi + 4), 2},
        {1, 4, 2, 4 * std::sqrt(kPi * kPi + 1), 1},
        {0.5, 0.5, 1, std::sqrt(4 * kPi * kPi + 1) / 2, 0.25},
        {1.5, 3, 1, 3 * std::sqrt(kPi * kPi + 1), 1.5},
        {2, 1, 4, std::sqrt(256 * kPi * kPi + 1), 0.125},
        {0.5, 10, 3, std::sqrt(9 * kPi * kPi + 100), 10.0 / 6},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.r << " " << t.h << " " << t.turns);
        const Cylinder c{t.r, t.h, t.turns};
        EXPECT_NEAR(cylinder::ShortestLength(c), t.shortest, 1e-9);
        EXPECT_NEAR(cylinder::ShortestHeightOfP(c), t.heightOfP, 1e-12);
        EXPECT_NEAR(cylinder::StringLength(c, t.heightOfP), t.shortest, 1e-9);
        double at = 0;
        EXPECT_NEAR(LeastBySampling([&](double p) { return cylinder::StringLength(c, p); }, 0,
                                    c.height, at),
                    t.shortest, 1e-7);
        EXPECT_NEAR(at, t.heightOfP, t.h / 1000);
    }
}

TEST(WoundString, TheShortestWrittenWithTheCommonFactorOutOfTheRadical) {
    const struct {
        Cylinder c;
        const char* written;
    } cases[] = {
        {{1, 4, 1}, "2√(π² + 4) ≈ 7.45"},
        {{1, 4, 2}, "4√(π² + 1) ≈ 13.19"},
        {{0.5, 0.5, 1}, "√(4π² + 1)/2 ≈ 3.18"},
        {{1, 3, 1}, "√(4π² + 9) ≈ 6.96"},
        {{1.5, 3, 1}, "3√(π² + 1) ≈ 9.89"},
        {{1.2, 4, 1}, "≈ 8.54"},  // not in halves: the decimal alone
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.written);
        EXPECT_EQ(cylinder::ShortestAsWritten(t.c), t.written);
    }
}

// A base given by its circumference ℓ: the net is ℓn wide and the shortest
// √((ℓn)² + h²) has no π. By hand: 12 round and 5 up, 13; 6 and 4,
// √52 = 2√13; 6 twice round and 8 up, √(144 + 64) = √208 = 4√13; 6.3 is no
// multiple of 0.5, √(39.69 + 16) = 7.46.
TEST(WoundString, ByTheCircumferenceTheShortestHasNoPi) {
    const struct {
        double around, h;
        int turns;
        double shortest;
        const char* written;
    } cases[] = {
        {12, 5, 1, 13, "13"},
        {6, 4, 1, 2 * std::sqrt(13.0), "2√13 ≈ 7.21"},
        {6, 8, 2, 4 * std::sqrt(13.0), "4√13 ≈ 14.42"},
        {6.3, 4, 1, std::sqrt(55.69), "≈ 7.46"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.written);
        const Cylinder c{t.around / (2 * kPi), t.h, t.turns, t.around};
        EXPECT_NEAR(cylinder::ShortestLength(c), t.shortest, 1e-9);
        double at = 0;
        EXPECT_NEAR(LeastBySampling([&](double p) { return cylinder::StringLength(c, p); }, 0,
                                    c.height, at),
                    t.shortest, 1e-7);
        EXPECT_EQ(cylinder::ShortestAsWritten(c), t.written);
    }
}

TEST(WoundString, ThePanelSetsTheRadicandUnderTheRootsBarAndReadsItInBrackets) {
    const std::vector<exercise::PanelLine> lines{
        {"最短 ", cylinder::WrittenShortest({1, 4, 1}), ""}};
    testing_support::RecordCanvas canvas;
    const double points = exercise::DrawPanelLines(canvas, lines, 14);
    const double em = points * 96 / 72;
    std::vector<std::string> texts;
    const toolkit::CanvasOp* radicand = nullptr;
    for (const toolkit::CanvasOp& op : canvas.record()) {
        if (op.kind != toolkit::CanvasOp::Kind::Text) continue;
        texts.push_back(op.text);
        if (op.text == "π² + 4") radicand = &op;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"最短 ", "2", "π² + 4", "≈ 7.45"}));
    ASSERT_NE(radicand, nullptr);
    const double right = radicand->x1 + canvas.textWidth("π² + 4", "", points);
    bool barred = false;
    for (const toolkit::CanvasOp& op : canvas.record()) {
        if (op.kind != toolkit::CanvasOp::Kind::Line || op.y1 != op.y2) continue;
        barred =
            barred || (std::min(op.x1, op.x2) <= radicand->x1 && std::max(op.x1, op.x2) >= right &&
                       op.y1 >= radicand->y1 && op.y1 <= radicand->y1 + 0.2 * em);
    }
    EXPECT_TRUE(barred) << "a bar over π² + 4";
    EXPECT_EQ(exercise::SpokenPanelLines(lines), "最短 2√(π² + 4) ≈ 7.45");
    // Over 2: the fraction's numerator holds the root.
    EXPECT_EQ(exercise::SpokenPanelLines({{"", cylinder::WrittenShortest({0.5, 0.5, 1}), ""}}),
              "2分の√(4π² + 1) ≈ 3.18");
}

TEST(WoundString, ThePanelSaysTheStringAsDrawnAndTheShortest) {
    // P at the bottom: π + √(π² + 16) = 8.23 by hand; at h/2 it is the shortest.
    EXPECT_EQ(exercise::SpokenPanelLines(cylinder::PanelLines({1, 4, 1}, 0)),
              "いまの長さ 8.23\n最短 2√(π² + 4) ≈ 7.45\n（展開図の長方形の対角線）");
    EXPECT_EQ(exercise::SpokenPanelLines(cylinder::PanelLines({1, 4, 1}, 2)),
              "いまの長さ 7.45\n最短 2√(π² + 4) ≈ 7.45\n（展開図の長方形の対角線）");
}

}  // namespace
