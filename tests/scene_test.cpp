// The scene's arithmetic: conversions, view, projection, point table and the
// plane helpers, checked against figures worked out by hand.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "scene/Conversions.h"
#include "scene/PlaneHelpers.h"
#include "scene/Projection.h"
#include "scene/Solid.h"

namespace {

using namespace scene;

// The grammar the cases fix: leading blanks are skipped, a tab and the full-width space among
// them, then one sign, digits and at most one point. Full-width digits, point and minus count like
// the plain ones. There is no exponent, so "1e5" stops at the e and gives 1. Text without a number
// there, such as "Text6" or "+-3", gives 0 and no error.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAnyText) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"3", 3},       {"3.5", 3.5},       {"  12abc", 12}, {"-2", -2},      {"+.5", 0.5},
        {"50.5", 50.5}, {"abc", 0},         {"", 0},         {".", 0},        {"-", 0},
        {"Text6", 0},   {"1e5", 1},         {"4.", 4},       {"0.25x", 0.25}, {"1.2.3", 1.2},
        {"\t7", 7},     {"１２．５", 12.5}, {"－３", -3},    {"　４", 4},     {"−1.5", -1.5},
        {"３a", 3},     {"+-3", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << c.text;
}

// 400 nines are past the largest double, about 1.8e308, and must come back as 0, not infinity. A 1
// with 300 zeros still fits, so it is the value and not the length of the text that decides.
TEST(LeadingNumber, TooLargeToHoldReadsAsZero) {
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), 0);
    EXPECT_EQ(LeadingNumber("1" + std::string(300, '0')), 1e300);
}

// No exponent at either end of the scale, no trailing zeros and no sign on a negative zero. The
// double nearest to 0.1 + 0.2 is 0.30000000000000004, so the text has to be rounded to fewer
// digits than the value holds, yet the 11 digits of 123456789.25 must all survive.
TEST(NumberToText, WritesPlainDecimals) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {3.5, "3.5"},
        {4, "4"},
        {50, "50"},
        {0, "0"},
        {-0.0, "0"},
        {-0.5, "-0.5"},
        {0.1 + 0.5, "0.6"},
        {180, "180"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {1234567.5, "1234567.5"},
        {123456789.25, "123456789.25"},
        {-9876543.125, "-9876543.125"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.expected) << c.value;
}

// A half goes to the even side, so 50.5 falls to 50 while 51.5 rises to 52. Values past the 16-bit
// range stop at -32768 or 32767 instead of wrapping round, and not-a-number becomes 0.
TEST(RoundToInt16, HalvesGoToTheEvenNeighbourAndTheRangeSaturates) {
    const struct {
        double value;
        std::int16_t expected;
    } cases[] = {
        {50.5, 50},     {51.5, 52},       {49.4, 49},
        {46.5, 46},     {49.5, 50},       {52.5, 52},
        {-0.5, 0},      {-1.5, -2},       {1e9, 32767},
        {-1e9, -32768}, {32767.4, 32767}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt16(c.value), c.expected) << c.value;
}

TEST(ToSingle, NotANumberGivesZero) {
    EXPECT_EQ(ToSingle(std::numeric_limits<double>::quiet_NaN()), 0.0f);
    EXPECT_EQ(ToSingle(-std::numeric_limits<double>::infinity()), -FLT_MAX);
}

TEST(ToSingle, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(ToSingle(1e300), FLT_MAX);
    EXPECT_EQ(ToSingle(-1e300), -FLT_MAX);
    EXPECT_EQ(ToSingle(0.1), 0.1f);
}

// The scene's pi is compared exactly because other expected figures rest on its last digits. The
// direction is (cos φ cos θ, cos φ sin θ, sin φ): for 50 and 16, x is 0.961262 × 0.642788 =
// 0.617887. Its length stays 1 whatever the angles.
TEST(ViewDirection, FollowsTheAnglesInDegrees) {
    Scene s;
    SetViewDirection(s, 50, 16);
    EXPECT_EQ(s.pi, 3.1415926534);
    EXPECT_NEAR(s.viewDirX, 0.617887, 5e-7);
    EXPECT_NEAR(s.viewDirY, 0.736369, 5e-7);
    EXPECT_NEAR(s.viewDirZ, 0.275637, 5e-7);
    EXPECT_NEAR(std::hypot(s.viewDirX, s.viewDirY, s.viewDirZ), 1, 1e-15);
}

// Multiplying 1.7e308 by pi overflows to infinity, whose cosine is not a number, so the conversion
// to radians has to deal with that before it takes sines and cosines.
TEST(ViewDirection, HugeTypedAnglesStayFinite) {
    Scene s;
    SetViewDirection(s, 1.7e308, -1.7e308);
    EXPECT_TRUE(std::isfinite(s.viewDirX) && std::isfinite(s.viewDirY) &&
                std::isfinite(s.viewDirZ));
}

// The azimuth the view direction points at, in true degrees.
double AzimuthDegrees(const Scene& s) {
    // The factor cos φ common to x and y cancels in atan2. M_PI is used on purpose, not the
    // scene's own pi, or the drift the tests below measure would be partly hidden. The result
    // wraps at ±180.
    return std::atan2(s.viewDirY, s.viewDirX) * 180 / M_PI;
}

TEST(ViewDirection, LargeTypedAnglesFollowTheWindowsValueOfPi) {
    // 123456789012 degrees is 12 degrees past whole turns, but pi short by
    // about 1.9e-10 takes a further 7.46 degrees off: about 4.54 degrees.
    Scene s;
    SetViewDirection(s, 123456789012, 0);
    EXPECT_NEAR(AzimuthDegrees(s), 4.54, 0.01);
    // No jump anywhere: two degrees apart stay two degrees apart.
    for (const double degrees : {999999999.0, 1e9, 1e12}) {
        SetViewDirection(s, degrees - 1, 0);
        const double before = AzimuthDegrees(s);
        SetViewDirection(s, degrees + 1, 0);
        // remainder folds the difference into -180 to 180, so a step from 179 to -179 counts as 2
        // and not -358. At 1e12 degrees neighbouring doubles in radians lie about 2e-4 degrees
        // apart, hence the wide tolerance.
        EXPECT_NEAR(std::remainder(AzimuthDegrees(s) - before, 360), 2, 1e-3) << degrees;
    }
}

// Whole turns may be dropped only where the radians overflow. Dropping them for every large angle
// would give 12 degrees in the test above instead of 4.54, since the shortfall of the scene's pi
// adds up over the turns.
TEST(ViewDirection, AnglesWhoseRadiansOverflowLoseOnlyWholeTurns) {
    Scene s;
    SetViewDirection(s, 1.7e308, 0);
    const double expected = 3.1415926534 * std::fmod(1.7e308, 360.0) / 180;
    EXPECT_DOUBLE_EQ(s.theta, expected);
    EXPECT_DOUBLE_EQ(s.viewDirX, std::cos(expected));
}

// screenX is y cos θ − x sin θ and screenY is z cos φ − sin φ (x cos θ + y sin θ). For (1.25, -1,
// 0.75) at 50 and 16, screenX is −0.642788 − 0.957555 = −1.600343. The right-angle rows need 1e-9
// because with the scene's pi 90 degrees falls about 1e-10 short of a true right angle.
TEST(ProjectPoint, ProjectsParallelOntoTheScreenPlane) {
    const struct {
        double theta, phi, x, y, z, screenX, screenY, tolerance;
    } cases[] = {
        {0, 0, 1, 2, 3, 2, 3, 1e-15},   // along the x axis: (y, z)
        {90, 0, 1, 2, 3, -1, 3, 1e-9},  // (-x, z)
        {0, 90, 1, 2, 3, 2, -1, 1e-9},  // from above: (y, -x)
        {50, 16, 1.25, -1, 0.75, -1.600343, 0.710626, 5e-7},
        {50, 16, 3.5, 0, 0, -2.681156, -0.620117, 5e-7},
        {50, 16, 0, 3.5, 0, 2.249757, -0.739027, 5e-7},
        {50, 16, 0, 0, 3.5, 0, 3.364416, 5e-7},
        {123, 45, 0, 0, -2, 0, -std::sqrt(2.0), 1e-9},  // the z axis stays upright
        {77, 33, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Scene s;
        // The direction must be set and projX, projY and projZ filled before ProjectPoint, which
        // takes its input from the scene and leaves its result there in screenX and screenY.
        SetViewDirection(s, c.theta, c.phi);
        s.projX = c.x;
        s.projY = c.y;
        s.projZ = c.z;
        ProjectPoint(s);
        EXPECT_NEAR(s.screenX, c.screenX, c.tolerance) << c.theta << " " << c.phi;
        EXPECT_NEAR(s.screenY, c.screenY, c.tolerance) << c.theta << " " << c.phi;
    }
}

TEST(ProjectPoint, AxisOnTheZAxisAlwaysHasScreenXZero) {
    Scene s;
    for (int theta = 0; theta <= 180; theta += 15) {
        for (int phi = 0; phi <= 90; phi += 15) {
            SetViewDirection(s, theta, phi);
            s.projX = 0;
            s.projY = 0;
            s.projZ = 1.5;
            ProjectPoint(s);
            EXPECT_NEAR(s.screenX, 0, 1e-15) << theta << " " << phi;
        }
    }
}

struct Expected3D {
    int point;
    double x, y, z;
};

// Only the points listed are compared; one left out of the list goes unchecked.
void ExpectPoints(const Scene& s, std::initializer_list<Expected3D> points, double tolerance) {
    for (const Expected3D& p : points) {
        EXPECT_NEAR(s.ptX[p.point], p.x, tolerance) << "point " << p.point;
        EXPECT_NEAR(s.ptY[p.point], p.y, tolerance) << "point " << p.point;
        EXPECT_NEAR(s.ptZ[p.point], p.z, tolerance) << "point " << p.point;
    }
}

// The box is centred on the origin and drawn at half the entered lengths, so each coordinate of a
// vertex is a quarter of a length: A is (5/4, −4/4, 3/4). The bend on BF lies AE × FG / (EF + FG)
// = 15/9 above F in entered units, which gives −0.75 + 0.833333 = 0.083333.
TEST(PointTable, InitialBoxWithShortestRouteBendPoints) {
    Scene s;
    FillPointTable(s, 3, 4, 5);
    ExpectPoints(s,
                 {{kOrigin, 0, 0, 0},
                  {kA, 1.25, -1, 0.75},
                  {kB, 1.25, 1, 0.75},
                  {kC, -1.25, 1, 0.75},
                  {kD, -1.25, -1, 0.75},
                  {kE, 1.25, -1, -0.75},
                  {kF, 1.25, 1, -0.75},
                  {kG, -1.25, 1, -0.75},
                  {kH, -1.25, -1, -0.75},
                  {kBendBF, 1.25, 1, 0.083333},
                  {kBendBC, -0.178571, 1, 0.75},
                  {kBendCD, -1.25, 0.25, 0.75}},
                 5e-7);
}

// BC: 2.5 × 6 / (2.5 + 4) = 2.307692 from C, halved 1.153846, so x is −1.5 + 1.153846. CD: 2.5 × 4
// / (2.5 + 6) = 1.176471 from C, halved 0.588235, so y is 1 − 0.588235.
TEST(PointTable, OtherLengthsMoveTheBendPoints) {
    Scene s;
    FillPointTable(s, 2.5, 4, 6);
    EXPECT_NEAR(s.ptZ[kBendBF], 0.125, 5e-7);
    EXPECT_NEAR(s.ptX[kBendBC], -0.346154, 5e-7);
    EXPECT_NEAR(s.ptY[kBendCD], 0.411765, 5e-7);
}

TEST(PointTable, NetPointsStartOnTheVerticesTheyCopyAndTheRestStaysZero) {
    Scene s;
    FillPointTable(s, 3.5, 4.5, 2);
    const std::pair<int, int> copies[] = {{kNetA_BF, kA}, {kNetE_BF, kE}, {kNetA_BC, kA},
                                          {kNetD_BC, kD}, {kNetH_CD, kH}, {kNetG_CD, kG}};
    for (const auto& [copy, vertex] : copies) {
        EXPECT_EQ(s.ptX[copy], s.ptX[vertex]);
        EXPECT_EQ(s.ptY[copy], s.ptY[vertex]);
        EXPECT_EQ(s.ptZ[copy], s.ptZ[vertex]);
    }
    for (int i = 18; i <= 20; ++i) EXPECT_EQ(s.ptX[i] + s.ptY[i] + s.ptZ[i], 0);
}

// Each bend divides by the sum of two lengths, and in all rows but the last at least one such sum
// is 0 when taken with its signs: 3 and -3, -5 and 5, or two zeros. A plain division would give
// infinity or not-a-number there.
TEST(PointTable, LengthsThatCancelLeaveEveryPointFinite) {
    const struct {
        double AE, EF, FG;
    } cases[] = {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {0, 0, 5}, {3, -3, 3}, {-5, 4, 5}, {0, 4, 5}};
    for (const auto& c : cases) {
        Scene s;
        FillPointTable(s, c.AE, c.EF, c.FG);
        for (int i = 0; i <= 20; ++i) {
            EXPECT_TRUE(std::isfinite(s.ptX[i]) && std::isfinite(s.ptY[i]) &&
                        std::isfinite(s.ptZ[i]))
                << c.AE << " " << c.EF << " " << c.FG << " point " << i;
        }
    }
}

// A negative length mirrors the box; its routes are those of the box of the
// lengths' sizes. Worked by hand in entered units, then halved.
TEST(PointTable, AMirroredBoxHasItsBendPointsOnItsEdges) {
    // The quotients use the lengths without their signs, and the sign only decides which way the
    // edge runs. With EF 3 and FG -3 the signed sum would be 0 and the bend on BF undefined.
    Scene s;
    FillPointTable(s, 2, 3, -3);  // BF: 2 * 3 / (3 + 3) = 1 above F at z = -0.5
    EXPECT_DOUBLE_EQ(s.ptZ[kBendBF], 0);
    FillPointTable(s, -2, 3, 3);  // the same, with F at z = 0.5 and B below it
    EXPECT_DOUBLE_EQ(s.ptZ[kBendBF], 0);
    FillPointTable(s, 3, -3, 5);  // BC: 3 * 5 / (3 + 3) = 2.5 from C at x = -1.25
    EXPECT_DOUBLE_EQ(s.ptX[kBendBC], 0);
    FillPointTable(s, 3, 4, -5);  // BC: 15 / 7 from C, now at x = 1.25, towards B
    EXPECT_NEAR(s.ptX[kBendBC], 1.25 - 15.0 / 14, 1e-15);
    FillPointTable(s, 3, 4, -3);  // CD: 3 * 4 / (3 + 3) = 2 from C at y = 1
    EXPECT_DOUBLE_EQ(s.ptY[kBendCD], 0);
    FillPointTable(s, -3, -4, 5);  // CD: 12 / 8 from C, now at y = -1, towards D
    EXPECT_DOUBLE_EQ(s.ptY[kBendCD], -1 + 0.75);
    FillPointTable(s, 2, 0, 0);  // nothing to unfold over BF: the bend point on F
    EXPECT_EQ(s.ptZ[kBendBF], s.ptZ[kF]);
}

// With each length held to ±1e6 a product of two stays within 1e12. The sign outlives the bound,
// so a huge negative length still mirrors the box.
TEST(EdgeLength, IsBoundedSoProductsCannotOverflow) {
    EXPECT_EQ(EdgeLength("1" + std::string(300, '0')), 1e6);
    EXPECT_EQ(EdgeLength("-1" + std::string(300, '0')), -1e6);
    EXPECT_EQ(EdgeLength("3.5"), 3.5);
    EXPECT_EQ(EdgeLength("abc"), 0);
}

// The two zeros compare equal, so only signbit can tell which argument came back.
TEST(PlaneHelpers, MaxMinAndDistance) {
    EXPECT_EQ(MaxOf(3, 3), 3);
    EXPECT_EQ(MinOf(3, 3), 3);
    EXPECT_EQ(MinOf(2, 5), 2);
    EXPECT_EQ(MaxOf(-1, -4), -1);
    EXPECT_EQ(Distance2D(0, 0, 3, 4), 5);
    // On equal values MaxOf gives its first argument and MinOf its second.
    EXPECT_TRUE(std::signbit(MaxOf(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(MinOf(-0.0, 0.0)));
}

// The foot is taken on the endless line through the two points, not on the stretch between them,
// which is why (5, 1) lands at (5, 0), past the end at (2, 0).
TEST(PlaneHelpers, FootOfPerpendicular) {
    const struct {
        double x0, y0, x1, y1, x2, y2, footX, footY;
    } cases[] = {
        {1, 1, 0, 0, 2, 0, 1, 0},         {1, 0, 0, 0, 1, 1, 0.5, 0.5},
        {0.3, 0.3, 0, 0, 1, 1, 0.3, 0.3},  // on the line: its own foot
        {5, 1, 0, 0, 2, 0, 5, 0},          // beyond the second end
        {-3, -2, 0, 0, 2, 0, -3, 0},       // beyond the first end
        {2, 7, 1, -1, 1, 3, 1, 7},         // vertical line
    };
    for (const auto& c : cases) {
        Scene s;
        FootOfPerpendicular(s, c.x0, c.y0, c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(s.footX, c.footX, 1e-12);
        EXPECT_NEAR(s.footY, c.footY, 1e-12);
    }
}

// The foot is worked out only when the squared distance of the two line points is above 0.001;
// otherwise footX and footY keep what the last call left, and a caller sees that older foot. The
// preset (7, -7) lies on neither line, so any calculation would show.
TEST(PlaneHelpers, LinePointsTooCloseKeepThePreviousFoot) {
    Scene s;
    s.footX = 7;
    s.footY = -7;
    FootOfPerpendicular(s, 1, 1, 0, 0, 0.01, 0);  // det = -0.0001
    EXPECT_EQ(s.footX, 7);
    EXPECT_EQ(s.footY, -7);
    // Squared distance exactly 0.001 as computed: the test is strict.
    ASSERT_EQ((-0.01) * 0.01 - 0.03 * 0.03, -0.001);
    FootOfPerpendicular(s, 1, 1, 0, 0, 0.01, 0.03);
    EXPECT_EQ(s.footX, 7);
    EXPECT_EQ(s.footY, -7);
}

}  // namespace
