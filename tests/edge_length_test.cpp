// The edge-length buttons, the hidden size-change button behind them, and the
// return to the initial screen.
#include <QImage>
#include <QSignalSpy>
#include <cmath>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

class EdgeLengthTest : public WindowFixture {
  protected:
    // The net view with an edge chosen and the face opened.
    void openTheNetView() {
        // Command9 is hidden until an edge is chosen, so the option has to be clicked first.
        clickOption(0);
        click(button("Command9"));
        ASSERT_EQ(scene().netViewState, 1);
    }

    // Leaves out the three lengths, netViewState and the caption of Command9, because the length
    // buttons and Command3 leave those in different states; each test checks them itself.
    void expectInitialView() {
        EXPECT_EQ(box("Text1")->text(), "50");
        EXPECT_EQ(box("Text2")->text(), "16");
        EXPECT_EQ(bar("HScroll1")->value(), 50);
        EXPECT_EQ(bar("VScroll1")->value(), 16);
        EXPECT_EQ(bar("HScroll5")->value(), 0);
        EXPECT_EQ(box("Text6")->text(), "0");
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(option(i)->isChecked());
        EXPECT_FALSE(label("Label5(1)")->isVisible());
        EXPECT_FALSE(box("Text6")->isVisible());
        EXPECT_FALSE(bar("HScroll5")->isVisible());
        EXPECT_FALSE(button("Command9")->isVisible());
        EXPECT_FALSE(button("Command1")->isVisible());
        // The closed box with all its letters and no string.
        EXPECT_EQ(lines().size(), kAxisAndFaceLines);
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        // Point 9 is the copy of point 1 that moves away when the face opens. Equal coordinates
        // show that the face is closed.
        EXPECT_EQ(scene().ptX[9], scene().ptX[1]);
        EXPECT_EQ(scene().ptY[9], scene().ptY[1]);
    }

    std::string caption9() { return caption("Command9"); }
};

TEST_F(EdgeLengthTest, ButtonsChangeTheirLengthByAHalf) {
    // The rows show how the text is read before the step: "abc" counts as 0 and gives 0.5, a
    // full-width ５ counts as 5, and " 2.5cm" gives 2.5 and so 2. Each row writes its own starting
    // text, so no reset is needed between them.
    const struct {
        const char* button;
        const char* box;
        const char* before;
        const char* after;
    } cases[] = {
        {"Command2", "Text3(0)", "3", "3.5"},   {"Command2", "Text3(0)", "3.5", "4"},
        {"Command4", "Text3(0)", "1", "0.5"},   {"Command4", "Text3(0)", "0.3", "-0.2"},
        {"Command2", "Text3(0)", "abc", "0.5"}, {"Command5", "Text3(1)", "4", "4.5"},
        {"Command6", "Text3(1)", "4", "3.5"},   {"Command7", "Text3(2)", "5", "5.5"},
        {"Command8", "Text3(2)", "５", "4.5"},  {"Command6", "Text3(1)", " 2.5cm", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on " + c.before);
        box(c.box)->setText(QString::fromUtf8(c.before));
        click(button(c.button));
        EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.after));
        expectInitialView();
    }
}

// The columns of a box where its text left ink, inside the frame.
struct Ink {
    // Both stay -1 when no column has ink, which fails the check that the text starts inside the
    // frame.
    int first = -1, last = -1;
    int glyphs = 0;  // runs of inked columns
};

// Grabs the box as it is painted and scans it column by column. A column is inked if one of its
// pixels is darker than half lightness.
Ink InkOf(QLineEdit* box) {
    const QImage shown = box->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    // The grabbed image is in device pixels, so the 3 pixel frame is scaled too: at a ratio of 2
    // it is 6 columns wide.
    const int frame = static_cast<int>(3 * ratio);
    Ink ink;
    bool inGlyph = false;
    for (int x = frame; x < shown.width() - frame; ++x) {
        bool inked = false;
        for (int y = frame; y < shown.height() - frame; ++y)
            inked = inked || shown.pixelColor(x, y).lightness() < 128;
        if (inked && ink.first < 0) ink.first = x;
        if (inked) ink.last = x;
        // A run is counted where it begins, so glyphs that touch would count as one. "10.5" gives
        // 4 runs, its point included.
        if (inked && !inGlyph) ++ink.glyphs;
        inGlyph = inked;
    }
    return ink;
}

TEST_F(EdgeLengthTest, ABoxShowsItsValueFromItsStartAndWholeWhenItCan) {
    const struct {
        const char* what;
        const char* box;
        const char* text;
        int glyphs;  // what a whole value shows; 0: too long even at the floor
    } cases[] = {
        {"eleven steps up FG", "Text3(2)", "10.5", 4},
        {"a typed length", "Text3(1)", "123.5", 5},
        {"a short length", "Text3(0)", "3", 1},
        {"an angle too long for its box", "Text1", "1234567", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "eleven steps up FG") {
            // Goes through the button instead of typing: 5 + 11 × 0.5 = 10.5.
            for (int i = 0; i < 11; ++i) click(button("Command7"));
        } else {
            typeInto(c.box, c.text);
            // Moves the focus to another box, so that the text cursor is not painted and taken for
            // ink.
            box("Text3(0)" == std::string(c.box) ? "Text2" : "Text3(0)")->setFocus();
        }
        QCoreApplication::processEvents();
        QLineEdit* shown = box(c.box);
        EXPECT_EQ(shown->text(), c.text);
        const QImage image = shown->grab().toImage();
        const int frame = static_cast<int>(3 * image.devicePixelRatio());
        const Ink ink = InkOf(shown);
        // A blank column after the frame shows that the first glyph is not cut off; the check on
        // ink.last below does the same for the end.
        EXPECT_GT(ink.first, frame) << "the start is shown";
        if (c.glyphs > 0) {
            EXPECT_EQ(ink.glyphs, c.glyphs);
            EXPECT_LT(ink.last, image.width() - frame - 1) << "and the end";
            EXPECT_GE(shown->font().pointSizeF(), 7);
        } else {
            EXPECT_EQ(shown->font().pointSizeF(), 7) << "no smaller than the floor";
        }
        // Puts the lengths and angles back, so that the next row does not inherit this one's long
        // text.
        click(button("Command3"));
    }
}

// The 36 face lines of the closed box at the start view, by hand.
::testing::AssertionResult DrawsTheBox(const std::vector<CanvasOp>& lines, HandBox box) {
    // Corner numbers of each face in drawing order. The last three rows have the same corners as
    // rows 3, 1 and 4, because the net's copies lie on those faces while the box is closed.
    const int corners[9][4] = {{1, 2, 3, 4}, {5, 8, 7, 6}, {1, 5, 6, 2}, {4, 3, 7, 8}, {2, 6, 7, 3},
                               {1, 4, 8, 5}, {1, 5, 6, 2}, {1, 2, 3, 4}, {8, 4, 3, 7}};
    // Has to come before the indexing below, which reads up to lines[9 + 4 × 8 + 3] = lines[44].
    if (lines.size() < kAxisAndFaceLines) return ::testing::AssertionFailure() << "too few lines";
    for (int face = 0; face < 9; ++face) {
        for (int side = 0; side < 4; ++side) {
            // Nine other lines are drawn before the faces, then four for each face: face 2, side 1
            // is at 9 + 8 + 1 = 18.
            const CanvasOp& line = lines[9 + 4 * face + side];
            const toolkit::UserPoint from = ProjectedByHand(50, 16, box.point(corners[face][side]));
            const toolkit::UserPoint to =
                ProjectedByHand(50, 16, box.point(corners[face][(side + 1) % 4]));
            // Single precision holds about seven digits of a large box.
            const auto close = [](float drawn, double expected) {
                // The tolerance grows with the coordinate: near 0 it is 0.00002, at 50000 it is
                // about 0.01.
                return Near(drawn, expected, 2e-5 + 2e-7 * std::fabs(expected));
            };
            if (!close(line.x1, from.x) || !close(line.y1, from.y) || !close(line.x2, to.x) ||
                !close(line.y2, to.y))
                return ::testing::AssertionFailure() << "face " << face + 1 << " side " << side;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(EdgeLengthTest, UpWorksFromAHalfAndEveryStepRedrawsTheWholeBox) {
    const struct {
        const char* button;
        const char* box;
        const char* before;
        const char* after;
        HandBox drawn;
    } cases[] = {
        {"Command2", "Text3(0)", "0.5", "1", {1, 4, 5}},
        {"Command5", "Text3(1)", "0.5", "1", {3, 1, 5}},
        {"Command7", "Text3(2)", "0.5", "1", {3, 4, 1}},
        {"Command7", "Text3(2)", "99999.25", "99999.75", {3, 4, 99999.75}},
        {"Command8", "Text3(2)", "1", "0.5", {3, 4, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + c.before);
        // The expected box depends on all three lengths, so the two that this row does not type
        // must be back at their starts.
        click(button("Command3"));
        typeInto(c.box, c.before);
        // Read after typing, so that only redraws caused by the button count.
        const int before = clears();
        click(button(c.button));
        EXPECT_EQ(box(c.box)->text(), c.after);
        EXPECT_GT(clears(), before);
        EXPECT_TRUE(DrawsTheBox(lines(), c.drawn));
    }
}

TEST_F(EdgeLengthTest, TheInitialScreenBringsBackEveryPointAfterAllThreeLengthsChanged) {
    click(button("Command2"));  // AE 3.5
    click(button("Command5"));  // EF 4.5
    click(button("Command8"));  // FG 4.5
    EXPECT_TRUE(DrawsTheBox(lines(), {3.5, 4.5, 4.5}));
    click(button("Command3"));
    EXPECT_EQ(box("Text3(0)")->text(), "3");
    EXPECT_EQ(box("Text3(1)")->text(), "4");
    EXPECT_EQ(box("Text3(2)")->text(), "5");
    EXPECT_TRUE(DrawsTheBox(lines(), {}));
    // Points 1 to 8 are the corners and 9 to 14 the net's copies; the dot of a point is at its
    // number less one.
    for (int point = 1; point <= 14; ++point) {
        const toolkit::UserPoint at = ProjectedByHand(50, 16, HandBox{}.point(point));
        EXPECT_TRUE(Near(dots()[point - 1].x1, at.x) && Near(dots()[point - 1].y1, at.y))
            << "the dot of point " << point;
    }
}

TEST_F(EdgeLengthTest, TheBoxIsRebuiltFromTheNewLengths) {
    click(button("Command2"));  // AE 3.5
    click(button("Command8"));  // FG 4.5
    // The scene halves the lengths and is centred on the origin, so a corner lies a quarter of the
    // edge from it: 3.5 / 4 = 0.875.
    EXPECT_DOUBLE_EQ(scene().ptZ[1], 3.5 / 4);
    EXPECT_DOUBLE_EQ(scene().ptX[1], 4.5 / 4);
    // The bend point on BF, where the straight string crosses the unfolded faces. By similar
    // triangles it is 3.5 × 4.5 / 8.5 ≈ 1.853 above F, halved for the scene and measured from the
    // bottom at -0.875: about 0.051.
    EXPECT_DOUBLE_EQ(scene().ptZ[15], -3.5 / 4 + ((3.5 * 4.5) / (4.5 + 4)) / 2);
    const toolkit::UserPoint a = ProjectedByHand(50, 16, HandBox{3.5, 4, 4.5}.point(1));
    EXPECT_TRUE(Near(dots()[0].x1, a.x));
    EXPECT_TRUE(Near(dots()[0].y1, a.y));
}

TEST_F(EdgeLengthTest, DownIsRefusedAtExactlyAHalf) {
    // An edge chosen and a face partly open would both be undone by an accepted step, so they show
    // that the refusal comes before the view is reset.
    clickOption(1);
    setBar("HScroll5", 20);
    box("Text3(1)")->setText("0.5");
    const int before = clears();
    // Compared with the count after the click, this also catches drawing added without a clear.
    const auto drawn = canvas().record().size();
    click(button("Command6"));
    EXPECT_EQ(box("Text3(1)")->text(), "0.5");
    EXPECT_EQ(clears(), before);
    EXPECT_EQ(canvas().record().size(), drawn);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(bar("HScroll5")->value(), 20);
}

TEST_F(EdgeLengthTest, FromTheNetViewTheScreenComesBackButTheSwitchKeepsItsState) {
    openTheNetView();
    click(button("Command5"));
    expectInitialView();
    EXPECT_EQ(caption9(), "元の視点に戻す");
    // The length buttons restore the picture but not the switch, so the next click on Command9
    // counts as leaving the net. Command3 does reset it, as ReturnToTheInitialScreenFromTheNetView
    // checks.
    EXPECT_EQ(scene().netViewState, 1);
}

TEST_F(EdgeLengthTest, AtTheDefaultViewOnlyOneRedrawHappens) {
    // The bars already hold their starting values, so resetting them emits no valueChanged, and
    // only the final redraw is left.
    const int before = clears();
    click(button("Command7"));
    EXPECT_EQ(clears(), before + 1);
}

TEST_F(EdgeLengthTest, NestedChangesRedrawOnTheWay) {
    // Every bar is moved off its start, so that the reset has a change to make on each.
    clickOption(2);
    setBar("HScroll1", 100);
    setBar("VScroll1", 70);
    setBar("HScroll5", 50);
    // The spies are attached after the bars are set, so they count only what the button causes.
    QSignalSpy theta(bar("HScroll1"), &QScrollBar::valueChanged);
    QSignalSpy unfold(bar("HScroll5"), &QScrollBar::valueChanged);
    const int before = clears();
    click(button("Command2"));
    EXPECT_EQ(theta.count(), 1);
    EXPECT_EQ(unfold.count(), 1);
    // Theta, phi and the unfold angle each redrew, then the final picture.
    EXPECT_EQ(clears(), before + 4);
    expectInitialView();
}

TEST_F(EdgeLengthTest, ReturnToTheInitialScreenFromTheNetView) {
    openTheNetView();
    // Two lengths are changed on the way, so that Command3 has lengths to restore as well as the
    // view.
    click(button("Command2"));
    click(button("Command8"));
    clickOption(2);
    click(button("Command9"));  // back to the saved view
    click(button("Command9"));  // and onto the net of CD
    ASSERT_EQ(scene().netViewState, 1);
    box("Text1")->setText("77");
    const int before = clears();
    click(button("Command3"));
    expectInitialView();
    EXPECT_GT(clears(), before);
    EXPECT_EQ(box("Text3(0)")->text(), "3");
    EXPECT_EQ(box("Text3(1)")->text(), "4");
    EXPECT_EQ(box("Text3(2)")->text(), "5");
    EXPECT_DOUBLE_EQ(scene().ptZ[1], 0.75);
    EXPECT_EQ(caption9(), "展開図へ視点切り替え");
    EXPECT_EQ(scene().netViewState, 0);
    // The last instruction stays on screen after the return; only the choice and the unfolding
    // controls are hidden.
    EXPECT_TRUE(label("Label5(2)")->isVisible());
    EXPECT_EQ(label("Label5(2)")->text(),
              QStringLiteral("辺CD上のどこを通りますか？折れ曲がったところをドラッグしてみよう。"));
}

TEST_F(EdgeLengthTest, ReturnWithEverythingInitialDrawsOnce) {
    const int before = clears();
    click(button("Command3"));
    EXPECT_EQ(clears(), before + 1);
    expectInitialView();
}

}  // namespace
