// Choosing the edge, the reset by the question labels, and turning the view
// with the string and the letters that belong to it.
#include <QApplication>
#include <QTest>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// Checks the controls and the picture after an edge is chosen, a question label is clicked or a
// bar is moved. Choosing an edge shows the instruction of the same index here and draws a string
// of two lines over a bend point on that edge; a label click takes the string away. Moving an
// angle bar writes its value to its text box and redraws once. expectRouteThrough compares the
// string with points projected by hand. The table tests run their rows on one window, so a row can
// start from what the row before it left.
const char* const kInstructions[3] = {
    "辺BF上のどこを通りますか？折れ曲がったところをドラッグしてみよう。",
    "辺BC上のどこを通りますか？折れ曲がったところをドラッグしてみよう。",
    "辺CD上のどこを通りますか？折れ曲がったところをドラッグしてみよう。",
};

class ExerciseTest : public WindowFixture {
  protected:
    // The string from, over and to points of the 3 x 4 x 5 box (net copies
    // opened by `opened` degrees), seen from theta and phi, worked out by hand.
    void expectRouteThrough(int from, int bend, int to, double theta = 50, double phi = 16,
                            double opened = 0) {
        // With opened at 0 this gives the points of the closed box; otherwise the net's copies are
        // turned by that many degrees before projection.
        const auto at = [&](int point) {
            return ProjectedByHand(theta, phi, HandBox{}.opened(point, opened));
        };
        const std::vector<CanvasOp> route = routeLines();
        // Stops here if the string is missing, since both pieces are indexed below.
        ASSERT_EQ(route.size(), 2u);
        EXPECT_TRUE(Near(route[0].x1, at(from).x));
        EXPECT_TRUE(Near(route[0].y1, at(from).y));
        EXPECT_TRUE(Near(route[0].x2, at(bend).x));
        EXPECT_TRUE(Near(route[0].y2, at(bend).y));
        EXPECT_TRUE(Near(route[1].x1, at(bend).x));
        EXPECT_TRUE(Near(route[1].y1, at(bend).y));
        EXPECT_TRUE(Near(route[1].x2, at(to).x));
        EXPECT_TRUE(Near(route[1].y2, at(to).y));
    }
};

TEST_F(ExerciseTest, ChoosingAnEdgeShowsItsStringAndHints) {
    // Scene numbers of the bend points on BF, BC and CD, in the order of the option buttons.
    const int bends[3] = {15, 16, 17};
    for (int edge = 0; edge < 3; ++edge) {
        SCOPED_TRACE("edge " + std::to_string(edge));
        // The edges are chosen one after another without a reset, so the route size of 2 below
        // also shows that the previous string is gone.
        clickOption(edge);
        EXPECT_TRUE(option(edge)->isChecked());
        EXPECT_TRUE(label("Label5(1)")->isVisible());
        EXPECT_TRUE(box("Text6")->isVisible());
        EXPECT_EQ(box("Text6")->text(), "0");
        EXPECT_TRUE(bar("HScroll5")->isVisible());
        EXPECT_EQ(bar("HScroll5")->value(), 0);
        EXPECT_TRUE(button("Command9")->isVisible());
        EXPECT_TRUE(label("Label5(2)")->isVisible());
        EXPECT_EQ(label("Label5(2)")->text(), QString::fromUtf8(kInstructions[edge]));
        EXPECT_EQ(label("Label5(2)")->width(), label("Label5(2)")->sizeHint().width())
            << "sized to its text";
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        EXPECT_EQ(routeLines().size(), 2u);
        const toolkit::UserPoint bend = ProjectedByHand(50, 16, HandBox{}.point(bends[edge]));
        EXPECT_TRUE(Near(routeLines()[0].x2, bend.x));
        EXPECT_TRUE(Near(routeLines()[0].y2, bend.y));
        EXPECT_EQ(scene().dragState, 1);
    }
}

TEST_F(ExerciseTest, ChoosingTheSameEdgeAgainPutsTheBendPointBack) {
    clickOption(0);
    const double shortest = scene().ptZ[15];
    // Moves the bend point straight in the scene, as a drag would leave it. The option is already
    // checked, so the second click must act without a change of its checked state.
    scene().ptZ[15] = shortest + 0.4;
    clickOption(0);
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(scene().ptZ[15], shortest);
    expectRouteThrough(9, 15, 7);
}

TEST_F(ExerciseTest, ChoosingAnEdgeWhileTheFaceIsOpenClosesIt) {
    clickOption(1);
    setBar("HScroll5", 60);
    // Makes sure the face really opened; otherwise the equality after the click would prove
    // nothing. Point 11 is another copy of point 1.
    ASSERT_NE(scene().ptZ[11], scene().ptZ[1]);
    clickOption(2);
    EXPECT_EQ(bar("HScroll5")->value(), 0);
    EXPECT_EQ(box("Text6")->text(), "0");
    EXPECT_EQ(scene().ptZ[11], scene().ptZ[1]);
    EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
    expectRouteThrough(1, 17, 14);
}

TEST_F(ExerciseTest, AClickOnAnyQuestionLabelResetsTheExercise) {
    for (int which = 0; which < 3; ++which) {
        const std::string name = "Label5(" + std::to_string(which) + ")";
        SCOPED_TRACE(name);
        // The previous pass cleared the choice and closed the face, so each label starts again
        // from an open exercise.
        clickOption(2);
        setBar("HScroll5", 45);
        click(label(name.c_str()));
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(option(i)->isChecked());
        EXPECT_FALSE(label("Label5(1)")->isVisible());
        EXPECT_FALSE(box("Text6")->isVisible());
        EXPECT_FALSE(bar("HScroll5")->isVisible());
        EXPECT_EQ(bar("HScroll5")->value(), 0);
        EXPECT_EQ(box("Text6")->text(), "0");
        // Left as they were: the last instruction and the viewpoint button.
        EXPECT_TRUE(label("Label5(2)")->isVisible());
        EXPECT_EQ(label("Label5(2)")->text(), QString::fromUtf8(kInstructions[2]));
        EXPECT_TRUE(button("Command9")->isVisible());
        // Point 13 is the copy of point 8, and lies on it again once the face is closed.
        EXPECT_EQ(scene().ptX[13], scene().ptX[8]);
        // Only the string goes: the letters and the 14 dots are still drawn.
        EXPECT_EQ(routeLines().size(), 0u);
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        EXPECT_EQ(dots().size(), 14u);
    }
}

TEST_F(ExerciseTest, TurningTheViewWritesTheAngleAndRedraws) {
    // The order of the rows matters: the last two expect 180 in Text1, which the second row left
    // there.
    const struct {
        const char* bar;
        int value;
        const char* box;
        const char* other;
        const char* otherText;
    } cases[] = {
        {"HScroll1", 0, "Text1", "Text2", "16"},
        {"HScroll1", 180, "Text1", "Text2", "16"},
        {"VScroll1", 90, "Text2", "Text1", "180"},
        {"VScroll1", 0, "Text2", "Text1", "180"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " " + std::to_string(c.value));
        const int before = clears();
        setBar(c.bar, c.value);
        // One redraw for each move shows that writing the angle into its box does not set off a
        // second one.
        EXPECT_EQ(clears(), before + 1);
        EXPECT_EQ(box(c.box)->text(), QString::number(c.value));
        EXPECT_EQ(box(c.other)->text(), c.otherText);
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        EXPECT_EQ(routeLines().size(), 0u);
    }
}

TEST_F(ExerciseTest, ArrowKeysStepTheFocusedBarAsItsArrowButtonsDo) {
    clickOption(0);
    setBar("HScroll5", 10);
    // Each row steps on from the one before, so HScroll1 goes 50, 51, 50, 49. On the vertical bar
    // Down and Right both add one, and Up and Left both take one away.
    const struct {
        const char* bar;
        Qt::Key key;
        int expected;
        const char* box;
    } cases[] = {
        {"HScroll1", Qt::Key_Right, 51, "Text1"}, {"HScroll1", Qt::Key_Left, 50, "Text1"},
        {"HScroll1", Qt::Key_Left, 49, "Text1"},  {"HScroll5", Qt::Key_Right, 11, "Text6"},
        {"HScroll5", Qt::Key_Left, 10, "Text6"},  {"VScroll1", Qt::Key_Down, 17, "Text2"},
        {"VScroll1", Qt::Key_Up, 16, "Text2"},    {"VScroll1", Qt::Key_Right, 17, "Text2"},
        {"VScroll1", Qt::Key_Left, 16, "Text2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " " + QKeySequence(c.key).toString().toStdString());
        QScrollBar* target = bar(c.bar);
        target->setFocus();
        const int before = clears();
        QTest::keyClick(target, c.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(target->value(), c.expected);
        EXPECT_EQ(box(c.box)->text(), QString::number(c.expected));
        EXPECT_EQ(clears(), before + 1);
    }
}

// QScrollBar emits valueChanged only when the value differs, so setting the starting angles again
// reaches no handler.
TEST_F(ExerciseTest, TheSameValueRunsNothing) {
    const int before = clears();
    setBar("HScroll1", 50);
    setBar("VScroll1", 16);
    EXPECT_EQ(clears(), before);
}

TEST_F(ExerciseTest, AnAngleTypedByHandIsUsedForTheOtherAxis) {
    typeInto("Text2", "30");
    setBar("HScroll1", 0);
    EXPECT_EQ(box("Text2")->text(), "30");
    // Seen from theta 0 the x axis shrinks to the origin; phi 30 tilts it.
    const CanvasOp middleOfX = lines()[0];
    EXPECT_TRUE(Near(middleOfX.x1, 0));
    // The point is 1.5 along the axis and sin 30° = 0.5, so it appears at 0.75. With the starting
    // phi of 16 it would be about 0.41, so this shows that the typed angle is used.
    EXPECT_TRUE(Near(middleOfX.y1, 1.5 * 0.5, 1e-6));
}

TEST_F(ExerciseTest, ThePictureFollowsTheThumbWhenItIsReleased) {
    QScrollBar* theta = bar("HScroll1");
    const int before = clears();
    // While the thumb is held, only the slider position moves; the value, and with it the text box
    // and the picture, follows on release.
    theta->setSliderDown(true);
    theta->setSliderPosition(120);
    QCoreApplication::processEvents();
    EXPECT_EQ(clears(), before);
    EXPECT_EQ(box("Text1")->text(), "50");
    theta->setSliderDown(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(clears(), before + 1);
    EXPECT_EQ(box("Text1")->text(), "120");
}

TEST_F(ExerciseTest, LettersFollowTheChosenEdgeAndWhetherTheFaceIsOpen) {
    // A text that reads as zero counts as closed, so "", "Text6" and "0.0" keep all 14 letters.
    // With 30 only the six letters of the chosen edge's net remain, but without a chosen edge the
    // angle has no effect.
    const struct {
        int edge;  // -1: none chosen
        const char* text6;
        const char* letters;
    } cases[] = {
        {0, "0", "ABCDEFGHAEADHG"},   {0, "", "ABCDEFGHAEADHG"},    {0, "Text6", "ABCDEFGHAEADHG"},
        {0, "30", "BCFGAE"},          {1, "30", "BCFGAD"},          {2, "30", "ABCDHG"},
        {2, "0.0", "ABCDEFGHAEADHG"}, {-1, "30", "ABCDEFGHAEADHG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.edge) + " " + c.text6);
        if (c.edge >= 0) {
            clickOption(c.edge);
        } else {
            // A label click is how a choice is cleared, since clicking a checked option keeps it
            // checked.
            click(label("Label5(0)"));
        }
        box("Text6")->setText(QString::fromUtf8(c.text6));
        // Setting Text6 is not relied on to redraw, so the theta bar is moved. It switches between
        // 40 and 41 because setting the value it already has would do nothing.
        setBar("HScroll1", bar("HScroll1")->value() == 40 ? 41 : 40);
        EXPECT_EQ(letterText(), c.letters);
        EXPECT_EQ(dots().size(), 14u);
        // Letters come after all the dots, and the string after the letters.
        const auto& record = canvas().record();
        ASSERT_FALSE(record.empty());
        // The last operation shows the order: with an edge chosen the string is drawn over the
        // letters, without one a letter ends the record.
        if (c.edge >= 0) {
            EXPECT_EQ(record.back().kind, CanvasOp::Kind::Line);
        } else {
            EXPECT_EQ(record.back().kind, CanvasOp::Kind::Text);
        }
    }
}

TEST_F(ExerciseTest, TurningTheViewDrawsTheOpenedNetWithItsString) {
    clickOption(2);
    setBar("HScroll5", 40);
    setBar("VScroll1", 30);
    EXPECT_EQ(letterText(), "ABCDHG");
    // Point 14 is the copy of point 7. The string ends on the copy, so it has to follow the face
    // as it opens.
    EXPECT_NE(scene().ptZ[14], scene().ptZ[7]);
    expectRouteThrough(1, 17, 14, 50, 30, 40);
    clickOption(0);
    setBar("VScroll1", 20);
    EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
    // Choosing BF closed the face, so the route is compared at 0 degrees again, with only the new
    // phi of 20 carried in.
    expectRouteThrough(9, 15, 7, 50, 20);
    EXPECT_EQ(scene().ptX[9], scene().ptX[1]);
}

}  // namespace
