// Opening the face of the chosen edge with the unfold scroll bar.
#include <QSignalSpy>
#include <cmath>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// The point is an index into the scene's ptX, ptY and ptZ; 9 to 14 are the net's copies of box
// corners.
struct Position {
    int point;
    double x, y, z;
};

class UnfoldTest : public WindowFixture {
  protected:
    void expectAt(const Position& p, double tolerance) {
        EXPECT_NEAR(scene().ptX[p.point], p.x, tolerance) << "point " << p.point;
        EXPECT_NEAR(scene().ptY[p.point], p.y, tolerance) << "point " << p.point;
        EXPECT_NEAR(scene().ptZ[p.point], p.z, tolerance) << "point " << p.point;
    }
};

TEST_F(UnfoldTest, FullyOpenedFacesLieInTheirNeighboursPlane) {
    // Each edge swings its own pair of net points. For edge 2 the pair lies 1.5 from the hinge, so
    // at 90° it reaches x = -1.25 - 1.5 = -2.75, level with the hinge at z = 0.75.
    const struct {
        int edge;
        Position first, second;
        const char* letters;
    } cases[] = {
        {0, {9, 3.25, 1, 0.75}, {10, 3.25, 1, -0.75}, "BCFGAE"},
        {1, {11, 1.25, 1, 2.75}, {12, -1.25, 1, 2.75}, "BCFGAD"},
        {2, {13, -2.75, -1, 0.75}, {14, -2.75, 1, 0.75}, "ABCDHG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("edge " + std::to_string(c.edge));
        clickOption(c.edge);
        setBar("HScroll5", 90);
        expectAt(c.first, 1e-9);
        expectAt(c.second, 1e-9);
        EXPECT_EQ(box("Text6")->text(), "90");
        EXPECT_EQ(letterText(), c.letters);
        EXPECT_EQ(routeLines().size(), 2u);
        // Only the chosen edge's net points move.
        for (int point = 9; point <= 14; ++point) {
            if (point == c.first.point || point == c.second.point) continue;
            // Indexed by the point itself, so entries 0 to 8 are only padding. Corner 1 has two
            // copies, 9 for edge 0 and 11 for edge 1.
            const int copies[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 4, 8, 7};
            EXPECT_EQ(scene().ptX[point], scene().ptX[copies[point]]) << "point " << point;
            EXPECT_EQ(scene().ptZ[point], scene().ptZ[copies[point]]) << "point " << point;
        }
    }
}

TEST_F(UnfoldTest, HalfOpenedAbout45Degrees) {
    clickOption(0);
    setBar("HScroll5", 45);
    // The hinge runs through x = 1.25, y = 1, and point 9 is 2 away from it: x = 1.25 + 2 sin 45°,
    // y = 1 - 2 cos 45°. At 0° the same formula gives its closed place, y = -1.
    expectAt({9, 1.25 + std::sqrt(2.0), 1 - std::sqrt(2.0), 0.75}, 1e-9);
}

TEST_F(UnfoldTest, AngleZeroLiesClosedButCarriesTheOpenedLetters) {
    const struct {
        int edge;
        const char* letters;
    } cases[] = {{0, "BCFGAE"}, {1, "BCFGAD"}, {2, "ABCDHG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("edge " + std::to_string(c.edge));
        clickOption(c.edge);
        // A scroll bar signals only a change of value, and choosing an edge leaves it at 0, so it
        // has to move away before the return to 0 can draw the net.
        setBar("HScroll5", 30);
        setBar("HScroll5", 0);
        for (int point = 9; point <= 14; ++point) {
            const int copies[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 4, 8, 7};
            EXPECT_EQ(scene().ptX[point], scene().ptX[copies[point]]);
            EXPECT_EQ(scene().ptY[point], scene().ptY[copies[point]]);
            EXPECT_EQ(scene().ptZ[point], scene().ptZ[copies[point]]);
        }
        EXPECT_EQ(letterText(), c.letters);
        EXPECT_EQ(dots().size(), 14u);
        EXPECT_EQ(box("Text6")->text(), "0");
    }
}

TEST_F(UnfoldTest, TheStringGoesUnderTheLettersAndTheAngleIsShownLast) {
    clickOption(1);
    std::size_t drawnWhenShown = 0;
    // The slot runs while the text changes and notes how much is drawn by then; any drawing
    // afterwards would make the final record longer.
    QObject::connect(box("Text6"), &QLineEdit::textChanged,
                     [&] { drawnWhenShown = canvas().record().size(); });
    setBar("HScroll5", 20);
    const auto& record = canvas().record();
    EXPECT_EQ(drawnWhenShown, record.size()) << "Text6 is written after the drawing";
    std::string order;
    for (std::size_t i = kAxisAndFaceLines; i < record.size(); ++i) {
        const char kind = record[i].kind == CanvasOp::Kind::Line  ? 'L'
                          : record[i].kind == CanvasOp::Kind::Dot ? 'D'
                                                                  : 'T';
        order += kind;
    }
    // The string, then a dot and (where the net has one) a letter per point.
    EXPECT_EQ(order.substr(0, 3), "LLD");
    // The string's two lines stand at 0 and 1, so a line found from 2 on would lie over a dot or
    // letter.
    EXPECT_EQ(order.find('L', 2), std::string::npos);
}

TEST_F(UnfoldTest, WithNoEdgeChosenOnlyTheAngleIsShown) {
    clickOption(0);
    click(label("Label5(0)"));
    const auto before = canvas().record().size();
    const int clearsBefore = clears();
    setBar("HScroll5", 50);
    // Both counts are needed: a clear followed by the same drawing would leave the record's size
    // unchanged.
    EXPECT_EQ(clears(), clearsBefore);
    EXPECT_EQ(canvas().record().size(), before);
    EXPECT_EQ(box("Text6")->text(), "50");
    EXPECT_EQ(scene().ptX[9], scene().ptX[1]);
}

TEST_F(UnfoldTest, ThePlaceDependsOnTheAngleAloneNotOnThePath) {
    clickOption(2);
    setBar("HScroll5", 30);
    const std::vector<CanvasOp> direct = canvas().record();
    const scene::Scene directScene = scene();
    // Back and forth, then to 30 again. If the place were built up turn by turn, rounding could
    // leave traces, which the exact comparisons below would show.
    for (int value : {70, 5, 89, 30}) setBar("HScroll5", value);
    const std::vector<CanvasOp> after = canvas().record();
    ASSERT_EQ(after.size(), direct.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x1, direct[i].x1);
        EXPECT_EQ(after[i].y1, direct[i].y1);
        EXPECT_EQ(after[i].x2, direct[i].x2);
        EXPECT_EQ(after[i].y2, direct[i].y2);
    }
    EXPECT_EQ(scene().ptX[13], directScene.ptX[13]);
    EXPECT_EQ(scene().ptZ[14], directScene.ptZ[14]);
}

TEST_F(UnfoldTest, TypingIntoTheAngleBoxDoesNotMoveTheFace) {
    clickOption(0);
    setBar("HScroll5", 40);
    const double x9 = scene().ptX[9];
    const int clearsBefore = clears();
    // The box only shows the angle and the bar moves the face, so the typed 80 may cause neither a
    // move nor a redraw.
    typeInto("Text6", "80");
    EXPECT_EQ(scene().ptX[9], x9);
    EXPECT_EQ(clears(), clearsBefore);
}

}  // namespace
