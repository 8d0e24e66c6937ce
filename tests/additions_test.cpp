// Beyond the exercise: the string's length with its graph, the keys that
// move the bend point, and the figure for worksheets, in the real window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>

#include "support/WindowFixture.h"
#include "toolkit/SvgFigure.h"

namespace {

using namespace testing_support;

double Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Drives the real window through clicks and keys, then reads what was drawn from the record each
// picture box keeps. GoogleTest makes a new fixture for each test, so no test sees the box or the
// switches of another.
class AdditionsTest : public WindowFixture {
  protected:
    // A click, so it toggles: a second call hides the lengths again, which some tests use. The
    // point near the left end hits the box itself; the middle of a wide check box can lie beyond
    // its text, where a click does not count.
    void showLengths() {
        QCheckBox* box = qobject_cast<QCheckBox*>(widget("panelCheckBox"));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        QCoreApplication::processEvents();
    }
    // The panel as a screen reader reads it, a line for each line drawn.
    QStringList panelLines() {
        return widget("lengthPanel")->accessibleDescription().split(QLatin1Char('\n'));
    }
    // Casting to a reference throws if the control is of another type, so a wrong one fails the
    // test at once instead of giving a null pointer.
    toolkit::qt::QtPictureBox& panel() {
        return dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel);
    }
    // Takes AE, EF and FG in that order. Each button raises its length by 0.5 as it applies it, so
    // the text has to be 0.5 less than the length wanted: "2.5" for 3.
    void setBox(const char* const typed[3]) {
        const char* boxes[] = {"Text3(0)", "Text3(1)", "Text3(2)"};
        const char* raise[] = {"Command2", "Command5", "Command7"};
        for (int i = 0; i < 3; ++i) {
            typeInto(boxes[i], typed[i]);
            click(button(raise[i]));
        }
    }
    toolkit::qt::QtPictureBox& graph() {
        return dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthGraph);
    }
    // Moves the focus to the canvas first, so that a text box typed into just before no longer
    // holds it.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        canvasWidget()->setFocus();
        QTest::keyClick(canvasWidget(), k, modifiers);
        QCoreApplication::processEvents();
    }
};

// A hidden widget could still be drawn behind the scenes. The clear counts show that neither
// picture was redrawn, even through a choice and a whole drag.
TEST_F(AdditionsTest, OffAtStartAndNothingOfItIsDrawnWhileOff) {
    EXPECT_FALSE(qobject_cast<QCheckBox*>(widget("panelCheckBox"))->isChecked());
    EXPECT_FALSE(widget("lengthPanel")->isVisible());
    EXPECT_FALSE(widget("lengthGraph")->isVisible());
    clickOption(0);
    press(1.2, 0);
    moveTo(1.2, 0.1);
    release(1.2, 0.1);
    EXPECT_EQ(graph().clearCount(), 0);
    EXPECT_EQ(panel().clearCount(), 0);
}

TEST_F(AdditionsTest, TheLengthsFollowTheStringAndTheRoutesCompare) {
    clickOption(1);
    showLengths();
    EXPECT_TRUE(widget("lengthPanel")->isVisible());
    EXPECT_TRUE(widget("lengthGraph")->isVisible());
    // For the opening box of 3, 4, 5: BF gives √(9² + 3²) = √90, BC √(7² + 5²) = √74 and CD √(8² +
    // 4²) = √80. Choosing an edge puts the bend point at its shortest place, so the first two
    // lines agree at 8.60.
    const QStringList expected = {"いまの長さ 8.60",   "辺BCを通る最短 8.60", "辺BF 3√10 ≈ 9.49",
                                  "辺BC √74 ≈ 8.60 ★", "辺CD 4√5 ≈ 8.94",     "★ いちばん短い"};
    EXPECT_EQ(panelLines(), expected);
    // Dragged along BC, the length is A to the bend point to G, by hand.
    setBar("HScroll1", 0);
    // These angles must be the ones given to ProjectedByHand below, or the drag would miss the
    // edge.
    setBar("VScroll1", 90);
    const HandBox box;
    const toolkit::UserPoint b = ProjectedByHand(0, 90, box.point(2));
    const toolkit::UserPoint c = ProjectedByHand(0, 90, box.point(3));
    press(b.x, b.y);
    // The share t is counted from C, which lies at x = -1.25, towards B at 1.25.
    for (const double t : {0.3, 0.6}) {
        moveTo(c.x + (b.x - c.x) * t, c.y + (b.y - c.y) * t);
        // Entry 16 holds the bend point on BC; its y and z are those of the edge, so only x can
        // change.
        const Vec3 bend{scene().ptX[16], 1, 0.75};
        ASSERT_NEAR(bend.x, -1.25 + 2.5 * t, 1e-3);
        // Doubled to come from scene units back to lengths. At t = 0.6 the bend is 3 from C and 2
        // from B, so the string is √(4² + 2²) + √(3² + 3²) ≈ 8.71.
        const double length = 2 * (Distance(box.point(1), bend) + Distance(bend, box.point(7)));
        EXPECT_EQ(panelLines()[0].toStdString(),
                  "いまの長さ " + QString::number(length, 'f', 2).toStdString());
        // The graph's red dot stands at the place and the length, its axis
        // running from the edge's left end on the canvas to its right end.
        const std::vector<CanvasOp>& drawn = graph().record();
        ASSERT_FALSE(drawn.empty());
        // The dot for the present place is the last thing drawn, so it lies on top of the curve.
        const CanvasOp& now = drawn.back();
        EXPECT_EQ(now.kind, CanvasOp::Kind::Dot);
        EXPECT_EQ(now.colour, (Rgb{255, 0, 0}));
        // The graph counts from whichever end is on the left of the canvas, so the share turns
        // round when C is to the right of B.
        EXPECT_NEAR(now.x1, c.x < b.x ? t : 1 - t, 1e-3);
        EXPECT_NEAR(now.y1, length, 1e-4);
    }
    release(0, 0);
    // Off again: hidden, and no longer drawn.
    showLengths();
    EXPECT_FALSE(widget("lengthPanel")->isVisible());
    // The count is taken after the panel is hidden; turning the view then must not add to it.
    const int clears = graph().clearCount();
    setBar("HScroll1", 20);
    EXPECT_EQ(graph().clearCount(), clears);
}

// Each arrow moves the bend point the way it points on the canvas, at any view
// and on every edge: the route's bend is where its first piece ends.
TEST_F(AdditionsTest, ArrowsMoveTheBendPointTheWayTheyPoint) {
    // The arrows come in opposite pairs, so after each pair the bend point is back where it was,
    // well inside its edge, and the next arrow has room to move it.
    const struct {
        Qt::Key key;
        double dx, dy;  // the way on the canvas, y upwards
    } arrows[] = {
        {Qt::Key_Right, 1, 0}, {Qt::Key_Left, -1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
    // Indices of the two end points, in the order of the option buttons, so that the option can
    // pick its row.
    const int ends[3][2] = {{2, 6}, {2, 3}, {3, 4}};  // BF, BC, CD
    const HandBox box;
    // These views turn the edges on the canvas, so one arrow must move the bend point towards
    // different ends of the same edge.
    for (const int theta : {0, 50, 100, 170}) {
        for (int option = 0; option < 3; ++option) {
            clickOption(option);  // the bend point inside the edge
            setBar("HScroll1", theta);
            const toolkit::UserPoint p = ProjectedByHand(theta, 16, box.point(ends[option][0]));
            const toolkit::UserPoint q = ProjectedByHand(theta, 16, box.point(ends[option][1]));
            for (const auto& arrow : arrows) {
                SCOPED_TRACE(std::to_string(theta) + " " + std::to_string(option) + " " +
                             std::to_string(arrow.key));
                // Kept as a copy, since the key causes a new drawing before the second reading.
                const CanvasOp before = routeLines()[0];
                key(arrow.key);
                const CanvasOp after = routeLines()[0];
                // The movement measured along the arrow: positive means the bend went the way the
                // arrow points, however slanted the edge is on the canvas.
                const double moved =
                    (after.x2 - before.x2) * arrow.dx + (after.y2 - before.y2) * arrow.dy;
                const double alongArrow = (q.x - p.x) * arrow.dx + (q.y - p.y) * arrow.dy;
                // An edge square to the arrow has no end lying further that way, as with BF
                // upright and the right arrow. The margin absorbs rounding in the projection, and
                // in that case the point has to stay exactly where it was.
                if (std::fabs(alongArrow) > 1e-3) {
                    EXPECT_GT(moved, 1e-4);
                } else {
                    EXPECT_TRUE(after.x2 == before.x2 && after.y2 == before.y2);
                }
            }
        }
    }
}

// Lengths applied with ▲ from a typed text, each route worked out by hand on
// its net: BF over (EF + FG, AE), BC over (EF + AE, FG), CD over (FG + AE, EF).
TEST_F(AdditionsTest, TheRoutesAreThoseOfTheBoxOnTheScreen) {
    // Worked out for the second row: 0.5, 10 and 10 give √(20² + 0.5²) = √400.25, which is √1601 /
    // 2, and √(10.5² + 10²) = √210.25 = 14.5 twice, so two routes carry the star. Negative lengths
    // give the routes of their absolute values.
    const struct {
        const char* what;
        const char* typed[3];  // AE, EF, FG, each then raised by 0.5
        QStringList routes;
        const char* nowOverBC;
    } cases[] = {
        {"a cube: three ties",
         {"2.5", "2.5", "2.5"},
         {"辺BF 3√5 ≈ 6.71 ★", "辺BC 3√5 ≈ 6.71 ★", "辺CD 3√5 ≈ 6.71 ★"},
         "6.71"},
        {"BC and CD tie",
         {"0", "9.5", "9.5"},
         {"辺BF 2分の√1601 ≈ 20.01", "辺BC 2分の29 = 14.5 ★", "辺CD 2分の29 = 14.5 ★"},
         "14.50"},
        {"AE negative: the mirrored 3, 4, 5 box",
         {"-3.5", "3.5", "4.5"},
         {"辺BF 3√10 ≈ 9.49", "辺BC √74 ≈ 8.60 ★", "辺CD 4√5 ≈ 8.94"},
         "8.60"},
        {"EF negative",
         {"2.5", "-4.5", "4.5"},
         {"辺BF 3√10 ≈ 9.49", "辺BC √74 ≈ 8.60 ★", "辺CD 4√5 ≈ 8.94"},
         "8.60"},
    };
    const char* boxes[] = {"Text3(0)", "Text3(1)", "Text3(2)"};
    const char* raise[] = {"Command2", "Command5", "Command7"};
    // Called once, before the loop, because another call would switch the panel off again.
    showLengths();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            typeInto(boxes[i], c.typed[i]);
            click(button(raise[i]));
        }
        // Chosen again for each box, which puts the bend point at the shortest place over BC; the
        // length now must then equal the value of that route.
        clickOption(1);
        const QStringList lines = panelLines();
        // Stops here if lines are absent, before they are read by position.
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines.mid(2, 3), c.routes);
        EXPECT_EQ(lines[0].toStdString(), std::string("いまの長さ ") + c.nowOverBC);
        // The string drawn over BC lies on the box: its bend point between B and C.
        const double x = scene().ptX[16];
        // The least and the greatest are taken because a negative length mirrors the box, and B
        // and C may then lie the other way round.
        EXPECT_LE(std::min(scene().ptX[2], scene().ptX[3]), x);
        EXPECT_GE(std::max(scene().ptX[2], scene().ptX[3]), x);
    }
}

// What is typed but not applied changes nothing the panel, the graph or the
// keys describe: they follow the box on the screen.
TEST_F(AdditionsTest, ALengthTypedButNotAppliedChangesNothingShown) {
    // The lengths are typed without pressing the button that applies them, so every expected value
    // stays that of the 3, 4, 5 box.
    clickOption(1);
    showLengths();
    const QStringList before = panelLines();
    typeInto("Text3(2)", "10");
    key(Qt::Key_End);
    // The first line is left out because the End key has moved the bend point, and the length now
    // changes with it.
    EXPECT_EQ(panelLines().mid(1), before.mid(1));
    // End puts the bend point on an end of the drawn BC, from -1.25 to 1.25.
    EXPECT_NEAR(std::fabs(scene().ptX[16]), 1.25, 1e-12);
    const std::vector<CanvasOp>& drawn = graph().record();
    // The share along the edge is 1 here only if the graph too still uses the drawn BC. Had the
    // typed 10 been taken, the edge would reach to 2.5 in the scene.
    EXPECT_NEAR(drawn.back().x1, 1, 1e-6) << "the red dot at the right end of the graph";
}

// Everything the panel draws lies within its room, and the room within the
// window, for a grid of boxes at the smallest, the opening and a projector's
// size; the text grows with the window.
TEST_F(AdditionsTest, ThePanelFitsItsRoomAndGrowsWithTheWindow) {
    const char* typed[] = {"0", "2.5", "9.5"};  // raised to 0.5, 3 and 10
    showLengths();
    // Filled at the second size and compared at the third, so the opening size has to stay before
    // the large one in the list.
    double pointsAtOpening = 0;
    for (const QSize size : {QSize(705, 569), QSize(721, 596), QSize(1100, 850)}) {
        form().resize(size);
        // Lets the layout settle; the geometry read before that could still be that of the
        // previous size.
        QCoreApplication::processEvents();
        const QRect room = widget("lengthPanel")->geometry();
        SCOPED_TRACE(size.width());
        // The right side of a QRect is its last pixel, x + width - 1, hence the same - 1 on the
        // window's width.
        EXPECT_LE(room.right(), form().width() - 1);
        EXPECT_FALSE(room.intersects(widget("lengthGraph")->geometry()));
        EXPECT_LE(widget("lengthGraph")->geometry().bottom(), widget("Command9")->geometry().top());
        // The three digits of i in base 3 choose the three lengths, so 27 turns cover every
        // combination. For i = 5 the digits are 2, 1, 0, which gives a box of 10, 3 and 0.5.
        for (int i = 0; i < 27; ++i) {
            const char* box[3];
            for (int k = 0, code = i; k < 3; ++k, code /= 3) box[k] = typed[code % 3];
            setBox(box);
            clickOption(i % 3);
            const toolkit::DeviceRect inside = panel().area();
            // Half a pixel of slack on each side allows for rounding when places are turned into
            // pixels.
            const auto within = [&](double x, double y) {
                return x >= inside.x - 0.5 && y >= inside.y - 0.5 &&
                       x <= inside.x + inside.width + 0.5 && y <= inside.y + inside.height + 0.5;
            };
            for (const CanvasOp& op : panel().record()) {
                const toolkit::DevicePoint a = panel().toDevice(op.x1, op.y1);
                if (op.kind == CanvasOp::Kind::Text) {
                    const double wide = panel().textWidth(op.text, op.fontName, op.fontSize);
                    // A text is placed by its top left corner. Its height is taken as the font
                    // size in pixels, points times 96 / 72.
                    EXPECT_TRUE(within(a.x, a.y) && within(a.x + wide, a.y + op.fontSize * 96 / 72))
                        << op.text;
                } else if (op.kind == CanvasOp::Kind::Line) {
                    const toolkit::DevicePoint b = panel().toDevice(op.x2, op.y2);
                    EXPECT_TRUE(within(a.x, a.y) && within(b.x, b.y));
                }
            }
        }
        const double points = panel().record().back().fontSize;
        if (size.width() == 721) pointsAtOpening = points;
        // The window is about 1.53 times as wide and 1.43 times as high as at the opening, so text
        // that grows along with it passes 1.3 with some room left.
        if (size.width() == 1100) {
            EXPECT_GT(points, pointsAtOpening * 1.3);
        }
    }
}

// For 0.5, 10, 10: BF is √1601/2 and BC 29/2, set as a textbook sets them.
TEST_F(AdditionsTest, TheRadicandStandsUnderItsBarAndAFractionOverItsDenominator) {
    const char* box[] = {"0", "9.5", "9.5"};
    setBox(box);
    clickOption(1);
    showLengths();
    // The description spells a fraction out in words, while the drawing is made of separate texts
    // such as "1601" and "2", which the rest of the test looks for by themselves.
    EXPECT_EQ(panelLines()[2], "辺BF 2分の√1601 ≈ 20.01");
    EXPECT_EQ(panelLines()[3], "辺BC 2分の29 = 14.5 ★");
    const std::vector<CanvasOp>& drawn = panel().record();
    // Finds the nth text, from 0, that equals the wanted one, in the order drawn. The count goes
    // down only on a match, since the test before it must hold first. A missing text adds a
    // failure and returns an empty entry, so the other checks still run.
    const auto text = [&](const std::string& wanted, int nth) {
        for (const CanvasOp& op : drawn)
            if (op.kind == CanvasOp::Kind::Text && op.text == wanted && nth-- == 0) return op;
        ADD_FAILURE() << "no " << wanted;
        return CanvasOp{};
    };
    const auto right = [&](const CanvasOp& op) {
        return op.x1 + panel().textWidth(op.text, op.fontName, op.fontSize);
    };
    // A horizontal line from before `from` to after `to` at a height in [low, high].
    const auto barOver = [&](double from, double to, double low, double high) {
        // The least and the greatest of the two ends are taken so that a line counts whichever way
        // it was drawn.
        for (const CanvasOp& op : drawn)
            if (op.kind == CanvasOp::Kind::Line && op.y1 == op.y2 && op.y1 >= low &&
                op.y1 <= high && std::min(op.x1, op.x2) <= from && std::max(op.x1, op.x2) >= to)
                return true;
        return false;
    };
    const CanvasOp radicand = text("1601", 0);
    // The height of the type in pixels, by which the distances below are measured, so that they
    // hold at any font size.
    const double em = radicand.fontSize * 96 / 72;
    // The bar must lie in the top fifth of the digits' height and span them from side to side.
    // Heights grow downwards here, so the radicand's y1 is its top.
    EXPECT_TRUE(barOver(radicand.x1, right(radicand), radicand.y1, radicand.y1 + 0.2 * em))
        << "the radical's bar over 1601";
    const CanvasOp denominator = text("2", 0);
    EXPECT_GT(denominator.y1, radicand.y1 + em * 0.9) << "2 under √1601";
    // The bar of the fraction lies between the foot of the radicand and the top of the
    // denominator.
    EXPECT_TRUE(barOver(denominator.x1, right(denominator), radicand.y1 + em, denominator.y1));
    // The second "2" is the one of BC, because the route over BF is drawn first. The texts are
    // compared whole, so the 2 in "29" is not counted.
    const CanvasOp numerator = text("29", 0), under = text("2", 1);
    EXPECT_NEAR((numerator.x1 + right(numerator)) / 2, (under.x1 + right(under)) / 2, 1)
        << "29 and 2 centred on one bar";
    EXPECT_GT(under.y1, numerator.y1);
}

// The reset brings back the initial screen, which has the panel off.
TEST_F(AdditionsTest, TheResetTurnsThePanelOff) {
    clickOption(0);
    showLengths();
    click(button("Command3"));
    EXPECT_FALSE(qobject_cast<QCheckBox*>(widget("panelCheckBox"))->isChecked());
    EXPECT_FALSE(widget("lengthPanel")->isVisible());
    EXPECT_FALSE(widget("lengthGraph")->isVisible());
    // A single click shows the lengths again, so the reset has really changed the check box and
    // not just hidden the panel. With no edge chosen any more there is no string, and the length
    // now is a dash.
    showLengths();
    EXPECT_EQ(panelLines()[0], "いまの長さ ―");
}

TEST_F(AdditionsTest, TheGraphMarksTheShortestOnItsCurve) {
    clickOption(0);
    showLengths();
    std::vector<CanvasOp> curve, dots;
    // The width of 2 sets the pieces of the curve apart from the other lines of the graph.
    for (const CanvasOp& op : graph().record()) {
        if (op.kind == CanvasOp::Kind::Line && op.width == 2) curve.push_back(op);
        if (op.kind == CanvasOp::Kind::Dot) dots.push_back(op);
    }
    // The exact counts come first, so that reading the first entries below cannot run past the
    // end.
    ASSERT_EQ(curve.size(), 40u);
    ASSERT_EQ(dots.size(), 2u);
    // BF of the 3 x 4 x 5 box: shortest 3√10 at 5/9 of the way up from F.
    EXPECT_NEAR(dots[0].x1, 5.0 / 9, 1e-6);
    // On the net the string drops 3 over a width of 4 + 5 = 9 and meets BF after 4, that is 4/3
    // below B and 5/3 above F: 5/9 of the edge. The height on the graph is the length itself, √90
    // ≈ 9.49.
    EXPECT_NEAR(dots[0].y1, std::sqrt(90.0), 1e-5);
    // No piece may start below the shortest length, apart from rounding; otherwise the marked dot
    // would not be the lowest point.
    for (const CanvasOp& piece : curve) EXPECT_GE(piece.y1, std::sqrt(90.0) - 1e-4);
    EXPECT_EQ(curve.front().colour, (Rgb{0, 0, 128}));
}

TEST_F(AdditionsTest, KeysMoveTheBendPointAlongTheChosenEdge) {
    // Counts the clears of the canvas, so even a redraw that changes nothing would be noticed.
    const int before = clears();
    key(Qt::Key_Right);
    EXPECT_EQ(clears(), before) << "no edge chosen: nothing happens";
    clickOption(0);  // BF, 1.5 long, measured from F at z = -0.75
    // Each step starts where the last one ended, so their order matters. An arrow moves the bend
    // by 0.075, a twentieth of the edge, and with Shift by 0.015, a hundredth. The second plain
    // Down would reach -0.81 and is held at the end, -0.75; Up after End is held at 0.75 in the
    // same way.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double z;
    } steps[] = {
        {Qt::Key_Home, Qt::NoModifier, -0.75},   {Qt::Key_Up, Qt::NoModifier, -0.675},
        {Qt::Key_Up, Qt::ShiftModifier, -0.66},  {Qt::Key_Down, Qt::NoModifier, -0.735},
        {Qt::Key_Right, Qt::NoModifier, -0.735},  // upright: no end lies further right
        {Qt::Key_Down, Qt::NoModifier, -0.75},   {Qt::Key_End, Qt::NoModifier, 0.75},
        {Qt::Key_Up, Qt::NoModifier, 0.75},
    };
    for (const auto& s : steps) {
        key(s.key, s.modifiers);
        // Entry 15 holds the bend point on BF, where only z can change.
        EXPECT_NEAR(scene().ptZ[15], s.z, 1e-12);
        const toolkit::UserPoint bend = ProjectedByHand(50, 16, 1.25, 1, s.z);
        const std::vector<CanvasOp> route = routeLines();
        // Two pieces, A to the bend and the bend to G; the count must hold before the first is
        // read.
        ASSERT_EQ(route.size(), 2u);
        EXPECT_TRUE(Near(route[0].x2, bend.x) && Near(route[0].y2, bend.y));
        // The letters drawn are the same after each key: none is lost, added or drawn twice.
        EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
    }
}

TEST_F(AdditionsTest, TheFigureIsTheCanvasDrawingAsSvgAndPng) {
    clickOption(2);
    setBar("HScroll5", 40);
    const std::string svg = toolkit::SvgFigure(canvas());
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // Sorted by kind, because the elements of the SVG are matched in order within their own kind;
    // how lines, dots and letters are mixed in the file is left open.
    std::vector<CanvasOp> lines, dots, letters;
    for (const CanvasOp& op : canvas().record()) {
        if (op.kind == CanvasOp::Kind::Line) lines.push_back(op);
        if (op.kind == CanvasOp::Kind::Dot) dots.push_back(op);
        if (op.kind == CanvasOp::Kind::Text) letters.push_back(op);
    }
    std::size_t line = 0, dot = 0, letter = 0;
    const auto colourOf = [](const Rgb& c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("line")) {
            // Stops at a line too many before the index passes the end of the list; the circles
            // and texts are guarded in the same way.
            ASSERT_LT(line, lines.size());
            const CanvasOp& op = lines[line++];
            const toolkit::DevicePoint from = canvas().toDevice(op.x1, op.y1);
            // The figure starts one pixel in from the canvas on both sides, so its places are one
            // less than the device's.
            EXPECT_NEAR(a.value("x1").toDouble(), from.x - 1, 1e-3);
            EXPECT_NEAR(a.value("y1").toDouble(), from.y - 1, 1e-3);
            EXPECT_EQ(a.value("stroke").toString(), colourOf(op.colour));
            EXPECT_EQ(a.value("stroke-width").toInt(), op.width);
            // Compares both ways: a dotted line must have the attribute and a solid one must not.
            EXPECT_EQ(a.hasAttribute("stroke-dasharray"), op.style == PenStyle::Dotted);
        } else if (xml.name() == QLatin1String("circle")) {
            ASSERT_LT(dot, dots.size());
            EXPECT_EQ(a.value("fill").toString(), colourOf(dots[dot].colour));
            // The width recorded for a dot is its diameter, and the SVG wants the radius. The
            // index moves on here, after its last use.
            EXPECT_DOUBLE_EQ(a.value("r").toDouble(), dots[dot++].width / 2.0);
        } else if (xml.name() == QLatin1String("text")) {
            ASSERT_LT(letter, letters.size());
            EXPECT_EQ(a.value("fill").toString(), colourOf(letters[letter].colour));
            EXPECT_EQ(xml.readElementText().toStdString(), letters[letter++].text);
        }
    }
    // The loop also ends when the text is not well formed, so this tells a full reading from one
    // broken off.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Together with the guards in the loop, these show that nothing drawn is missing and nothing
    // was added.
    EXPECT_EQ(line, lines.size());
    EXPECT_EQ(dot, dots.size());
    EXPECT_EQ(letter, letters.size());

    // The button and Ctrl+C put both on the clipboard.
    QGuiApplication::clipboard()->clear();
    click(button("copyFigureButton"));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->data("image/svg+xml").toStdString(), svg);
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(),
              canvas().widget()->raster().size());
    // Emptied again, so that what the shortcut puts there cannot be mistaken for what the button
    // left.
    QGuiApplication::clipboard()->clear();
    canvasWidget()->setFocus();
    QTest::keyClick(canvasWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml").toStdString(), svg);

    QTemporaryDir dir;
    const QString png = dir.filePath("図.png"), svgFile = dir.filePath("図.svg");
    // Both calls are given the picture and the SVG text; only the suffix of the file name differs
    // and decides which is written.
    EXPECT_TRUE(toolkit::qt::WriteFigure(png, canvas().widget()->raster(), svg));
    EXPECT_TRUE(toolkit::qt::WriteFigure(svgFile, canvas().widget()->raster(), svg));
    // An image that cannot be read has an empty size, so this also shows that the PNG can be
    // opened.
    EXPECT_EQ(QImage(png).size(), canvas().widget()->raster().size());
    QFile written(svgFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), svg);
}

// The save dialog as the pupil fills it in: in Japanese, and the file type
// chosen in it decides the format and the suffix.
TEST_F(AdditionsTest, TheSaveDialogSpeaksJapaneseAndTheChosenTypeDecides) {
    QTemporaryDir dir;
    // The third row shows that a suffix of the other type is kept as part of the name and the
    // right one added; the fourth that the right suffix counts in capitals too. The last field is
    // how the file's content starts, which proves the format apart from its name.
    const struct {
        const char* filter;
        const char* typed;
        const char* written;
        const char* begins;
    } cases[] = {
        {"SVG 画像 (*.svg)", "fig2", "fig2.svg", "<?xml"},
        {"PNG 画像 (*.png)", "fig3", "fig3.png", "\x89PNG"},
        {"SVG 画像 (*.svg)", "fig4.png", "fig4.png.svg", "<?xml"},
        {"PNG 画像 (*.png)", "fig5.PNG", "fig5.PNG", "\x89PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList texts;
        // The click further down does not return while the dialog is open, so the work inside it
        // is queued beforehand and runs from the dialog's own event loop. The references it
        // captures stay valid because the click returns before this turn ends.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The words are collected before Return closes the dialog and are checked after it.
            for (const QLabel* shown : dialog->findChildren<QLabel*>()) texts << shown->text();
            for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                texts << b->text();
            dialog->setDirectory(dir.path());
            dialog->selectNameFilter(QString::fromUtf8(c.filter));
            // This is the name Qt gives the field in its own dialog; a dialog of the platform
            // would not have it.
            QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        click(button("saveFigureButton"));
        QFile file(dir.filePath(QString::fromUtf8(c.written)));
        // Opens only if the file was written under exactly the expected name, in the temporary
        // folder.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.begins));
        const QString all = texts.join(QLatin1Char('|'));
        EXPECT_TRUE(all.contains(QStringLiteral("ファイル名"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("保存"))) << all.toStdString();
        // The Japanese words alone would not rule out a label left in English, so two common ones
        // are looked for as well.
        EXPECT_FALSE(all.contains(QStringLiteral("File name")) ||
                     all.contains(QStringLiteral("Cancel")))
            << all.toStdString();
    }
}

TEST_F(AdditionsTest, ATextBoxKeepsCtrlCForItsOwnText) {
    // Starts from an empty clipboard, so that an SVG found at the end could come only from this
    // key press.
    QGuiApplication::clipboard()->clear();
    QLineEdit* edit = box("Text3(1)");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    // EF of the opening box. The shortcut that copies the figure must not take the key from a text
    // box with the focus.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

}  // namespace
