// The window as it opens: its controls, the start-up picture as the canvas
// recorded it, the string over each edge, and sound answers to bad input.
#include <QApplication>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// The projection is linear and keeps the origin at (0, 0), so the ends and inner marks of an axis
// follow from one projected point by negating and scaling.
struct Point2 {
    double x, y;
    Point2 operator-() const { return {-x, -y}; }
    Point2 scaled(double k) const { return {x * k, y * k}; }
};

// Where a point of the 3 x 4 x 5 box lands in the start view, by hand.
Point2 Projected(int point) {
    // 50 and 16 are the angles the scroll bars start with. Once a test turns the view or types
    // another length, these positions no longer hold.
    const toolkit::UserPoint p = ProjectedByHand(50, 16, HandBox{}.point(point));
    return {p.x, p.y};
}

// The direction counts: a line drawn from its far end to its near one fails. The checks are all
// EXPECT, so one wrong line reports each field that differs at once.
void ExpectLine(const CanvasOp& op, Point2 from, Point2 to, Rgb colour, int width, PenStyle style) {
    EXPECT_EQ(op.kind, CanvasOp::Kind::Line);
    EXPECT_TRUE(Near(op.x1, from.x)) << "x1";
    EXPECT_TRUE(Near(op.y1, from.y)) << "y1";
    EXPECT_TRUE(Near(op.x2, to.x)) << "x2";
    EXPECT_TRUE(Near(op.y2, to.y)) << "y2";
    EXPECT_EQ(op.colour, colour);
    EXPECT_EQ(op.width, width);
    EXPECT_EQ(op.style, style);
}

// An empty record passes, so a caller has to make sure separately that something was drawn.
bool AllFinite(const std::vector<CanvasOp>& record) {
    for (const CanvasOp& op : record)
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
            !std::isfinite(op.y2))
            return false;
    return true;
}

using StartupTest = WindowFixture;

TEST_F(StartupTest, WindowOpensWithItsTitlePlaceAndColour) {
    EXPECT_EQ(form().windowTitle(), QStringLiteral("立体の表面上の最短距離forMORUK"));
    EXPECT_EQ(form().geometry(), QRect(182, 167, 721, 596));
    // A corner of the client area where no control stands.
    EXPECT_EQ(form().grab().toImage().pixelColor(710, 585), QColor(255, 224, 192));
    EXPECT_EQ(QApplication::focusWidget(), bar("HScroll1"));
}

// isVisible is true only while the window itself is shown, so the fixture must have opened it by
// now. The hidden entries belong to later steps of the exercise: Command9, for one, appears once
// an edge is chosen.
TEST_F(StartupTest, ControlsCarryTheirCaptionsAndStartShownOrHidden) {
    const struct {
        const char* name;
        const char* caption;
        bool shown;
    } cases[] = {
        {"w", "直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい", true},
        {"Label2", "視点切替", true},
        {"Label3", "θ", true},
        {"Label4", "φ", true},
        {"Label6(0)", "AE=", true},
        {"Label6(1)", "EF=", true},
        {"Label6(2)", "FG=", true},
        {"Label5(0)", "ひもはどの辺上を通りますか？", true},
        {"Label5(1)", "ひもの長さはそれで本当に最短？", false},
        {"Label5(2)", "辺BF上のどこを通りますか？折れ曲がったところをドラッグしてみよう。", false},
    };
    for (const auto& c : cases) {
        QLabel* found = label(c.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(found->isVisible(), c.shown) << c.name;
    }
    const struct {
        const char* name;
        const char* caption;
        bool shown;
    } buttons[] = {
        {"Command3", "初期画面に戻る", true},
        {"Command2", "▲", true},
        {"Command4", "▼", true},
        {"Command5", "▲", true},
        {"Command6", "▼", true},
        {"Command7", "▲", true},
        {"Command8", "▼", true},
        {"Command1", "サイズ変更", false},
        {"Command9", "展開図へ視点切り替え", false},
    };
    for (const auto& c : buttons) {
        QPushButton* found = button(c.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->isVisible(), c.shown) << c.name;
        EXPECT_EQ(caption(c.name), c.caption) << c.name;
    }
    const char* optionCaptions[] = {"辺BF上", "辺BC上", "辺CD上"};
    // No edge is chosen at the start, which is why the start-up picture below has no string.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(option(i)->text(), QString::fromUtf8(optionCaptions[i]));
        EXPECT_FALSE(option(i)->isChecked());
    }
    EXPECT_EQ(box("Text1")->text(), "50");
    EXPECT_EQ(box("Text2")->text(), "16");
    EXPECT_EQ(box("Text3(0)")->text(), "3");
    EXPECT_EQ(box("Text3(1)")->text(), "4");
    EXPECT_EQ(box("Text3(2)")->text(), "5");
    EXPECT_EQ(box("Text6")->text(), "0");
    EXPECT_FALSE(box("Text6")->isVisible());
    EXPECT_FALSE(bar("HScroll5")->isVisible());
    EXPECT_EQ(bar("HScroll1")->value(), 50);
    EXPECT_EQ(bar("VScroll1")->value(), 16);
    EXPECT_EQ(bar("HScroll5")->value(), 0);
    EXPECT_EQ(bar("HScroll1")->maximum(), 180);
    EXPECT_EQ(bar("VScroll1")->maximum(), 90);
    EXPECT_EQ(bar("HScroll5")->maximum(), 90);
    EXPECT_EQ(scene().dragState, 1);
}

// QFont::family gives back the name that was asked for, not the face the system found, so this
// passes on a machine without these fonts. The sizes are quarters of a point, which a double holds
// exactly.
TEST_F(StartupTest, FontsAreTheNamedFaces) {
    const struct {
        const char* name;
        const char* family;
        double points;
        bool bold;
    } cases[] = {
        {"w", "ＭＳ Ｐゴシック", 14.25, true},
        {"Label2", "ＭＳ ゴシック", 12, true},
        {"Label3", "ＭＳ ゴシック", 12, true},
        {"Text1", "ＭＳ Ｐゴシック", 8.25, true},
        {"Command3", "ＭＳ Ｐゴシック", 9.75, true},
        {"Text3(1)", "ＭＳ Ｐゴシック", 20.25, false},
        {"Label6(2)", "ＭＳ Ｐゴシック", 20.25, false},
        {"Command9", "ＭＳ Ｐゴシック", 12, false},
        {"Option1(1)", "ＭＳ Ｐゴシック", 11.25, false},
        {"Label5(0)", "ＭＳ Ｐゴシック", 12, false},
        {"Text6", "ＭＳ Ｐゴシック", 9.75, false},
        {"Command2", "ＭＳ Ｐゴシック", 8.25, false},
    };
    for (const auto& c : cases) {
        const QFont font = widget(c.name)->font();
        EXPECT_EQ(font.family(), QString::fromUtf8(c.family)) << c.name;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
    }
}

TEST_F(StartupTest, ControlsCarryTheirColours) {
    const struct {
        const char* name;
        QColor background;
        QColor text;  // invalid: the style's own
    } cases[] = {
        {"w", {255, 192, 192}, {}},
        {"Label2", {255, 128, 128}, {}},
        {"Label3", {255, 128, 0}, {}},
        {"Label6(1)", {255, 224, 192}, {}},
        {"Label5(0)", {255, 255, 192}, {}},
        {"Label5(2)", {255, 255, 192}, {255, 0, 0}},
        {"Option1(0)", {255, 255, 192}, {0, 0, 255}},
        {"Option1(1)", {255, 255, 192}, {0, 64, 0}},
        {"Option1(2)", {255, 255, 192}, {255, 0, 255}},
    };
    for (const auto& c : cases) {
        QWidget* found = widget(c.name);
        // Without autoFillBackground a child widget would not paint its palette's background, and
        // the colour compared next would be set but never seen. Asking the widget for its own
        // roles makes the same check fit labels and options.
        EXPECT_TRUE(found->autoFillBackground()) << c.name;
        EXPECT_EQ(found->palette().color(found->backgroundRole()), c.background) << c.name;
        if (c.text.isValid()) {
            EXPECT_EQ(found->palette().color(found->foregroundRole()), c.text) << c.name;
        }
    }
}

TEST_F(StartupTest, ButtonsAndScrollBarsKeepTheStylesOwnColours) {
    clickOption(0);  // shows Command9 and HScroll5
    for (const char* name :
         {"Command3", "Command2", "Command9", "HScroll1", "VScroll1", "HScroll5"}) {
        SCOPED_TRACE(name);
        QWidget* found = widget(name);
        // The application's palette for this kind of widget is the reference: a colour handed down
        // from the window would make the two differ.
        const QPalette own = QApplication::palette(found);
        for (const auto role : {QPalette::Button, QPalette::Window})
            EXPECT_EQ(found->palette().color(role), own.color(role));
        // What is shown: the style's neutral greys, not the window's peach.
        const QImage shown = found->grab().toImage();
        // Four fifths across and down is inside the control but away from its middle. Red equals
        // blue in a neutral grey, while the window's peach has 255 against 192.
        const QColor inside = shown.pixelColor(shown.width() * 4 / 5, shown.height() * 4 / 5);
        EXPECT_EQ(inside.red(), inside.blue()) << inside.name().toStdString();
    }
}

TEST_F(StartupTest, ButtonCaptionsBreakBetweenWordsAndFitTheirButtons) {
    const struct {
        const char* button;
        const char* caption;
        QStringList lines;
    } cases[] = {
        {"Command9", "展開図へ視点切り替え", {"展開図へ", "視点切り替え"}},
        {"Command9", "元の視点に戻す", {"元の", "視点に戻す"}},
        {"Command3", "初期画面に戻る", {"初期画面に", "戻る"}},
        {"Command2", "▲", {"▲"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The cast is unchecked, so the table may name only buttons that really are
        // WrappingButtons.
        auto* target = static_cast<toolkit::qt::WrappingButton*>(button(c.button));
        target->setCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(caption(c.button), c.caption);
        EXPECT_EQ(shownCaption(c.button), c.lines);
        const QLabel& shown = target->shownCaption();
        const QFont& font = shown.font();
        // The text may shrink to fit, but not below 8 points, or below the button's own size where
        // that is smaller still. Command9 may thus use 8 to 12 points and Command2 8 to 8.25.
        EXPECT_GE(font.pointSizeF(), std::min(8.0, widget(c.button)->font().pointSizeF()));
        EXPECT_LE(font.pointSizeF(), widget(c.button)->font().pointSizeF());
        for (const QString& line : c.lines)
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), shown.width());
    }
}

// The three options count as one stop: from Option1(0) Tab goes on to Text3(0). Controls hidden at
// the start, such as Text6 and Command9, have no place in the order.
TEST_F(StartupTest, FocusMovesThroughTheControlsInOrder) {
    const char* order[] = {"HScroll1", "Text1",       "Text2",      "VScroll1",
                           "Command3", "Picture1(1)", "Option1(0)", "Text3(0)",
                           "Text3(1)", "Text3(2)",    "Command2",   "Command4",
                           "Command5", "Command6",    "Command7",   "Command8"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* from = widget(order[i]);
        // Each step sets the focus itself, so one wrong neighbour does not make the steps after it
        // fail too.
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(order[i + 1])) << "after " << order[i];
    }
}

TEST_F(StartupTest, StartUpPictureIsTheBoxWithAxesDotsAndLetters) {
    const std::vector<CanvasOp> drawn = lines();
    // It has to be ASSERT, since the lines are then picked by position: nine axis lines at 0 to 8,
    // and four edges for each of nine faces at 9 to 44.
    ASSERT_EQ(drawn.size(), kAxisAndFaceLines) << "no string at start-up";

    const Point2 x35{-2.681156, -0.620117};
    const Point2 y35{2.249757, -0.739027};
    const Point2 z35{0, 3.364416};
    // Every axis reaches 3.5 each way and changes from its pale to its full colour at 1.5. For x
    // the change lies at −2.681156 × 1.5 / 3.5 = −1.149067 on the canvas.
    const double k = 1.5 / 3.5;
    const Rgb blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0};
    const struct {
        Point2 from, to;
        Rgb colour;
    } axes[] = {
        {-x35.scaled(k), x35.scaled(k), {170, 170, 255}},
        {-y35.scaled(k), y35.scaled(k), {255, 170, 170}},
        {-z35.scaled(k), z35.scaled(k), {170, 255, 170}},
        {x35.scaled(k), x35, blue},
        {-x35.scaled(k), -x35, blue},
        {y35.scaled(k), y35, red},
        {-y35.scaled(k), -y35, red},
        {z35.scaled(k), z35, green},
        {-z35.scaled(k), -z35, green},
    };
    for (std::size_t i = 0; i < std::size(axes); ++i) {
        SCOPED_TRACE("axis line " + std::to_string(i));
        ExpectLine(drawn[i], axes[i].from, axes[i].to, axes[i].colour, 1, PenStyle::Dotted);
    }

    // All three components of the start direction are positive, so the faces on the +x, +y and +z
    // sides are turned to the viewer and solid, and their opposites dotted. The last three rows
    // are net faces still lying on the box: 13, 4, 3, 14 covers the back face D, C, G, H and is
    // dotted like it.
    const struct {
        int corners[4];
        bool solid;
    } faces[] = {
        {{1, 2, 3, 4}, true},  {{5, 8, 7, 6}, false},  {{1, 5, 6, 2}, true},
        {{4, 3, 7, 8}, false}, {{2, 6, 7, 3}, true},   {{1, 4, 8, 5}, false},
        {{9, 10, 6, 2}, true}, {{11, 2, 3, 12}, true}, {{13, 4, 3, 14}, false},
    };
    for (std::size_t face = 0; face < std::size(faces); ++face) {
        for (int edge = 0; edge < 4; ++edge) {
            SCOPED_TRACE("face " + std::to_string(face + 1) + " edge " + std::to_string(edge));
            const int from = faces[face].corners[edge];
            // The remainder leads the fourth edge back to the first corner.
            const int to = faces[face].corners[(edge + 1) % 4];
            ExpectLine(drawn[9 + 4 * face + edge], Projected(from), Projected(to), {0, 0, 0},
                       faces[face].solid ? 2 : 1,
                       faces[face].solid ? PenStyle::Solid : PenStyle::Dotted);
        }
    }
    EXPECT_TRUE(Near(Projected(1).x, -1.600343, 5e-7));

    // Dot and letter in turn for each of points 1 to 14.
    const std::string expectedLetters = "ABCDEFGHAEADHG";
    // Filtering out the lines leaves 14 points × 2 marks. Point p has its dot at 2(p − 1) and its
    // letter right after, so point 9 takes places 16 and 17.
    std::vector<CanvasOp> marks;
    for (const CanvasOp& op : canvas().record())
        if (op.kind != CanvasOp::Kind::Line) marks.push_back(op);
    ASSERT_EQ(marks.size(), 28u);
    for (int point = 1; point <= 14; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        const CanvasOp& dot = marks[2 * (point - 1)];
        const CanvasOp& letter = marks[2 * (point - 1) + 1];
        const Point2 at = Projected(point);
        EXPECT_EQ(dot.kind, CanvasOp::Kind::Dot);
        EXPECT_EQ(dot.colour, blue);
        EXPECT_EQ(dot.width, 8);
        EXPECT_TRUE(Near(dot.x1, at.x));
        EXPECT_TRUE(Near(dot.y1, at.y));
        EXPECT_EQ(letter.kind, CanvasOp::Kind::Text);
        // Points 9 to 14 are net copies and carry the letters of the vertices they lie on, hence
        // the second and third A.
        EXPECT_EQ(letter.text, expectedLetters.substr(point - 1, 1));
        EXPECT_EQ(letter.colour, red);
        EXPECT_EQ(letter.fontName, "HGS創英角ﾎﾟｯﾌﾟ体");
        EXPECT_EQ(letter.fontSize, 16);
        EXPECT_TRUE(Near(letter.x1, at.x));
        EXPECT_TRUE(Near(letter.y1, at.y));
    }
}

TEST_F(StartupTest, FacesSeenExactlyEdgeOnAreDrawnSolid) {
    // A height of 0 flattens the four side faces and their net copies: their
    // normal is the zero vector and facing is exactly 0.
    typeInto("Text3(0)", "0");
    // Resizing makes the window draw afresh, and processEvents lets that happen before the record
    // is read.
    form().resize(form().width() + 10, form().height());
    QCoreApplication::processEvents();
    const std::vector<CanvasOp> drawn = lines();
    ASSERT_GE(drawn.size(), kAxisAndFaceLines);
    // Only the bottom, face 2, still has a normal pointing away from the viewer. Faces 4, 6 and 9
    // are dotted at the start but turn solid here, so a facing of exactly 0 has to count as seen.
    const bool solid[9] = {true, false, true, true, true, true, true, true, true};
    for (int face = 0; face < 9; ++face) {
        for (int edge = 0; edge < 4; ++edge) {
            const CanvasOp& line = drawn[9 + 4 * face + edge];
            EXPECT_EQ(line.style, solid[face] ? PenStyle::Solid : PenStyle::Dotted)
                << "face " << face + 1;
            EXPECT_EQ(line.width, solid[face] ? 2 : 1) << "face " << face + 1;
        }
    }
}

// The window is made by hand, not by the fixture, because the spies must be attached before show
// for the changes made while opening to be counted. HScroll5 stays at its 0, and a bar that keeps
// its value sends no valueChanged.
TEST(StartupHandlers, EachAngleChangeRunsExactlyOnce) {
    VirtualClock clock;
    auto window = MakeWindow(clock);
    QSignalSpy theta(window->findChild<QScrollBar*>("HScroll1"), &QScrollBar::valueChanged);
    QSignalSpy phi(window->findChild<QScrollBar*>("VScroll1"), &QScrollBar::valueChanged);
    QSignalSpy unfold(window->findChild<QScrollBar*>("HScroll5"), &QScrollBar::valueChanged);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(theta.count(), 1);
    EXPECT_EQ(phi.count(), 1);
    EXPECT_EQ(unfold.count(), 0);
    // The two Change redraws, the one of Form_Activate inside Form_Resize and
    // the one of the first activation.
    EXPECT_EQ(window->canvas().clearCount(), 4);
}

// Every redraw clears the canvas, so an unchanged count means nothing was drawn again. The 30 is
// there to be lost: a fresh start would put 0 back into HScroll5 and Text6.
TEST_F(StartupTest, ComingBackFromAnotherProgramDoesNotRebuildTheScene) {
    clickOption(0);
    setBar("HScroll5", 30);
    const int before = clears();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form(), &activate);
    form().hide();
    form().show();
    QCoreApplication::processEvents();
    EXPECT_EQ(clears(), before);
    EXPECT_EQ(bar("HScroll5")->value(), 30);
    EXPECT_EQ(box("Text6")->text(), "30");
}

TEST_F(StartupTest, TheCanvasRetainsItsPictureInPixels) {
    const QImage shown = canvasWidget()->grab().toImage();
    // The dot is 8 pixels wide, so rounding to the nearest whole pixel still lands inside it.
    const QPointF a = pixelOf(Projected(1).x, Projected(1).y);
    EXPECT_EQ(shown.pixelColor(a.toPoint()), QColor(0, 0, 255)) << "the dot at A";
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(128, 128, 128)) << "the border";
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(255, 255, 255)) << "the background";
    canvasWidget()->hide();
    canvasWidget()->show();
    QCoreApplication::processEvents();
    // After hiding and showing, the canvas has to repaint the same picture from what it kept, so
    // the whole images are compared and not just a few pixels.
    EXPECT_EQ(canvasWidget()->grab().toImage(), shown);
}

// Each route goes from a point lettered A over its bend, 15, 16 or 17, to one lettered G. Over CD
// the second piece crosses the back face to the net's own G, point 14, and is hidden, so it is
// thin and dotted where the others are 4 wide.
TEST_F(StartupTest, StringOverEachEdgeFollowsTheRouteTable) {
    const struct {
        int edge;
        int points[2][2];
        Rgb colour;
        bool solid[2];
    } cases[] = {
        {0, {{9, 15}, {15, 7}}, {0, 0, 128}, {true, true}},
        {1, {{11, 16}, {16, 7}}, {0, 255, 0}, {true, true}},
        {2, {{1, 17}, {17, 14}}, {128, 0, 128}, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("edge " + std::to_string(c.edge));
        clickOption(c.edge);
        const std::vector<CanvasOp> route = routeLines();
        // Exactly two pieces, also on the second and third round, shows that the string over the
        // edge chosen before is gone.
        ASSERT_EQ(route.size(), 2u);
        for (int piece = 0; piece < 2; ++piece) {
            ExpectLine(route[piece], Projected(c.points[piece][0]), Projected(c.points[piece][1]),
                       c.colour, c.solid[piece] ? 4 : 1,
                       c.solid[piece] ? PenStyle::Solid : PenStyle::Dotted);
        }
    }
}

// The rows cover lengths that are all zero, unreadable, cancelling in pairs such as 3 and -3, far
// too large, and typed in full-width characters, where the last one reads as 0.
TEST_F(StartupTest, BadTextsNeverPutANonFiniteCoordinateOnTheCanvas) {
    const struct {
        const char* AE;
        const char* EF;
        const char* FG;
    } cases[] = {
        {"0", "0", "0"},
        {"abc", "", "5"},
        {"3", "-3", "3"},
        {"-4", "4", "-4"},
        {"999999999999999999999999999999", "4", "5"},
        {"３", "４．５", "ｘ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.AE) + " " + c.EF + " " + c.FG);
        typeInto("Text3(0)", QString::fromUtf8(c.AE));
        typeInto("Text3(1)", QString::fromUtf8(c.EF));
        typeInto("Text3(2)", QString::fromUtf8(c.FG));
        for (int edge = 0; edge < 3; ++edge) {
            clickOption(edge);
            EXPECT_TRUE(AllFinite(canvas().record()));
            // The value differs from the one the bar holds every time, 10, 11, 12 and then 10
            // again; setting the same value would send no change and test nothing.
            setBar("HScroll1", 10 + edge);
            EXPECT_TRUE(AllFinite(canvas().record()));
        }
        form().resize(700, 580);
        QCoreApplication::processEvents();
        EXPECT_TRUE(AllFinite(canvas().record()));
        // Guards the finite checks above, which an empty record would pass.
        EXPECT_GT(canvas().record().size(), kAxisAndFaceLines);
    }
}

// The bars hold whole numbers, so 50.5 can only be drawn as typed if the angle comes from the box
// and not from the bar. In the row with 95 the bar is already at 90 and sends no change, so the
// limit must also work without that signal.
TEST_F(StartupTest, TypedAnglesAreDrawnAsTypedWithinTheirRanges) {
    const struct {
        const char* theta;
        const char* phi;
        double drawnTheta, drawnPhi;
    } cases[] = {
        {"50.5", "16", 50.5, 16}, {"50", "16.25", 50, 16.25},
        {"50", "120", 50, 90},  // phi goes no further than straight above
        {"50", "95", 50, 90},   // and so from the bar already at 90
        {"-30", "45", 0, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theta) + " " + c.phi);
        typeInto("Text1", QString::fromUtf8(c.theta));
        typeInto("Text2", QString::fromUtf8(c.phi));
        clickOption(0);  // reads both boxes afresh
        const std::vector<CanvasOp> drawn = lines();
        ASSERT_GE(drawn.size(), kAxisAndFaceLines);
        const toolkit::UserPoint x35 = ProjectedByHand(c.drawnTheta, c.drawnPhi, 3.5, 0, 0);
        const toolkit::UserPoint z35 = ProjectedByHand(c.drawnTheta, c.drawnPhi, 0, 0, 3.5);
        EXPECT_TRUE(Near(drawn[3].x2, x35.x) && Near(drawn[3].y2, x35.y)) << "the x axis";
        EXPECT_TRUE(Near(drawn[7].x2, z35.x) && Near(drawn[7].y2, z35.y)) << "the z axis";
    }
}

// The rows build on one another, because the bars keep their values from row to row. 50.5 rounds
// to the 50 the bar already has, so the box keeps its text, while 51.5 moves the bar to 52 and is
// overwritten. In the last row the theta bar is already at 180, yet the box must still change to
// 180, so a text out of range is replaced even when the bar does not move.
TEST_F(StartupTest, TypedAnglesOutsideTheRangeAreBroughtToItsEnds) {
    const struct {
        const char* theta;
        const char* phi;
        int hScroll, vScroll;
        const char* thetaShown;
        const char* phiShown;
    } cases[] = {
        // A scroll bar that takes a new value writes it into its box.
        {"50.5", "16", 50, 16, "50.5", "16"},
        {"51.5", "12abc", 52, 12, "52", "12"},
        {"abc", "", 0, 0, "0", "0"},
        {"500", "-20", 180, 0, "180", "0"},
        {"99999999999", "95", 180, 90, "180", "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theta);
        box("Text1")->setText(QString::fromUtf8(c.theta));
        box("Text2")->setText(QString::fromUtf8(c.phi));
        // One pixel wider each time, since a resize to the same size would bring no resize event
        // and the boxes would not be read.
        form().resize(form().width() + 1, form().height());
        QCoreApplication::processEvents();
        EXPECT_EQ(bar("HScroll1")->value(), c.hScroll);
        EXPECT_EQ(bar("VScroll1")->value(), c.vScroll);
        EXPECT_EQ(box("Text1")->text(), QString::fromUtf8(c.thetaShown));
        EXPECT_EQ(box("Text2")->text(), QString::fromUtf8(c.phiShown));
        EXPECT_TRUE(AllFinite(canvas().record()));
    }
}

}  // namespace
