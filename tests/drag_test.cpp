// Dragging the bend point with real mouse events on the canvas.
#include <cmath>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

class DragTest : public WindowFixture {
  protected:
    // Seen from theta 0 and phi 0 a point (x, y, z) lies at (y, z) on the
    // canvas, so edge BF of the 3 x 4 x 5 box is the segment x = 1 from
    // y = -0.75 (F) to 0.75 (B), and distances on the canvas are exact.
    void lookAlongX() {
        setBar("HScroll1", 0);
        setBar("VScroll1", 0);
    }

    bool redDotDrawn() {
        for (const CanvasOp& op : dots())
            if (op.colour == Rgb{255, 0, 0}) return true;
        return false;
    }

    CanvasOp redDot() {
        for (const CanvasOp& op : dots())
            if (op.colour == Rgb{255, 0, 0}) return op;
        ADD_FAILURE() << "no red dot";
        return {};
    }
};

TEST_F(DragTest, CaptureDistanceDecidesWhetherTheBendPointMoves) {
    const struct {
        const char* what;
        double x, y;
        bool captured;
        double bendZ;  // where the bend point on BF ends up
        double dotY;
    } cases[] = {
        {"half a unit beside the edge", 1.5, 0.3, true, 0.3, 0.3},
        {"just inside", 1.999, -0.5, true, -0.5, -0.5},
        {"exactly one unit", 2.0, 0.1, false, 0, 0},
        {"beyond", 0.25 - 1, 0, false, 0, 0},
        {"past B along the edge", 1.2, 2.0, true, 0.75, 0.75},
        {"past F along the edge", 0.6, -3.0, true, -0.75, -0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clickOption(0);
        lookAlongX();
        const double shortest = scene().ptZ[15];
        press(c.x, c.y);
        moveTo(c.x, c.y);
        EXPECT_EQ(redDotDrawn(), c.captured);
        if (c.captured) {
            EXPECT_TRUE(Near(scene().ptZ[15], c.bendZ, 1e-6));
            EXPECT_TRUE(Near(redDot().x1, 1));
            EXPECT_TRUE(Near(redDot().y1, c.dotY));
            const std::vector<CanvasOp> route = routeLines();
            ASSERT_EQ(route.size(), 2u);
            EXPECT_TRUE(Near(route[0].x2, 1));
            EXPECT_TRUE(Near(route[0].y2, c.bendZ, 1e-5));
        } else {
            EXPECT_EQ(scene().ptZ[15], shortest);
            EXPECT_EQ(routeLines().size(), 0u) << "no string in that step";
        }
        EXPECT_EQ(dots().size(), c.captured ? 15u : 14u);
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        release(c.x, c.y);
    }
}

TEST_F(DragTest, OneStepDrawsInItsOwnOrder) {
    clickOption(1);
    const double x = (scene().scrX[2] + scene().scrX[3]) / 2;
    const double y = (scene().scrY[2] + scene().scrY[3]) / 2 + 0.2;
    press(x, y);
    moveTo(x, y);
    std::string order;
    for (const CanvasOp& op : canvas().record()) {
        const char kind = op.kind == CanvasOp::Kind::Line ? 'L'
                          : op.kind == CanvasOp::Kind::Dot
                              ? (op.colour == Rgb{255, 0, 0} ? 'R' : 'D')
                              : 'T';
        if (order.empty() || order.back() != kind) order += kind;
    }
    // Axes and faces, blue dots, red bend-point dot, string, letters on top.
    EXPECT_EQ(order, "LDRLT");
}

TEST_F(DragTest, TheBendPointFollowsThePointerAlongEachEdge) {
    const struct {
        int edge, end1, end2, bend;
    } cases[] = {{0, 2, 6, 15}, {1, 2, 3, 16}, {2, 3, 4, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE("edge " + std::to_string(c.edge));
        clickOption(c.edge);
        setBar("HScroll1", 35);
        const toolkit::UserPoint end1 = ProjectedByHand(35, 16, HandBox{}.point(c.end1));
        const toolkit::UserPoint end2 = ProjectedByHand(35, 16, HandBox{}.point(c.end2));
        const double ex = end2.x - end1.x;
        const double ey = end2.y - end1.y;
        const double length = std::hypot(ex, ey);
        press(end1.x, end1.y);
        for (double along : {0.2, 0.5, 0.8}) {
            // A little off the edge line, at right angles to it.
            const double x = end1.x + along * ex - 0.3 * ey / length;
            const double y = end1.y + along * ey + 0.3 * ex / length;
            moveTo(x, y);
            const CanvasOp dot = redDot();
            EXPECT_TRUE(Near(dot.x1, end1.x + along * ex, 1e-4));
            EXPECT_TRUE(Near(dot.y1, end1.y + along * ey, 1e-4));
            // The moved bend point projects onto the red dot, and the string
            // bends there.
            const toolkit::UserPoint bend = ProjectedByHand(
                35, 16, scene().ptX[c.bend], scene().ptY[c.bend], scene().ptZ[c.bend]);
            EXPECT_TRUE(Near(bend.x, dot.x1, 1e-4));
            EXPECT_TRUE(Near(bend.y, dot.y1, 1e-4));
            EXPECT_TRUE(Near(routeLines()[0].x2, dot.x1, 1e-4));
            EXPECT_TRUE(Near(routeLines()[0].y2, dot.y1, 1e-4));
        }
        release(0, 0);
        EXPECT_EQ(scene().dragState, 1);
    }
}

TEST_F(DragTest, NothingHappensWithoutAButtonOrWithoutAnEdge) {
    clickOption(0);
    const int before = clears();
    moveTo(1, 0);  // no button pressed
    EXPECT_EQ(clears(), before);
    press(1, 0);  // a press alone
    EXPECT_EQ(clears(), before);
    release(1, 0);
    click(label("Label5(1)"));
    const int afterReset = clears();
    press(1, 0);
    moveTo(1.1, 0);
    EXPECT_EQ(clears(), afterReset);
    release(1.1, 0);
}

TEST_F(DragTest, TurningTheViewKeepsADraggedBendPointAndANewChoicePutsItBack) {
    clickOption(0);
    lookAlongX();
    const double shortest = scene().ptZ[15];
    press(1.2, 0.5);
    moveTo(1.2, 0.5);
    release(1.2, 0.5);
    ASSERT_TRUE(Near(scene().ptZ[15], 0.5, 1e-6));
    setBar("HScroll1", 70);
    setBar("VScroll1", 25);
    EXPECT_TRUE(Near(scene().ptZ[15], 0.5, 1e-6));
    const toolkit::UserPoint bend = ProjectedByHand(70, 25, 1.25, 1, 0.5);
    EXPECT_TRUE(Near(routeLines()[0].x2, bend.x));
    EXPECT_TRUE(Near(routeLines()[0].y2, bend.y));
    clickOption(0);
    EXPECT_EQ(scene().ptZ[15], shortest);
}

TEST_F(DragTest, AnEdgeSeenEndOnLeavesTheBendPointWhereItIs) {
    // From theta 0 and phi 0 edge BC runs straight at the viewer.
    clickOption(1);
    lookAlongX();
    ASSERT_EQ(scene().scrX[2], scene().scrX[3]);
    ASSERT_EQ(scene().scrY[2], scene().scrY[3]);
    const double bendX = scene().ptX[16];
    press(1.1, 0.8);
    moveTo(1.1, 0.8);
    moveTo(0.9, 0.7);
    EXPECT_EQ(scene().ptX[16], bendX);
    for (const CanvasOp& op : canvas().record()) {
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
        EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
    }
    release(0.9, 0.7);
    // Edge BF from straight above, nearly end-on: still no failure.
    clickOption(0);
    setBar("VScroll1", 90);
    press(scene().scrX[2] + 0.1, scene().scrY[2]);
    moveTo(scene().scrX[2] + 0.1, scene().scrY[2]);
    EXPECT_TRUE(std::isfinite(scene().ptZ[15]));
    release(0, 0);
}

TEST_F(DragTest, AnEdgeSeenAlongItsOwnDirectionKeepsItsBendPoint) {
    // pi's last digits leave these edges about 1e-10 long on the canvas, too
    // short for a foot. A drag along another edge first leaves the foot on
    // the end-on edge's end, within reach of the pointer. The bend points
    // stand where the box 3 x 4 x 5 puts them, worked out by hand.
    const struct {
        const char* what;
        int option, otherOption;
        int theta, phi;
        int end, bend;
        double x, y, z;  // the bend point
    } cases[] = {
        {"BF from straight above", 0, 1, 50, 90, 2, 15, 1.25, 1, -0.75 + 7.5 / 9},
        {"BC along x", 1, 0, 0, 0, 2, 16, -1.25 + 7.5 / 7, 1, 0.75},
        {"CD along y", 2, 1, 90, 0, 3, 17, -1.25, 0.25, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clickOption(c.otherOption);
        setBar("HScroll1", c.theta);
        setBar("VScroll1", c.phi);
        const double x = scene().scrX[c.end];
        const double y = scene().scrY[c.end];
        press(x, y);
        moveTo(x, y);
        release(x, y);
        ASSERT_TRUE(Near(scene().footX, x) && Near(scene().footY, y));
        clickOption(c.option);
        press(x + 0.2, y);
        for (const double dy : {0.0, 0.3, -0.4}) {
            moveTo(x + 0.2, y + dy);
            EXPECT_TRUE(redDotDrawn()) << "the pointer is within reach of the edge";
        }
        release(x + 0.2, y - 0.4);
        EXPECT_NEAR(scene().ptX[c.bend], c.x, 1e-12);
        EXPECT_NEAR(scene().ptY[c.bend], c.y, 1e-12);
        EXPECT_NEAR(scene().ptZ[c.bend], c.z, 1e-12);
        // Turned back, the string still bends at the shortest-route place.
        setBar("HScroll1", 50);
        setBar("VScroll1", 16);
        const toolkit::UserPoint bend = ProjectedByHand(50, 16, c.x, c.y, c.z);
        const std::vector<CanvasOp> route = routeLines();
        ASSERT_EQ(route.size(), 2u);
        EXPECT_TRUE(Near(route[0].x2, bend.x) && Near(route[0].y2, bend.y));
        EXPECT_TRUE(Near(route[1].x1, bend.x) && Near(route[1].y1, bend.y));
    }
}

TEST_F(DragTest, ReleasingLeavesTheUnfoldAngleShownSoTheNetKeepsItsLetters) {
    clickOption(0);
    setBar("HScroll5", 30);
    const double x = (scene().scrX[2] + scene().scrX[6]) / 2;
    const double y = (scene().scrY[2] + scene().scrY[6]) / 2;
    press(x, y);
    moveTo(x, y);
    EXPECT_EQ(letterText(), "BCFGAE");
    release(x, y);
    EXPECT_EQ(box("Text6")->text(), "30");
    setBar("HScroll1", 60);
    EXPECT_EQ(letterText(), "BCFGAE");
    // The string starts at the opened copy of A.
    const toolkit::UserPoint openedA = ProjectedByHand(60, 16, HandBox{}.opened(9, 30));
    EXPECT_TRUE(Near(routeLines()[0].x1, openedA.x));
    EXPECT_TRUE(Near(routeLines()[0].y1, openedA.y));
    EXPECT_NE(scene().ptX[9], scene().ptX[1]);
}

// Looking along x, the canvas's height is z: the pointer at 0.5 is z = 0.5 on
// the drawn BF, from -0.75 to 0.75, whatever the box holds before it is applied.
TEST_F(DragTest, ALengthTypedButNotAppliedLeavesTheBendPointOnTheDrawnEdge) {
    for (const char* typed : {"abc", "10", "-3"}) {
        SCOPED_TRACE(typed);
        clickOption(0);
        lookAlongX();
        typeInto("Text3(0)", typed);
        press(1.2, 0.5);
        moveTo(1.2, 0.5);
        EXPECT_NEAR(scene().ptZ[15], 0.5, 1e-6);
        release(1.2, 0.5);
        typeInto("Text3(0)", "3");
    }
}

TEST_F(DragTest, ABendPointDraggedOntoBDrawsBothPiecesSolid) {
    clickOption(0);
    setBar("HScroll1", 150);
    setBar("VScroll1", 60);
    // A little past B along the edge: the foot is clamped onto B exactly.
    const double ex = scene().scrX[2] - scene().scrX[6];
    const double ey = scene().scrY[2] - scene().scrY[6];
    const double length = std::hypot(ex, ey);
    const double x = scene().scrX[2] + 0.2 * ex / length;
    const double y = scene().scrY[2] + 0.2 * ey / length;
    press(x, y);
    moveTo(x, y);
    ASSERT_EQ(scene().ptZ[15], scene().ptZ[2]);
    const std::vector<CanvasOp> route = routeLines();
    ASSERT_EQ(route.size(), 2u);
    for (const CanvasOp& piece : route) {
        EXPECT_EQ(piece.style, PenStyle::Solid);
        EXPECT_EQ(piece.width, 4);
    }
    release(0, 0);
}

}  // namespace
