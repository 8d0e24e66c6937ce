// The cylinder's side as it unrolls, and its picture on the canvas, against
// the circle, the plane and a projection worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "cylinder/Picture.h"
#include "cylinder/Sheet.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "support/HandGeometry.h"
#include "support/RecordCanvas.h"

namespace {

using cylinder::Cylinder;
using cylinder::SpacePoint;
using toolkit::CanvasOp;
using toolkit::PenStyle;
using namespace testing_support;

constexpr double kPi = 3.14159265358979323846;
// The window's own pi, which its view angles are turned with.
constexpr double kWindowPi = 3.1415926534;

TEST(CylinderSheet, ClosedItIsTheSideAndOpenedTheNet) {
    const Cylinder c{1.5, 4, 2};
    for (const double along : {0.0, 1.0, 2.5, 4.7, 9.42, 15.0}) {
        SCOPED_TRACE(along);
        const SpacePoint closed = cylinder::SheetPoint(c, 0, along, 1);
        EXPECT_NEAR(closed.x, 0.75 * std::cos(along / 1.5), 1e-12);
        EXPECT_NEAR(closed.y, 0.75 * std::sin(along / 1.5), 1e-12);
        EXPECT_NEAR(closed.z, (1 - 2) / 2.0, 1e-12);
        // The net: the plane x = -r/2, A's edge at y = πr/2 and on leftwards.
        const SpacePoint flat = cylinder::SheetPoint(c, 90, along, 1);
        EXPECT_NEAR(flat.x, -0.75, 1e-12);
        EXPECT_NEAR(flat.y, (kPi * 1.5 - along) / 2, 1e-12);
    }
}

TEST(CylinderSheet, UnrollingKeepsTheArcsLengthAndTheLineOppositeAB) {
    const Cylinder c{1, 4, 1};
    for (const double unfold : {0.0, 30.0, 45.0, 60.0, 89.0, 90.0}) {
        SCOPED_TRACE(unfold);
        double arc = 0;
        constexpr int kPieces = 4000;
        SpacePoint from = cylinder::SheetPoint(c, unfold, 0, 0);
        for (int i = 1; i <= kPieces; ++i) {
            const SpacePoint to = cylinder::SheetPoint(c, unfold, 2 * kPi * i / kPieces, 0);
            arc += Distance(from, to);
            from = to;
        }
        EXPECT_NEAR(arc, kPi, 1e-6);  // 2πr in lengths, half that in points
        const SpacePoint opposite = cylinder::SheetPoint(c, unfold, kPi, 4);
        EXPECT_NEAR(opposite.x, -0.5, 1e-12);
        EXPECT_NEAR(opposite.y, 0, 1e-12);
        EXPECT_NEAR(opposite.z, 1, 1e-12);
    }
}

// The view worked out by hand, for theta and phi degrees.
struct HandView {
    double theta, phi;
    toolkit::UserPoint project(double x, double y, double z) const {
        return ProjectedByHand(theta, phi, x, y, z);
    }
    // Whether the side's outward normal at angle psi faces the viewer.
    bool sees(double psi) const {
        return FacesViewer({std::cos(psi), std::sin(psi), 0}, theta, phi);
    }
};

class CylinderPicture : public ::testing::Test {
  protected:
    void draw(const Cylinder& c, double theta, double phi, cylinder::PictureState state) {
        scene::SetViewDirection(s_, theta, phi);
        canvas_.Clear();
        cylinder::DrawCylinder(s_, canvas_, c, state);
    }
    std::vector<const CanvasOp*> linesBetween(toolkit::UserPoint a, toolkit::UserPoint b) const {
        return LinesBetween(canvas_, a, b);
    }
    const CanvasOp* lineBetween(toolkit::UserPoint a, toolkit::UserPoint b) const {
        const std::vector<const CanvasOp*> found = linesBetween(a, b);
        return found.empty() ? nullptr : found.front();
    }
    scene::Scene s_;
    RecordCanvas canvas_;
};

TEST_F(CylinderPicture, TheHiddenHalfOfTheBottomRimIsDottedFromSeveralViews) {
    const Cylinder c{1, 4, 1};
    const HandView views[] = {{50, 16}, {130, 30}, {-60, 10}, {200, 45}};
    for (const HandView& view : views) {
        SCOPED_TRACE(::testing::Message() << view.theta << " " << view.phi);
        draw(c, view.theta, view.phi, {2, 0});
        const int pieces = cylinder::kPiecesPerTurn;
        for (int i = 0; i < pieces; ++i) {
            const double a = 2 * kPi * i / pieces, b = 2 * kPi * (i + 1) / pieces;
            for (const double z : {-1.0, 1.0}) {
                const CanvasOp* piece =
                    lineBetween(view.project(0.5 * std::cos(a), 0.5 * std::sin(a), z),
                                view.project(0.5 * std::cos(b), 0.5 * std::sin(b), z));
                ASSERT_NE(piece, nullptr) << "rim piece " << i << " at z " << z;
                // Seen from above, the top is seen all round.
                const bool seen = z > 0 || view.sees((a + b) / 2);
                EXPECT_EQ(piece->style, seen ? PenStyle::Solid : PenStyle::Dotted)
                    << "rim piece " << i << " at z " << z;
            }
        }
    }
}

TEST_F(CylinderPicture, TheOutlineLinesTouchBothRimsWhereTheSideTurnsAway) {
    const Cylinder c{1, 4, 1};
    for (const double theta : {50.0, 0.0, 135.0, 270.0}) {
        SCOPED_TRACE(theta);
        const HandView view{theta, 20};
        draw(c, theta, 20, {2, 0});
        for (const double side : {-90.0, 90.0}) {
            const double psi = kWindowPi * (theta + side) / 180;
            const double x = 0.5 * std::cos(psi), y = 0.5 * std::sin(psi);
            // Where the outline falls on the cut AB, the cut is drawn there too.
            bool solid = false;
            for (const CanvasOp* line :
                 linesBetween(view.project(x, y, -1), view.project(x, y, 1))) {
                solid = solid || line->style == PenStyle::Solid;
                // At the rims' widest on the screen: half the radius either side.
                EXPECT_NEAR(std::fabs(line->x1), 0.5, 1e-5);
            }
            EXPECT_TRUE(solid) << side;
        }
    }
}

TEST_F(CylinderPicture, TheStringIsDottedBehindTheSideAndSolidInFront) {
    const Cylinder c{1, 4, 1};
    const HandView view{50, 16};
    draw(c, 50, 16, {2, 0});
    // On the net the string is straight from A to P and P to B; rolled up,
    // the place at angle psi round from A has height 2 psi / π on the first
    // half, with the side's middle at 0.
    const int pieces = cylinder::kPiecesPerTurn / 2;
    for (int i = 0; i < pieces; ++i) {
        const double a = kPi * i / pieces, b = kPi * (i + 1) / pieces;
        const auto at = [&](double psi) {
            return view.project(0.5 * std::cos(psi), 0.5 * std::sin(psi), (2 * psi / kPi - 2) / 2);
        };
        const CanvasOp* piece = lineBetween(at(a), at(b));
        ASSERT_NE(piece, nullptr) << i;
        const bool seen = view.sees((a + b) / 2);
        EXPECT_EQ(piece->style, seen ? PenStyle::Solid : PenStyle::Dotted) << i;
        EXPECT_EQ(piece->width, seen ? 4 : 1) << i;
    }
}

TEST_F(CylinderPicture, UnrolledAndSeenStraightOnTheStringIsTheNetsDiagonal) {
    for (const int turns : {1, 3}) {
        SCOPED_TRACE(turns);
        const Cylinder c{1, 4, turns};
        const HandView view{180, 0};
        draw(c, 180, 0, {cylinder::ShortestHeightOfP(c), 90});
        // A at the net's left foot, B at its right top: n rectangles of
        // π by 2 in points, seen from -x.
        const toolkit::UserPoint a = view.project(-0.5, kPi / 2, -1);
        const toolkit::UserPoint b = view.project(-0.5, kPi / 2 - kPi * turns, 1);
        int stringPieces = 0;
        for (const CanvasOp& op : canvas_.record()) {
            if (op.kind != CanvasOp::Kind::Line || op.width != 4) continue;
            ++stringPieces;
            for (const auto& [x, y] : {std::pair{op.x1, op.y1}, std::pair{op.x2, op.y2}}) {
                const double across = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                EXPECT_NEAR(across / std::hypot(b.x - a.x, b.y - a.y), 0, 1e-5);
            }
        }
        EXPECT_GT(stringPieces, 0);
        // The cut edges and the seams between the rectangles, all upright.
        for (int seam = 0; seam <= turns; ++seam) {
            const double y = kPi / 2 - kPi * seam;
            EXPECT_NE(lineBetween(view.project(-0.5, y, -1), view.project(-0.5, y, 1)), nullptr)
                << seam;
        }
    }
}

TEST_F(CylinderPicture, ADragOnTheLineOppositeABPutsPWhereThePupilPoints) {
    const Cylinder c{1, 4, 1};
    for (const double unfold : {0.0, 45.0, 90.0}) {
        SCOPED_TRACE(unfold);
        scene::SetViewDirection(s_, 230, 16);
        const cylinder::Line line = cylinder::LineOppositeAB(c, unfold);
        // The line stays where it is: x = -r/2 on the axis's far side.
        EXPECT_NEAR(line.bottom.x, -0.5, 1e-12);
        EXPECT_NEAR(line.top.z - line.bottom.z, 2, 1e-12);
        const toolkit::UserPoint at = HandView{230, 16}.project(-0.5, 0, -1 + 2 * 0.25);
        const std::optional<double> ratio =
            scene::DraggedAlong(s_, line.bottom, line.top, at.x + 0.1, at.y);
        ASSERT_TRUE(ratio.has_value());
        EXPECT_NEAR(*ratio, 0.25, 1e-6);
    }
}

}  // namespace
