// The exercises beyond the box in the real window: the cylinder, the cone
// and two points on the box, picked from the menu 「立体」, turned, unrolled,
// glided onto their nets, their points dragged and keyed, their dimensions
// stepped, against positions and lengths worked out by hand.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "cylinder/WoundString.h"
#include "exercise/ShortestCheck.h"
#include "form/ControlTable.h"
#include "program/Events.h"
#include "program/Solids.h"
#include "program/TaskLinks.h"
#include "support/WindowFixture.h"
#include "tasklink/TaskLink.h"

namespace {

using namespace testing_support;

constexpr double kPi = 3.14159265358979323846;

std::string TwoPlaces(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class ExerciseWindow : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    void cylinder() { chooseFromMenu("mnuSolid(1)"); }
    void cone() { chooseFromMenu("mnuSolid(2)"); }

    // The blue dot drawn just before the letter, in the canvas's user
    // coordinates.
    toolkit::UserPoint marker(const std::string& letter) {
        const std::vector<CanvasOp>& record = canvas().record();
        for (std::size_t i = 1; i < record.size(); ++i)
            if (record[i].kind == CanvasOp::Kind::Text && record[i].text == letter &&
                record[i - 1].kind == CanvasOp::Kind::Dot)
                return {record[i - 1].x1, record[i - 1].y1};
        ADD_FAILURE() << "no marker " << letter;
        return {};
    }

    void expectMarkerAt(const std::string& letter, toolkit::UserPoint expected) {
        SCOPED_TRACE(letter);
        const toolkit::UserPoint p = marker(letter);
        EXPECT_TRUE(Near(p.x, expected.x, 1e-4));
        EXPECT_TRUE(Near(p.y, expected.y, 1e-4));
    }

    // What the length panel says, as a screen reader reads it.
    std::string panelWords() { return widget("lengthPanel")->accessibleDescription().toStdString(); }

    std::string labelText(const char* name) { return label(name)->text().toStdString(); }
    std::string boxText(const char* name) { return box(name)->text().toStdString(); }

    void clickTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i) click(button(name));
    }
};

// Closed, a point of the cylinder's side `along` round from A and `up` from
// the bottom rim, in the scene's units: half the lengths, the axis on z.
Vec3 OnCylinder(double r, double h, double along, double up) {
    return {r / 2 * std::cos(along / r), r / 2 * std::sin(along / r), (up - h / 2) / 2};
}

// The flat net in the plane x = -r/2, A's edge at y = πr/2.
Vec3 OnCylinderNet(double r, double h, double along, double up) {
    return {-r / 2, (kPi * r - along) / 2, (up - h / 2) / 2};
}

// From A to P at height p on the line opposite AB, straight on the net, and
// on to B after n turns.
double WoundLengthByHand(double r, double h, int n, double p) {
    return std::hypot(kPi * r, p) + std::hypot(2 * kPi * r * n - kPi * r, h - p);
}

// P at distance t from the apex O on the closed cone's line opposite A.
Vec3 OnConeLineOppositeA(double r, double slant, double t) {
    const double height = std::sqrt(slant * slant - r * r);
    return {-r / 2 * t / slant, 0, height / 4 - t / slant * height / 2};
}

TEST_F(ExerciseWindow, TheMenuOpensOnTheBoxAndSwitchesTheExercise) {
    auto* main = dynamic_cast<toolkit::qt::QtMainWindow*>(&topWindow());
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->menuItem("mnuSolid(0)")->isChecked());
    const std::vector<CanvasOp> boxAtStart = canvas().record();
    EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");

    cylinder();
    EXPECT_TRUE(main->menuItem("mnuSolid(1)")->isChecked());
    EXPECT_EQ(labelText("w"),
              "円柱の側面に点AからBまでひもをn回巻き,ひもの長さをできるだけ短くしたい");
    EXPECT_EQ(letterText(), "ABP");
    EXPECT_EQ(labelText("Label6(0)"), "r=");
    EXPECT_EQ(labelText("Label6(2)"), "n=");
    EXPECT_EQ(boxText("Text3(0)"), "1");
    EXPECT_EQ(boxText("Text3(1)"), "4");
    EXPECT_EQ(boxText("Text3(2)"), "1");
    EXPECT_EQ(box("Text3(0)")->accessibleName().toStdString(), "半径r");
    EXPECT_EQ(button("Command2")->accessibleName().toStdString(), "半径rを0.5大きくする");
    // The base by its radius, or by its circumference, which starts at 6
    // and keeps h and n: the net 6 wide, √(36 + 16) = 2√13.
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(option(1)->text().toStdString(), "円周で");
    EXPECT_TRUE(option(2)->isHidden());
    click(button("Command5"));
    clickOption(1);
    EXPECT_EQ(labelText("Label6(0)"), "円周=");
    EXPECT_EQ(boxText("Text3(0)"), "6");
    EXPECT_EQ(boxText("Text3(1)"), "4.5");
    EXPECT_EQ(box("Text3(0)")->accessibleName().toStdString(), "底面の円周");
    EXPECT_NEAR(window::ShownExercise(scene()).stringLength(system()),
                cylinder::StringLength({6 / (2 * kPi), 4.5, 1}, 0.8 * 4.5), 1e-9);
    const std::optional<exercise::ShortestCheck> check =
        window::ShownExercise(scene()).shortestCheck(system());
    ASSERT_TRUE(check.has_value());
    EXPECT_NEAR(check->length, std::sqrt(36 + 4.5 * 4.5), 1e-9);
    EXPECT_EQ(window::CurrentTask(system()).choice, 2);
    clickOption(0);
    EXPECT_EQ(labelText("Label6(0)"), "r=");
    EXPECT_EQ(boxText("Text3(0)"), "1");
    EXPECT_EQ(boxText("Text3(1)"), "4.5");
    click(button("Command3"));
    EXPECT_EQ(boxText("Text3(1)"), "4");
    EXPECT_FALSE(bar("HScroll5")->isHidden());
    EXPECT_FALSE(button("Command9")->isHidden());
    expectMarkerAt("A", ProjectedByHand(50, 16, OnCylinder(1, 4, 0, 0)));

    cone();
    EXPECT_EQ(letterText(), "OAP");
    EXPECT_EQ(labelText("Label6(1)"), "ℓ=");
    EXPECT_TRUE(box("Text3(2)")->isHidden());
    EXPECT_TRUE(button("Command7")->isHidden());

    chooseFromMenu("mnuSolid(0)");
    EXPECT_TRUE(canvas().record() == boxAtStart);
    for (const window::ControlDefinition& d : window::Form1Definition().controls) {
        SCOPED_TRACE(d.name);
        if (d.kind == window::ControlKind::Label) {
            EXPECT_EQ(labelText(d.name), d.caption);
        }
        if (d.accessibleName) {
            EXPECT_EQ(widget(d.name)->accessibleName().toStdString(), d.accessibleName);
        }
        EXPECT_EQ(!widget(d.name)->isHidden(), d.shown);
    }
}

TEST_F(ExerciseWindow, DraggingPAlongTheLineOppositeABSetsTheLengthWorkedOutByHand) {
    cylinder();
    click(widget("panelCheckBox"));
    // P starts at 4/5 of the height.
    const toolkit::UserPoint start = ProjectedByHand(50, 16, OnCylinder(1, 4, kPi, 3.2));
    expectMarkerAt("P", start);
    EXPECT_NE(panelWords().find(TwoPlaces(WoundLengthByHand(1, 4, 1, 3.2))), std::string::npos)
        << panelWords();

    for (const double p : {1.0, 2.0, 0.0, 4.0}) {
        SCOPED_TRACE(p);
        const toolkit::UserPoint from = marker("P");
        const toolkit::UserPoint to = ProjectedByHand(50, 16, OnCylinder(1, 4, kPi, p));
        press(from.x, from.y);
        for (int k = 1; k <= 5; ++k)
            moveTo(from.x + (to.x - from.x) * k / 5, from.y + (to.y - from.y) * k / 5);
        release(to.x, to.y);
        expectMarkerAt("P", to);
        EXPECT_NE(panelWords().find(TwoPlaces(WoundLengthByHand(1, 4, 1, p))), std::string::npos)
            << panelWords();
    }
    // Half way up the shortest, the net's diagonal: 2√(π² + 4).
    EXPECT_NE(panelWords().find("7.45"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("π² + 4"), std::string::npos) << panelWords();
}

TEST_F(ExerciseWindow, APointerFarFromTheLineLeavesP) {
    cylinder();
    const toolkit::UserPoint start = marker("P");
    press(start.x, start.y);
    moveTo(start.x + 2.5, start.y);
    release(start.x + 2.5, start.y);
    expectMarkerAt("P", start);
}

TEST_F(ExerciseWindow, TheKeysMovePTheWayTheyPointOnTheCanvas) {
    cone();
    // The line runs from O at the top down to the rim: ↑ towards O.
    canvasWidget()->setFocus();
    QTest::keyClick(canvasWidget(), Qt::Key_Up);
    expectMarkerAt("P", ProjectedByHand(50, 16, OnConeLineOppositeA(1, 3, 0.75 * 3)));
    QTest::keyClick(canvasWidget(), Qt::Key_Down, Qt::ShiftModifier);
    expectMarkerAt("P", ProjectedByHand(50, 16, OnConeLineOppositeA(1, 3, 0.76 * 3)));
    QTest::keyClick(canvasWidget(), Qt::Key_Home);
    expectMarkerAt("P", ProjectedByHand(50, 16, OnConeLineOppositeA(1, 3, 0)));
    QTest::keyClick(canvasWidget(), Qt::Key_Up);
    expectMarkerAt("P", ProjectedByHand(50, 16, OnConeLineOppositeA(1, 3, 0)));
    QTest::keyClick(canvasWidget(), Qt::Key_End);
    expectMarkerAt("P", ProjectedByHand(50, 16, OnConeLineOppositeA(1, 3, 3)));
}

TEST_F(ExerciseWindow, TheGlideEndsLookingStraightAtTheCylindersNetAndComesBack) {
    cylinder();
    click(button("Command7"));  // two turns
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "180");
    EXPECT_EQ(boxText("Text2"), "0");
    EXPECT_EQ(boxText("Text6"), "90");
    EXPECT_EQ(caption("Command9"), "元の視点に戻す");
    expectMarkerAt("A", ProjectedByHand(180, 0, OnCylinderNet(1, 4, 0, 0)));
    expectMarkerAt("B", ProjectedByHand(180, 0, OnCylinderNet(1, 4, 4 * kPi, 4)));
    // Seen straight on, the net's lines are the real lengths halved: the
    // bottom edge of the two rectangles is 2 × 2π long.
    double longest = 0;
    for (const CanvasOp& line : lines())
        if (line.colour == Rgb{0, 0, 0})
            longest =
                std::max(longest, std::hypot(double(line.x2 - line.x1), double(line.y2 - line.y1)));
    EXPECT_LT(longest, 2 * kPi + 1e-4);

    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "50");
    EXPECT_EQ(boxText("Text2"), "16");
    EXPECT_EQ(boxText("Text6"), "0");
    expectMarkerAt("A", ProjectedByHand(50, 16, OnCylinder(1, 4, 0, 0)));
}

struct SectorCase {
    int radiusSteps, slantSteps;  // ▲ clicks from r = 1, ℓ = 3
    double radius, slant;
};

class ConeNet : public ExerciseWindow, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(ConeNet, TheSectorsAngleOnTheCanvasIs360TimesROverL) {
    const SectorCase c = GetParam();
    cone();
    clickTimes("Command5", c.slantSteps);
    clickTimes("Command2", c.radiusSteps);
    click(button("Command9"));
    const toolkit::UserPoint o = marker("O"), a = marker("A"), a2 = marker("A′");
    const double angle =
        std::acos(((a.x - o.x) * (a2.x - o.x) + (a.y - o.y) * (a2.y - o.y)) /
                  std::hypot(a.x - o.x, a.y - o.y) / std::hypot(a2.x - o.x, a2.y - o.y));
    EXPECT_NEAR(angle * 180 / kPi, 360 * c.radius / c.slant, 1e-3);
    // Flat, O to A is the slant, halved.
    EXPECT_NEAR(std::hypot(a.x - o.x, a.y - o.y), c.slant / 2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Angles, ConeNet,
                         ::testing::Values(SectorCase{0, 0, 1, 3}, SectorCase{0, 2, 1, 4},
                                           SectorCase{2, 4, 2, 5}));

TEST_F(ExerciseWindow, TheConeFromHalfATurnOnSaysTheWayThroughO) {
    cone();
    click(widget("panelCheckBox"));
    clickTimes("Command5", 4);  // ℓ = 5
    clickTimes("Command2", 4);  // r = 3: 216°
    EXPECT_EQ(boxText("Text3(0)"), "3");
    EXPECT_NE(panelWords().find("216"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("頂点O"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("10"), std::string::npos) << panelWords();
}

TEST_F(ExerciseWindow, DimensionsStayWithinTheirBoundsAndAConeNeedsRUnderL) {
    cylinder();
    clickTimes("Command7", 5);
    EXPECT_EQ(boxText("Text3(2)"), "4");
    clickTimes("Command8", 5);
    EXPECT_EQ(boxText("Text3(2)"), "1");
    clickTimes("Command4", 3);
    EXPECT_EQ(boxText("Text3(0)"), "0.5");
    typeInto("Text3(0)", "2");
    click(button("Command2"));
    EXPECT_EQ(boxText("Text3(0)"), "2.5");
    expectMarkerAt("A", ProjectedByHand(50, 16, OnCylinder(2.5, 4, 0, 0)));

    cone();
    clickTimes("Command2", 3);
    EXPECT_EQ(boxText("Text3(0)"), "2.5");
    const std::vector<CanvasOp> before = canvas().record();
    click(button("Command2"));
    EXPECT_EQ(boxText("Text3(0)"), "2.5");
    EXPECT_EQ(labelText("Label5(2)"), "底面の半径rは母線ℓより短くしてください。");
    EXPECT_TRUE(canvas().record() == before);
    click(button("Command5"));
    EXPECT_EQ(boxText("Text3(1)"), "3.5");
    EXPECT_EQ(labelText("Label5(2)"), "点Pをドラッグして,ひもがいちばん短くなるところを探そう。");
}

TEST_F(ExerciseWindow, InitialScreenRestoresTheExercisesStart) {
    cone();
    const std::vector<CanvasOp> start = canvas().record();
    click(widget("panelCheckBox"));
    clickTimes("Command5", 2);
    setBar("HScroll5", 40);
    setBar("HScroll1", 120);
    QTest::keyClick(canvasWidget(), Qt::Key_Home);
    click(button("Command3"));
    EXPECT_TRUE(canvas().record() == start);
    EXPECT_EQ(boxText("Text3(1)"), "3");
    EXPECT_EQ(boxText("Text6"), "0");
    EXPECT_TRUE(widget("lengthPanel")->isHidden());
}

TEST_F(ExerciseWindow, AResizeKeepsThePupilsWork) {
    cylinder();
    setBar("HScroll5", 30);
    QTest::keyClick(canvasWidget(), Qt::Key_Home);
    const toolkit::UserPoint p = marker("P");
    topWindow().resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxText("Text6"), "30");
    expectMarkerAt("P", p);
}

// 直方体の2点 on the box 3 × 4 × 5, in the scene's units: half the lengths.
Vec3 OnBox(double x, double y, double z) {
    return {x / 2, y / 2, z / 2};
}

class TwoPointsWindow : public ExerciseWindow {
  protected:
    void SetUp() override {
        ExerciseWindow::SetUp();
        chooseFromMenu("mnuSolid(3)");
    }
    // The string: the navy lines.
    std::vector<CanvasOp> stringLines() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    }
};

TEST_F(TwoPointsWindow, OpensWithPAtAAndQAtGAndTheirRoutes) {
    EXPECT_EQ(labelText("w"), "直方体の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい");
    expectMarkerAt("P", ProjectedByHand(50, 16, OnBox(2.5, -2, 1.5)));
    expectMarkerAt("Q", ProjectedByHand(50, 16, OnBox(-2.5, 2, -1.5)));
    EXPECT_EQ(option(2)->text().toStdString(), "道3");
    EXPECT_FALSE(option(2)->isHidden());
    click(widget("panelCheckBox"));
    // Over BC (or its mirror HE) √((EF + AE)² + FG²) = √74, then over CD √80
    // = 4√5.
    const std::string words = panelWords();
    EXPECT_NE(words.find("√74"), std::string::npos) << words;
    EXPECT_NE(words.find("4√5"), std::string::npos) << words;
    EXPECT_NE(words.find("辺BC"), std::string::npos) << words;
}

TEST_F(TwoPointsWindow, TheRouteOverBCBendsWhereItsNetSaysAndGlidesStraight) {
    // 道1 and 道2 are the two of length √74; the one over BC crosses it 5/14
    // of FG beyond the middle, from A's side: x = 2.5 - 5 × 4/7.
    for (int choice = 0; choice <= 1; ++choice) {
        clickOption(choice);
        click(widget("panelCheckBox"));
        const bool overBC =
            panelWords().find("道" + std::to_string(choice + 1) + " 辺BC") != std::string::npos;
        click(widget("panelCheckBox"));
        if (!overBC) continue;
        const std::vector<CanvasOp> string = stringLines();
        ASSERT_EQ(string.size(), 2u);
        const toolkit::UserPoint bend = ProjectedByHand(50, 16, OnBox(2.5 - 20.0 / 7, 2, 1.5));
        EXPECT_TRUE(Near(string[0].x2, bend.x, 1e-4));
        EXPECT_TRUE(Near(string[0].y2, bend.y, 1e-4));

        click(button("Command9"));
        EXPECT_EQ(boxText("Text1"), "90");
        EXPECT_EQ(boxText("Text2"), "90");
        // Seen from above, G opened beyond BC lies AE further out, and the
        // string is one straight line from P to it.
        const toolkit::UserPoint q = ProjectedByHand(90, 90, OnBox(-2.5, 5, 1.5));
        expectMarkerAt("Q", q);
        const toolkit::UserPoint p = marker("P");
        EXPECT_EQ(stringLines().size(), 2u);
        for (const CanvasOp& piece : stringLines())
            for (const auto& [x, y] :
                 {std::pair{piece.x1, piece.y1}, std::pair{piece.x2, piece.y2}})
                EXPECT_NEAR((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x), 0, 1e-4);
        return;
    }
    ADD_FAILURE() << "no route over BC among the two shortest";
}

TEST_F(TwoPointsWindow, DraggingPOntoTheTopFaceFindsItsNewRoutes) {
    click(widget("panelCheckBox"));
    const toolkit::UserPoint from = marker("P");
    const toolkit::UserPoint to = ProjectedByHand(50, 16, OnBox(0, 0, 1.5));
    press(from.x, from.y);
    for (int k = 1; k <= 5; ++k)
        moveTo(from.x + (to.x - from.x) * k / 5, from.y + (to.y - from.y) * k / 5);
    release(to.x, to.y);
    expectMarkerAt("P", to);
    // From the top's middle over BC: √(2.5² + (2 + 3)²) ≈ 5.59; a point
    // placed by the pointer has no exact form.
    EXPECT_NE(panelWords().find("道1 辺BC ≈ 5.59 ★"), std::string::npos) << panelWords();

    // Near C it snaps onto C.
    const toolkit::UserPoint c = ProjectedByHand(50, 16, OnBox(-2.5, 2, 1.5));
    press(to.x, to.y);
    moveTo(c.x + 0.05, c.y - 0.05);
    release(c.x + 0.05, c.y - 0.05);
    expectMarkerAt("P", c);
    // C to G is the edge CG, AE long.
    EXPECT_NE(panelWords().find("道1 同じ面 3"), std::string::npos) << panelWords();
}

// A to G on 3 × 4 × 5: over BC and over HE alike √((4 + 3)² + 5²) = √74,
// both marked shortest; over CD √((5 + 3)² + 4²) = √80 = 4√5 is not.
TEST_F(TwoPointsWindow, BothTiedRoutesOfRoot74CarryTheStar) {
    click(widget("panelCheckBox"));
    std::map<std::string, std::string> lineOf;
    std::istringstream words(panelWords());
    for (std::string line; std::getline(words, line);)
        if (line.rfind("道", 0) == 0) lineOf[line.substr(0, std::string("道1").size())] = line;
    ASSERT_EQ(lineOf.size(), 3u) << panelWords();
    for (const char* route : {"道1", "道2"}) {
        const std::string& line = lineOf[route];
        EXPECT_NE(line.find("√74"), std::string::npos) << line;
        EXPECT_NE(line.find("★"), std::string::npos) << line;
    }
    EXPECT_NE(lineOf["道1"].find("辺BC"), std::string::npos) << "seen from the start, listed first";
    EXPECT_NE(lineOf["道2"].find("辺HE"), std::string::npos) << lineOf["道2"];
    EXPECT_NE(lineOf["道3"].find("4√5"), std::string::npos) << lineOf["道3"];
    EXPECT_EQ(lineOf["道3"].find("★"), std::string::npos) << lineOf["道3"];
}

// 円柱の2点 on r 1, h 4, in the scene's units, half the lengths: the axis on
// z, A's line through the x axis. P starts on the bottom rim there, at
// (0.5, 0, -1), and Q on the top a quarter of the way round, at (0, 0.5, 1).
// On the net the string runs π/2 along and 4 up: √((π/2)² + 4²) =
// √(π² + 64)/2 ≈ 4.30; the other way 3π/2 along, √(9π² + 64)/2 ≈ 6.18. The
// panel reads the fractions aloud, 2分の√(π² + 64).
class CylinderPointsWindow : public ExerciseWindow {
  protected:
    void SetUp() override {
        ExerciseWindow::SetUp();
        chooseFromMenu("mnuSolid(8)");
    }
    std::vector<CanvasOp> stringLines() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    }
};

TEST_F(CylinderPointsWindow, OpensWithItsTwoPointsAndTheThreeWaysRound) {
    EXPECT_EQ(labelText("w"), "円柱の側面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい");
    expectMarkerAt("P", ProjectedByHand(50, 16, Vec3{0.5, 0, -1}));
    expectMarkerAt("Q", ProjectedByHand(50, 16, Vec3{0, 0.5, 1}));
    const char* captions[] = {"90°まわる", "逆に270°", "1周と90°"};
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(option(i)->text().toStdString(), captions[i]);
    EXPECT_TRUE(option(0)->isChecked());
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("90°まわる 2分の√(π² + 64) ≈ 4.30 ★"), std::string::npos)
        << panelWords();
    EXPECT_NE(panelWords().find("逆に270° 2分の√(9π² + 64) ≈ 6.18"), std::string::npos)
        << panelWords();
    // The other way round: the string starts off from P the other way.
    const std::vector<CanvasOp> short_way = stringLines();
    clickOption(1);
    EXPECT_NE(panelWords().find("いまの長さ 6.18"), std::string::npos) << panelWords();
    const std::vector<CanvasOp> long_way = stringLines();
    ASSERT_FALSE(short_way.empty());
    ASSERT_FALSE(long_way.empty());
    const toolkit::UserPoint p = marker("P");
    EXPECT_LT((short_way.front().x2 - p.x) * (long_way.front().x2 - p.x), 0)
        << "the first pieces leave P on opposite sides";
}

// Q dragged near the line three eighths of the way round, just under the
// top rim: it snaps onto both, at (0.5 cos 135°, 0.5 sin 135°, 1); then the
// short way is 135° round, 3π/4 along and 4 up: √(9π² + 256)/4 ≈ 4.64,
// read aloud as 4分の√(9π² + 256).
TEST_F(CylinderPointsWindow, QDraggedSnapsToTheRimAndALineAndTheRoutesFollow) {
    const double c = std::cos(3 * kPi / 4) / 2, s = std::sin(3 * kPi / 4) / 2;
    const toolkit::UserPoint from = marker("Q");
    const toolkit::UserPoint target = ProjectedByHand(50, 16, Vec3{c, s, 1});
    press(from.x, from.y);
    for (int k = 1; k <= 4; ++k)
        moveTo(from.x + (target.x - from.x) * k / 4, from.y + (target.y - from.y) * k / 4 - 0.05);
    release(target.x, target.y - 0.05);
    expectMarkerAt("Q", target);
    EXPECT_EQ(option(0)->text().toStdString(), "135°まわる");
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("135°まわる 4分の√(9π² + 256) ≈ 4.64 ★"), std::string::npos)
        << panelWords();
    // The link says where the points are, and opens them there again.
    const std::string link = tasklink::WriteTaskLink(window::CurrentTask(system()));
    click(button("Command3"));
    window::RaiseTaskLink(system(), link);
    EXPECT_EQ(form().lastNotice(), "");
    expectMarkerAt("Q", target);
    // A point off the side is left out, and said.
    window::RaiseTaskLink(system(), "ex=cylinderpoints&dims=1,4&from=0,0,0");
    EXPECT_NE(form().lastNotice().find("2点の位置（点が立体の表面にありません）"),
              std::string::npos)
        << form().lastNotice();
}

// Predicted on the way with a turn more, 5π/2 along: √(25π² + 64)/2 ≈
// 8.81. The check then draws the shortest, 90° round, with its working and
// triangle, and sets the pupil's way beside it.
TEST_F(CylinderPointsWindow, TheCheckDrawsTheShortestBesideThePupilsWay) {
    window::RaiseTaskLink(system(), "ex=cylinderpoints&panel=after");
    EXPECT_TRUE(stringLines().empty()) << "no string before a way is chosen";
    clickOption(2);
    typeInto("predictionBox", "9");
    click(button("checkButton"));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_NE(panelWords().find("いまの長さ 4.30"), std::string::npos) << panelWords();
    std::vector<std::string> drawn;
    for (const CanvasOp& op : canvas().record())
        if (op.kind == CanvasOp::Kind::Text) drawn.push_back(op.text);
    for (const char* line : {"予想した道のひもの長さ ≈ 8.81", "いちばん短いひもの長さ ≈ 4.30",
                             "PQ = √(π²/4 + 16) = √(π² + 64)/2 ≈ 4.30", "π/2"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
}

// The glide ends looking straight at the net, the plane x = -0.5, with P at
// its left end, 1/2 · π along from the line opposite A's, and Q π/4 on:
// the string is one straight line between them.
TEST_F(CylinderPointsWindow, TheGlideEndsOnTheNetWithTheStringStraight) {
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "180");
    EXPECT_EQ(boxText("Text2"), "0");
    const toolkit::UserPoint p = ProjectedByHand(180, 0, Vec3{-0.5, kPi / 2, -1});
    const toolkit::UserPoint q = ProjectedByHand(180, 0, Vec3{-0.5, kPi / 4, 1});
    expectMarkerAt("P", p);
    expectMarkerAt("Q", q);
    for (const CanvasOp& piece : stringLines())
        for (const auto& [x, y] : {std::pair{piece.x1, piece.y1}, std::pair{piece.x2, piece.y2}})
            EXPECT_NEAR((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x), 0, 1e-4);
}

// 円錐の2点 on r 1, ℓ 3, in the scene's units, half the lengths: the height
// √(9 − 1) = 2√2, so O at (0, 0, √2/2) and the rim of radius 1/2 at z =
// −√2/2. P starts on the rim at A's line, Q half way round: 180° of the axis
// is 60° at O on the sector of 120°, an equilateral triangle, PQ = 3.
class ConePointsWindow : public ExerciseWindow {
  protected:
    void SetUp() override {
        ExerciseWindow::SetUp();
        chooseFromMenu("mnuSolid(9)");
    }
    std::vector<CanvasOp> stringLines() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    }
};

TEST_F(ConePointsWindow, OpensWithItsTwoPointsHalfWayRound) {
    EXPECT_EQ(labelText("w"), "円錐の側面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい");
    const double rim = -std::sqrt(2.0) / 2;
    expectMarkerAt("P", ProjectedByHand(50, 16, Vec3{0.5, 0, rim}));
    expectMarkerAt("Q", ProjectedByHand(50, 16, Vec3{-0.5, 0, rim}));
    expectMarkerAt("O", ProjectedByHand(50, 16, Vec3{0, 0, -rim}));
    EXPECT_EQ(option(0)->text().toStdString(), "180°まわる");
    EXPECT_EQ(option(1)->text().toStdString(), "逆に180°");
    EXPECT_TRUE(option(2)->isHidden());
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("180°まわる 3 ★\n逆に180° 3 ★"), std::string::npos) << panelWords();
}

// Q dragged near the middle of the line from O a quarter of the way round:
// it snaps there, 1.5 from O, at (0, 1/4, 0). The short way is 30° at O; the
// other way, 270° round, is 90° at O: √(3² + 1.5²) = 3√5/2 ≈ 3.35. The glide
// then looks down on the sector, the string straight from P′ to Q.
TEST_F(ConePointsWindow, QDraggedToTheMiddleOfALineAndTheOtherWayOnTheSector) {
    const toolkit::UserPoint from = marker("Q");
    const toolkit::UserPoint target = ProjectedByHand(50, 16, Vec3{0, 0.25, 0});
    press(from.x, from.y);
    for (int k = 1; k <= 4; ++k)
        moveTo(from.x + (target.x - from.x) * k / 4, from.y + (target.y - from.y) * k / 4 + 0.05);
    release(target.x, target.y + 0.05);
    expectMarkerAt("Q", target);
    EXPECT_EQ(option(0)->text().toStdString(), "90°まわる");
    EXPECT_EQ(option(1)->text().toStdString(), "逆に270°");
    clickOption(1);
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("逆に270° 2分の3√5 ≈ 3.35"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("いまの長さ 3.35"), std::string::npos) << panelWords();
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "0");
    EXPECT_EQ(boxText("Text2"), "90");
    const toolkit::UserPoint p = marker("P′"), q = marker("Q");
    EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), 3 * std::sqrt(5.0) / 4, 1e-4)
        << "half of 3√5/2 in the scene's units";
    const std::vector<CanvasOp> string = stringLines();
    ASSERT_FALSE(string.empty());
    for (const CanvasOp& piece : string)
        for (const auto& [x, y] : {std::pair{piece.x1, piece.y1}, std::pair{piece.x2, piece.y2}})
            EXPECT_NEAR((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x), 0, 1e-4);
}

// The classic on r 1, ℓ 4, by a link that gives the points in ten places:
// A on the rim at (1, 0, −√15/2) and M, the middle of OA, at (1/2, 0, 0).
// Along OA it is 2; once round, 90° at O, √(4² + 2²) = 2√5.
TEST_F(ConePointsWindow, TheClassicAToMByALinkOfRoundedDecimals) {
    window::RaiseTaskLink(system(),
                          "ex=conepoints&dims=1,4&from=1,0,-1.9364916731&to=0.5,0,0&panel=show");
    EXPECT_EQ(form().lastNotice(), "");
    EXPECT_NE(panelWords().find("まっすぐ 2 ★"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("逆に360° 2√5 ≈ 4.47"), std::string::npos) << panelWords();
    const std::optional<exercise::ShortestCheck> check =
        window::ShownExercise(scene()).shortestCheck(system());
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->working.back(), "PQ = OP − OQ = 4 − 2 = 2");
}

// The box of AE 4, EF 3 and FG 6 from A to H, in the box's own lengths: A
// (3, -1.5, 2), B (3, 1.5, 2), C (-3, 1.5, 2), H (-3, -1.5, -2). Over BF and
// CG its three side faces unfold into a strip AB + BC + CD = 3 + 6 + 3 = 12
// long and AE = 4 high, so the string falls 4/12 of a unit each unit along:
// it crosses BF 1 under B and CG 3 under C, and is √(12² + 4²) = √160 = 4√10
// long. At the middles of the edges it is 2√(3² + 2²) + 6 = 2√13 + 6.
constexpr const char* kAtoH = "ex=twopoints&dims=4,3,6&from=3,-1.5,2&to=-3,-1.5,-2";

// 正四面体の2点 on an edge of 4, in the scene's units, half the lengths: the
// face ABC upright in the plane x = r/2, r = 4/(2√6) the inradius, A and C
// R/4 to +y of its middle and B R/2 to -y, R = 4/√3; D at x = -3r/2. P
// starts at B, Q at the middle of CD, (-r/2, R/8, -1/2): both on the face
// BCD, the median of a triangle of side 4, 2√3; over AC the rhombus ABCD′
// gives √7 a/2 = 2√7.
class TetrahedronPointsWindow : public ExerciseWindow {
  protected:
    const double r = 4 / (2 * std::sqrt(6.0)), R = 4 / std::sqrt(3.0);
    void SetUp() override {
        ExerciseWindow::SetUp();
        chooseFromMenu("mnuSolid(11)");
    }
    std::vector<CanvasOp> stringLines() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    }
};

TEST_F(TetrahedronPointsWindow, OpensWithItsRoutesByTheEdgesTheyCross) {
    EXPECT_EQ(labelText("w"),
              "正四面体の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい");
    expectMarkerAt("P", ProjectedByHand(50, 16, Vec3{r / 2, -R / 2, 0}));
    expectMarkerAt("Q", ProjectedByHand(50, 16, Vec3{-r / 2, R / 8, -0.5}));
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("道1 同じ面 2√3 ≈ 3.46 ★"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("辺AC 2√7 ≈ 5.29"), std::string::npos) << panelWords();
    // While the answer is hidden, the fewest edges first, then by name.
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&panel=after");
    const char* captions[] = {"同じ面", "AC", "AD"};
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(option(i)->text().toStdString(), captions[i]) << i;
}

// Predicted over AC; the check draws the shortest, on BCD, and works it
// out on the net along BC and square to it: B to the middle of CD runs 3
// along BC and √3 across, 9 + 3 = 12.
TEST_F(TetrahedronPointsWindow, TheCheckWorksOutTheShortestOnItsNet) {
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&panel=after");
    clickOption(1);
    typeInto("predictionBox", "5");
    click(button("checkButton"));
    std::vector<std::string> drawn;
    for (const CanvasOp& op : canvas().record())
        if (op.kind == CanvasOp::Kind::Text) drawn.push_back(op.text);
    for (const char* line : {"予想した道 辺AC", "いちばん短い道 同じ面",
                             "Qから辺BDに垂線QHをひくと", "PH = 3, HQ = √3", "PQ² = PH² + HQ²",
                             "= 12", "PQ = √12 = 2√3 ≈ 3.46", "予想した道のひもの長さ ≈ 5.29"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
}

// Once checked, a route chosen since shows without the shortest's triangle,
// whose legs it does not have; the working stays. A and B, one edge apart,
// are 4 without a triangle at all.
TEST_F(TetrahedronPointsWindow, TheTriangleBelongsToTheShortestAndAnEdgeHasNone) {
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&panel=after");
    typeInto("predictionBox", "4");
    click(button("checkButton"));
    const auto texts = [&] {
        std::vector<std::string> drawn;
        for (const CanvasOp& op : canvas().record())
            if (op.kind == CanvasOp::Kind::Text) drawn.push_back(op.text);
        return drawn;
    };
    std::vector<std::string> drawn = texts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "√3"), drawn.end()) << "the leg's caption";
    clickOption(1);
    drawn = texts();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "√3"), drawn.end()) << "no leg on route 2";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "PH = 3, HQ = √3"), drawn.end());

    const std::string a = "0.8164965809,1.1547005384,2", b = "0.8164965809,-2.3094010768,0";
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&from=" + a + "&to=" + b + "&panel=after");
    EXPECT_EQ(form().lastNotice(), "");
    typeInto("predictionBox", "4");
    click(button("checkButton"));
    drawn = texts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "PQ = 4"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "PQ² = PH² + HQ²"), drawn.end());
}

// BCD turns away from every view the bars reach, so its net hangs from ABC
// about BC, seen straight from θ 0, φ 0: the middle of CD lands half way
// from C to D′, the reflection of A in BC, at (r/2, -R/8, -3/2), and the
// string runs straight from B to it.
TEST_F(TetrahedronPointsWindow, TheGlideEndsOnTheNetWithTheStringStraight) {
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&panel=show");
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "0");
    EXPECT_EQ(boxText("Text2"), "0");
    const toolkit::UserPoint p = ProjectedByHand(0, 0, Vec3{r / 2, -R / 2, 0});
    const toolkit::UserPoint q = ProjectedByHand(0, 0, Vec3{r / 2, -R / 8, -1.5});
    expectMarkerAt("P", p);
    expectMarkerAt("Q", q);
    // The face it hangs from keeps its letters.
    expectMarkerAt("A", ProjectedByHand(0, 0, Vec3{r / 2, R / 4, 1}));
    ASSERT_FALSE(stringLines().empty());
    for (const CanvasOp& piece : stringLines())
        for (const auto& [x, y] : {std::pair{piece.x1, piece.y1}, std::pair{piece.x2, piece.y2}})
            EXPECT_NEAR((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x), 0, 1e-4);
}

// Q dragged near A snaps onto it; the link then says so, and opens the two
// points there again. A point off the surface is left out, and said.
TEST_F(TetrahedronPointsWindow, QDraggedOntoAVertexAndTheLinkKeepsIt) {
    const toolkit::UserPoint from = marker("Q");
    const toolkit::UserPoint a = ProjectedByHand(50, 16, Vec3{r / 2, R / 4, 1});
    press(from.x, from.y);
    for (int k = 1; k <= 4; ++k)
        moveTo(from.x + (a.x - from.x) * k / 4, from.y + (a.y - from.y) * k / 4 + 0.05);
    release(a.x, a.y + 0.05);
    expectMarkerAt("Q", a);
    const std::string link = tasklink::WriteTaskLink(window::CurrentTask(system()));
    click(button("Command3"));
    window::RaiseTaskLink(system(), link);
    EXPECT_EQ(form().lastNotice(), "");
    expectMarkerAt("Q", a);
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&from=0,0,0");
    EXPECT_NE(form().lastNotice().find("点が立体の表面にありません"), std::string::npos)
        << form().lastNotice();
}

// A link's crossing: over AC, whose crossings run from C, a quarter of the
// way to A, X (r/2, R/4, -1/2); BX = √(9R²/16 + 1/4) = √3.25 and XQ =
// √(r² + R²/64) = √0.75 in the scene's units, so 2(√3.25 + √0.75) ≈ 5.34.
// Home takes it to C: BC + CQ = 4 + 2. A link with more crossings than the
// route has edges, or any on the route of one face, leaves them out and
// says why.
TEST_F(TetrahedronPointsWindow, ALinksCrossingLiesWhereItSaysAndTheKeysMoveIt) {
    window::RaiseTaskLink(system(), "ex=tetrahedronpoints&choice=2&cross=0.25&panel=show");
    EXPECT_EQ(form().lastNotice(), "");
    std::vector<CanvasOp> red;
    for (const CanvasOp& d : dots())
        if (d.colour == Rgb{255, 0, 0}) red.push_back(d);
    ASSERT_EQ(red.size(), 1u);
    const toolkit::UserPoint x = ProjectedByHand(50, 16, Vec3{r / 2, R / 4, -0.5});
    EXPECT_NEAR(red[0].x1, x.x, 1e-4);
    EXPECT_NEAR(red[0].y1, x.y, 1e-4);
    EXPECT_NE(panelWords().find("いまの長さ 5.34"), std::string::npos) << panelWords();
    canvasWidget()->setFocus();
    QTest::keyClick(canvasWidget(), Qt::Key_Home);
    EXPECT_NE(panelWords().find("いまの長さ 6.00"), std::string::npos) << panelWords();

    for (const char* link : {"ex=tetrahedronpoints&choice=2&cross=0.25,0.5",
                             "ex=tetrahedronpoints&choice=1&cross=0.5"}) {
        SCOPED_TRACE(link);
        window::RaiseTaskLink(system(), link);
        EXPECT_NE(form().lastNotice().find("いまの道とは通る辺の数がちがいます"), std::string::npos)
            << form().lastNotice();
    }
}

// The prism and the pyramid by their links, worked out by hand. The prism
// AB 3, BC 4, CA 5, AD 4: A and F on the face CADF, √(5² + 4²). The pyramid
// AB 2, OA 4: A to the middle M of OC over OB or OD, two sides of cos 7/8 at
// O, cos∠AOM = 17/32, AM² = 16 + 4 − 16 × 17/32 = 11.5, known only as
// measured.
// A and D of the prism AB 3, BC 4, CA 5, AD 4, in lengths from its middle.
constexpr const char* kPrismA = "1.3333333333,-2,-2";
constexpr const char* kPrismD = "1.3333333333,-2,2";

TEST_F(ExerciseWindow, ThePrismAndThePyramidTwoPointsByTheirLinks) {
    const struct {
        const char* link;
        const char* title;
        std::vector<const char*> panel;
    } cases[] = {
        {"ex=prismpoints&panel=show",
         "三角柱の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい",
         {"道1 同じ面 √41 ≈ 6.40 ★"}},
        {"ex=pyramidpoints&panel=show",
         "正四角錐の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい",
         {"辺OB ≈ 3.39 ★", "辺OD ≈ 3.39 ★"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        EXPECT_EQ(form().lastNotice(), "");
        EXPECT_EQ(labelText("w"), c.title);
        const std::string words = widget("lengthPanel")->accessibleDescription().toStdString();
        for (const char* line : c.panel) EXPECT_NE(words.find(line), std::string::npos) << words;
    }
    // The prism's right angle stands on C: 5 along CA, 4 up CF.
    window::RaiseTaskLink(system(), "ex=prismpoints&panel=after");
    typeInto("predictionBox", "6");
    click(button("checkButton"));
    std::vector<std::string> drawn;
    for (const CanvasOp& op : canvas().record())
        if (op.kind == CanvasOp::Kind::Text) drawn.push_back(op.text);
    for (const char* line : {"PC = 5, CQ = 4", "PQ² = PC² + CQ²", "= 25 + 16", "PQ = √41 ≈ 6.40"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line), drawn.end()) << line;
    // A and D on one edge: the route is along it.
    window::RaiseTaskLink(
        system(), "ex=prismpoints&from=" + std::string(kPrismA) + "&to=" + kPrismD + "&panel=show");
    EXPECT_EQ(form().lastNotice(), "");
    EXPECT_NE(widget("lengthPanel")->accessibleDescription().toStdString().find("道1 辺AD上 4 ★"),
              std::string::npos)
        << widget("lengthPanel")->accessibleDescription().toStdString();
    // A pyramid that cannot stand is refused with its reason.
    window::RaiseTaskLink(system(), "ex=pyramidpoints&dims=4,2");
    EXPECT_NE(form().lastNotice().find("正四角錐ができません"), std::string::npos)
        << form().lastNotice();
}

class RouteOverBFAndCG : public TwoPointsWindow {
  protected:
    QComboBox* list() { return qobject_cast<QComboBox*>(widget("routeList")); }
    std::vector<CanvasOp> redDots() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& d : dots())
            if (d.colour == Rgb{255, 0, 0}) found.push_back(d);
        return found;
    }
    void expectCrossingsAt(Vec3 onBF, Vec3 onCG) {
        const std::vector<CanvasOp> red = redDots();
        ASSERT_EQ(red.size(), 2u);
        const toolkit::UserPoint bf = ProjectedByHand(50, 16, OnBox(onBF.x, onBF.y, onBF.z));
        const toolkit::UserPoint cg = ProjectedByHand(50, 16, OnBox(onCG.x, onCG.y, onCG.z));
        EXPECT_TRUE(Near(red[0].x1, bf.x, 1e-4) && Near(red[0].y1, bf.y, 1e-4));
        EXPECT_TRUE(Near(red[1].x1, cg.x, 1e-4) && Near(red[1].y1, cg.y, 1e-4));
    }
};

// Not among the three on the buttons, the route is picked from the list,
// by the keys as by a tap, and its link opens it again.
TEST_F(RouteOverBFAndCG, IsPickedFromTheListOfEveryRoute) {
    window::RaiseTaskLink(system(), std::string(kAtoH) + "&panel=show");
    ASSERT_NE(list(), nullptr);
    ASSERT_FALSE(list()->isHidden());
    int overBFAndCG = -1;
    for (int i = 0; i < list()->count(); ++i)
        if (list()->itemText(i).toStdString().ends_with(" BF,CG")) overBFAndCG = i;
    ASSERT_GE(overBFAndCG, 3) << "the three shortest are on the buttons";
    list()->setFocus();
    list()->setCurrentIndex(overBFAndCG - 1);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->currentIndex(), overBFAndCG);
    expectCrossingsAt({3, 1.5, 1}, {-3, 1.5, -1});
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(option(i)->isChecked()) << i;
    const std::string line = "道" + std::to_string(overBFAndCG + 1) + " 辺BF,CG 4√10 ≈ 12.65";
    EXPECT_NE(panelWords().find(line), std::string::npos) << panelWords();

    const std::string link = tasklink::WriteTaskLink(window::CurrentTask(system()));
    EXPECT_NE(link.find("&choice=" + std::to_string(overBFAndCG + 1)), std::string::npos) << link;
    click(button("Command3"));
    window::RaiseTaskLink(system(), link);
    EXPECT_EQ(form().lastNotice(), "");
    EXPECT_EQ(list()->currentIndex(), overBFAndCG);
    expectCrossingsAt({3, 1.5, 1}, {-3, 1.5, -1});

    // A button's route shows picked in the list too.
    clickOption(1);
    EXPECT_EQ(list()->currentIndex(), 1);
}

// Named by the task, the route is the whole choice: the buttons and the list
// go, the title names it, and the string starts at the edges' middles until
// the answer shows, then runs taut. Points the pupil moves end the task.
TEST_F(RouteOverBFAndCG, NamedByTheTaskIsTheRouteItAsksFor) {
    window::RaiseTaskLink(system(), std::string(kAtoH) + "&route=BF,CG&panel=after");
    EXPECT_EQ(form().lastNotice(), "");
    EXPECT_EQ(labelText("w"),
              "直方体の2点P,Qを辺BF,CGを通るひもで結び,ひもの長さをできるだけ短くしたい");
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(option(i)->isHidden()) << i;
    EXPECT_TRUE(list()->isHidden());
    expectCrossingsAt({3, 1.5, 0}, {-3, 1.5, 0});
    const std::optional<exercise::ShortestCheck> check =
        window::ShownExercise(scene()).shortestCheck(system());
    ASSERT_TRUE(check.has_value());
    EXPECT_NEAR(check->length, std::sqrt(160.0), 1e-9);
    EXPECT_EQ(tasklink::WriteTaskLink(window::CurrentTask(system())).find("&route=BF,CG"),
              std::string(kAtoH).size())
        << tasklink::WriteTaskLink(window::CurrentTask(system()));

    typeInto("predictionBox", "12");
    click(button("checkButton"));
    EXPECT_NE(panelWords().find("いまの長さ 12.65"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("辺BF,CGを通るとき"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find("最短 4√10 ≈ 12.65"), std::string::npos) << panelWords();

    // Q dragged from H a little along HG: the pupil's own two points.
    window::RaiseTaskLink(system(), std::string(kAtoH) + "&route=BF,CG&panel=show");
    EXPECT_NE(panelWords().find("いまの長さ 12.65"), std::string::npos) << panelWords();
    const toolkit::UserPoint q = marker("Q");
    const toolkit::UserPoint along = ProjectedByHand(50, 16, OnBox(-3, 0, -2));
    press(q.x, q.y);
    moveTo(along.x, along.y);
    release(along.x, along.y);
    EXPECT_EQ(labelText("w"), "直方体の表面の2点P,Qをひもで結び,ひもの長さをできるだけ短くしたい");
    EXPECT_FALSE(option(0)->isHidden());
    EXPECT_EQ(window::CurrentTask(system()).route, "");
}

// A route the two points have none of is left out, and said.
TEST_F(RouteOverBFAndCG, ARouteTheTwoPointsHaveNoneOfIsLeftOutAndSaid) {
    window::RaiseTaskLink(system(), std::string(kAtoH) + "&route=AB,CD&panel=show");
    EXPECT_NE(form().lastNotice().find("道（この2点を結ぶ道に、辺AB,CDを通るものはありません）"),
              std::string::npos)
        << form().lastNotice();
    EXPECT_FALSE(option(0)->isHidden());
    window::RaiseTaskLink(system(), "ex=cone&route=BF,CG");
    EXPECT_NE(form().lastNotice().find("道（この問題には道を選ぶ2点がありません）"),
              std::string::npos)
        << form().lastNotice();
}

// The route over BC with its crossing moved along BC by the pupil: the
// string bends there, its length the two straight pieces from A and to G.
TEST_F(TwoPointsWindow, ACrossingDraggedAndKeyedAlongItsEdgeSetsTheLength) {
    for (int choice = 0; choice <= 1; ++choice) {
        clickOption(choice);
        click(widget("panelCheckBox"));
        const bool overBC =
            panelWords().find("道" + std::to_string(choice + 1) + " 辺BC") != std::string::npos;
        if (overBC) break;
        click(widget("panelCheckBox"));
    }
    // B (2.5, 2, 1.5) to C (-2.5, 2, 1.5); the crossing a quarter of the way.
    const auto onBC = [](double t) { return Vec3{2.5 - 5 * t, 2, 1.5}; };
    const auto lengthThrough = [](Vec3 x) {
        return std::hypot(x.x - 2.5, x.y + 2, x.z - 1.5) +
               std::hypot(x.x + 2.5, x.y - 2, x.z + 1.5);
    };
    const std::vector<CanvasOp> red = [&] {
        std::vector<CanvasOp> found;
        for (const CanvasOp& d : dots())
            if (d.colour == Rgb{255, 0, 0}) found.push_back(d);
        return found;
    }();
    ASSERT_EQ(red.size(), 1u);
    const toolkit::UserPoint to = ProjectedByHand(50, 16, OnBox(onBC(0.25).x, 2, 1.5));
    press(red[0].x1, red[0].y1);
    for (int k = 1; k <= 4; ++k)
        moveTo(red[0].x1 + (to.x - red[0].x1) * k / 4, red[0].y1 + (to.y - red[0].y1) * k / 4);
    release(to.x, to.y);
    EXPECT_NE(panelWords().find("いまの長さ " + TwoPlaces(lengthThrough(onBC(0.25)))),
              std::string::npos)
        << panelWords();
    EXPECT_TRUE(option(0)->isChecked() || option(1)->isChecked()) << "the route stays chosen";

    // End: the crossing at C, the string over the corner.
    canvasWidget()->setFocus();
    QTest::keyClick(canvasWidget(), Qt::Key_End);
    const bool atC =
        panelWords().find("いまの長さ " + TwoPlaces(lengthThrough(onBC(1)))) != std::string::npos;
    const bool atB =
        panelWords().find("いまの長さ " + TwoPlaces(lengthThrough(onBC(0)))) != std::string::npos;
    EXPECT_TRUE(atC || atB) << panelWords();
}

// 正四面体 with edge 4: on the net, looked at straight, the rhombus ABCD′
// with the shortest string its diagonal BD′, √3 × 4, halved in the scene.
TEST_F(ExerciseWindow, TheTetrahedronsNetIsARhombusWithTheStringItsDiagonal) {
    chooseFromMenu("mnuSolid(6)");
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("4√3 ≈ 6.93"), std::string::npos) << panelWords();
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "0");
    EXPECT_EQ(boxText("Text2"), "0");
    const toolkit::UserPoint a = marker("A"), b = marker("B"), c = marker("C"), d = marker("D′");
    for (const auto& [from, to] :
         {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}, std::pair{a, c}})
        EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 2, 1e-4);
    EXPECT_NEAR(std::hypot(d.x - b.x, d.y - b.y), 2 * std::sqrt(3.0), 1e-4);
    // P dragged to the middle of AC: the string runs straight from B to D′.
    const toolkit::UserPoint p = marker("P"), middle{(a.x + c.x) / 2, (a.y + c.y) / 2};
    press(p.x, p.y);
    moveTo((p.x + middle.x) / 2, (p.y + middle.y) / 2);
    moveTo(middle.x, middle.y);
    release(middle.x, middle.y);
    expectMarkerAt("P", middle);
    EXPECT_NE(panelWords().find("いまの長さ 6.93"), std::string::npos) << panelWords();
    // To the midpoint M of CD instead: √7 × 4 / 2.
    clickOption(1);
    EXPECT_NE(panelWords().find("2√7 ≈ 5.29"), std::string::npos) << panelWords();
}

// 直方体の帯 on the box 3 × 4 × 5, from E once round to A: on the net, seen
// straight, the strip 2(4 + 5) long with A again at its far end, and the
// shortest its diagonal √(18² + 3²) = 3√37.
TEST_F(ExerciseWindow, TheBandsNetIsAStripWithTheStartDrawnTwice) {
    chooseFromMenu("mnuSolid(4)");
    click(widget("panelCheckBox"));
    EXPECT_NE(panelWords().find("3√37 ≈ 18.25"), std::string::npos) << panelWords();
    expectMarkerAt("S", ProjectedByHand(50, 16, OnBox(2.5, -2, -1.5)));
    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "0");
    EXPECT_EQ(boxText("Text2"), "0");
    expectMarkerAt("T", ProjectedByHand(0, 0, OnBox(2.5, -2 + 18, 1.5)));
    // k = 0: a closed band round the middle, as long as the way round.
    clickOption(0);
    EXPECT_NE(panelWords().find("最短 18"), std::string::npos) << panelWords();
    expectMarkerAt("S", ProjectedByHand(0, 0, OnBox(2.5, -2, 0)));
    expectMarkerAt("T", ProjectedByHand(0, 0, OnBox(2.5, 16, 0)));
}

// 三角柱 with the base 3, 4, 5 and AD = 4, its base's middle on the axis:
// A at (4/3, -2) from it, B at (4/3, 1); on the net, seen straight, the three
// sides 12 long with A again at the far end, the shortest √(12² + 4²) = 4√10.
TEST_F(ExerciseWindow, ThePrismsFourBoxesItsTriangleAndItsNet) {
    const QPoint boxAt = box("Text3(1)")->pos(), labelAt = label("Label6(1)")->pos();
    chooseFromMenu("mnuSolid(5)");
    click(widget("panelCheckBox"));
    EXPECT_FALSE(box("Text3(3)")->isHidden());
    EXPECT_EQ(labelText("Label6(3)"), "AD=");
    EXPECT_NE(panelWords().find("4√10 ≈ 12.65"), std::string::npos) << panelWords();
    expectMarkerAt("A", ProjectedByHand(50, 16, OnBox(4.0 / 3, -2, -2)));
    expectMarkerAt("E", ProjectedByHand(50, 16, OnBox(4.0 / 3, 1, 2)));

    // AD 4.5: the diagonal √(12² + 4.5²) = √(576 + 81)/2 = √657/2 = 3√73/2.
    click(button("fourthUpButton"));
    EXPECT_EQ(boxText("Text3(3)"), "4.5");
    EXPECT_NE(panelWords().find("2分の3√73"), std::string::npos) << panelWords();

    // 3, 4, 7 makes no triangle: CA stays at 5 and the pupil is told.
    typeInto("Text3(2)", "6.5");
    click(button("Command7"));
    EXPECT_EQ(boxText("Text3(2)"), "5");
    EXPECT_EQ(labelText("Label5(2)"),
              "三角形ができません。各辺はほかの2辺の和より短くしてください。");

    click(button("Command9"));
    EXPECT_EQ(boxText("Text1"), "0");
    expectMarkerAt("A′", ProjectedByHand(0, 0, OnBox(4.0 / 3, -2 + 12, -2.25)));
    expectMarkerAt("D′", ProjectedByHand(0, 0, OnBox(4.0 / 3, -2 + 12, 2.25)));

    // Back to the cylinder, three boxes where the box has them.
    chooseFromMenu("mnuSolid(1)");
    EXPECT_TRUE(box("Text3(3)")->isHidden());
    EXPECT_EQ(box("Text3(1)")->pos(), boxAt);
    EXPECT_EQ(label("Label6(1)")->pos(), labelAt);
}

// The closed prism 3, 4, 5 with AD = 4 seen from θ 50 and φ 16, a little
// above: the side CA faces away, (-3, -4)/5 · (cos 50°, sin 50°) < 0, so its
// bottom rim from C to A is hidden and dotted; the other rims, and CA's at the
// top, which the top face shows, are solid.
TEST_F(ExerciseWindow, TheClosedPrismSeenFromAboveDotsTheBottomRimsHiddenEdge) {
    chooseFromMenu("mnuSolid(5)");
    const Vec3 below[] = {OnBox(4.0 / 3, -2, -2), OnBox(4.0 / 3, 1, -2), OnBox(-8.0 / 3, 1, -2)};
    const auto drawnBetween = [&](Vec3 a, Vec3 b) {
        const toolkit::UserPoint p = ProjectedByHand(50, 16, a), q = ProjectedByHand(50, 16, b);
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines()) {
            const bool forth = Near(line.x1, p.x, 1e-4) && Near(line.y1, p.y, 1e-4) &&
                               Near(line.x2, q.x, 1e-4) && Near(line.y2, q.y, 1e-4);
            const bool back = Near(line.x1, q.x, 1e-4) && Near(line.y1, q.y, 1e-4) &&
                              Near(line.x2, p.x, 1e-4) && Near(line.y2, p.y, 1e-4);
            if (line.colour == Rgb{0, 0, 0} && (forth || back)) found.push_back(line);
        }
        return found;
    };
    const auto above = [](Vec3 v) { return Vec3{v.x, v.y, -v.z}; };
    for (int side = 0; side <= 2; ++side) {
        SCOPED_TRACE(side);
        const Vec3 from = below[side], to = below[(side + 1) % 3];
        const std::vector<CanvasOp> bottom = drawnBetween(from, to);
        ASSERT_EQ(bottom.size(), 1u);
        EXPECT_EQ(bottom[0].style, side == 2 ? PenStyle::Dotted : PenStyle::Solid);
        const std::vector<CanvasOp> top = drawnBetween(above(from), above(to));
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0].style, PenStyle::Solid);
    }
}

// Tasks handed out as links: each opens the window at its state, which
// reads back as the same link.
class TaskLinks : public ExerciseWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(TaskLinks, OpenAtTheirStateAndReadBackAsThemselves) {
    const std::string link = GetParam();
    window::RaiseTaskLink(system(), "https://school.example/surface-path.html#" + link);
    EXPECT_EQ(tasklink::WriteTaskLink(window::CurrentTask(system())), link);
    EXPECT_EQ(form().lastNotice(), "");
    // The menu ticks the exercise the link opened.
    auto* main = dynamic_cast<toolkit::qt::QtMainWindow*>(&topWindow());
    ASSERT_NE(main, nullptr);
    for (const window::MenuItem& item : window::SolidMenu().items)
        EXPECT_EQ(main->menuItem(item.name)->isChecked(),
                  link.rfind(std::string("ex=") + item.linkName + "&", 0) == 0)
            << item.name;
}

INSTANTIATE_TEST_SUITE_P(
    States, TaskLinks,
    // Over BC the shortest crosses 3/7 of the way from C: AE ÷ (AE + EF).
    ::testing::Values(
        "ex=box&dims=3,4,5&choice=2&view=50,16&unfold=45&panel=show&p=0.42857142857142855",
        "ex=box&dims=2.5,6,1&view=120,30&unfold=0&panel=hide",
        "ex=cylinder&dims=1,4,2&choice=1&view=60,20&unfold=30&panel=show&p=0.25",
        "ex=cylinder&dims=12,5,3&choice=2&view=60,20&unfold=30&panel=show&p=0.25",
        "ex=cone&dims=1.5,4.5&choice=2&view=0,90&unfold=90&panel=hide&p=0.5",
        "ex=twopoints&dims=3,4,5&from=2.5,-2,1.5&to=-2.5,2,-1.5&choice=3&view=50,16&"
        "unfold=20&panel=show",
        "ex=twopoints&dims=3,4,5&from=0,0,1.5&to=-2.5,0.5,-1.5&choice=1&view=50,16&"
        "unfold=0&panel=hide",
        "ex=band&dims=3,4,5&choice=1&view=50,16&unfold=0&panel=hide&p=0.5",
        "ex=prism&dims=3,4,5,4.5&view=30,10&unfold=60&panel=show&p=0.75",
        "ex=tetrahedron&dims=2.5&choice=2&view=50,16&unfold=0&panel=hide&p=0.5",
        "ex=pyramid&dims=2.5,3&choice=2&view=150,10&unfold=45&panel=show&p=0.25"));

// 入試の定番: each classic opens its task to predict first, the answer
// hidden until the check, and its shortest is the examination's, worked
// out by hand. The cone of r 1, ℓ 4 to the midpoint M of OA: the sector of
// 90°, √(4² + 2²) = 2√5. The box of AE 4, AB 3 and BC 6 from A over BF and
// CG to H: its three side faces unfold into a strip 3 + 6 + 3 = 12 long and
// 4 high, √(144 + 16) = √160. The spider and the fly: over the ceiling, a side
// wall and the floor, which unfold into a right triangle of legs 32 and 24,
// √(1024 + 576) = 40. The cylinder of r 1, h 4 wound twice: the net 2 × 2π
// wide, √((4π)² + 4²) = 4√(π² + 1). The square pyramid of base 2 and OA 4
// round its sides: on the fan, cos ∠BOC = 1 − 4/32 = 7/8 and sin ∠BOC =
// √15/8, so AA′ = 2 × 4 × 2 × √15/8 × 7/8 = 7√15/4.
TEST_F(ExerciseWindow, TheClassicsOpenTheirTasksToPredictFirst) {
    const double pi = 3.14159265358979323846;
    const struct {
        const char* item;
        const char* exercise;
        const char* title;
        double shortest;
    } cases[] = {
        {"mnuClassic(0)", "cone", "OAの中点M", 2 * std::sqrt(5.0)},
        {"mnuClassic(1)", "twopoints", "辺BF,CGを通る", std::sqrt(160.0)},
        {"mnuClassic(2)", "twopoints", "直方体", 40},
        {"mnuClassic(3)", "cylinder", "円柱", 4 * std::sqrt(pi * pi + 1)},
        {"mnuClassic(4)", "pyramid", "正四角錐", 7 * std::sqrt(15.0) / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        chooseFromMenu(c.item);
        EXPECT_EQ(window::CurrentTask(system()).exercise, c.exercise);
        EXPECT_NE(label("w")->text().toStdString().find(c.title), std::string::npos)
            << label("w")->text().toStdString();
        EXPECT_TRUE(scene().predictFirst);
        EXPECT_TRUE(scene::AnswerHidden(scene()));
        const std::optional<exercise::ShortestCheck> check =
            window::ShownExercise(scene()).shortestCheck(system());
        ASSERT_TRUE(check.has_value());
        EXPECT_NEAR(check->length, c.shortest, 1e-9);
        EXPECT_EQ(form().lastNotice(), "");
    }
}

// The spider and the fly, handed out as a task: the room 30 × 12 × 12.
TEST_F(ExerciseWindow, TheSpiderAndTheFlyAsALink) {
    window::RaiseTaskLink(system(),
                          "ex=twopoints&dims=12,12,30&from=15,0,5&to=-15,0,-5&panel=show");
    EXPECT_EQ(form().lastNotice(), "");
    EXPECT_NE(panelWords().find("道1 辺"), std::string::npos) << panelWords();
    EXPECT_NE(panelWords().find(" 40 ★"), std::string::npos) << panelWords();
    // A point off the surface is left out, and said.
    window::RaiseTaskLink(system(), "ex=twopoints&dims=12,12,30&from=0,0,0");
    EXPECT_NE(form().lastNotice().find("2点の位置"), std::string::npos) << form().lastNotice();
}

TEST_F(ExerciseWindow, ABadLinkOpensTheNearestSoundStateAndSaysWhatItLeftOut) {
    window::RaiseTaskLink(system(), "ex=cone&dims=3,1&view=50,200&choice=3&zoom=9&panel=show");
    const tasklink::TaskState now = window::CurrentTask(system());
    EXPECT_EQ(now.exercise, "cone");
    EXPECT_EQ(now.dimensions, (std::vector<double>{1, 3}));  // r under ℓ: the start kept
    EXPECT_EQ(*now.theta, 50);
    EXPECT_TRUE(now.panel);
    const std::string notice = form().lastNotice();
    for (const char* part : {"寸法", "選ぶもの", "視点", "「zoom=9」"})
        EXPECT_NE(notice.find(part), std::string::npos) << part << " in " << notice;
}

// What zbarimg reads in the share sheet's QR code.
std::string DecodedShareCode(QDialog* dialog) {
    EXPECT_EQ(std::system("command -v zbarimg > /dev/null"), 0) << "install zbar-tools";
    const QString png = QDir::temp().filePath("surface-path-share-test.png");
    EXPECT_TRUE(dialog->findChild<QLabel*>("shareCode")->pixmap().save(png));
    const std::string command = "zbarimg --raw -q " + png.toStdString();
    FILE* read = popen(command.c_str(), "r");
    if (read == nullptr) return "";
    char decoded[1024] = {};
    const std::size_t got = std::fread(decoded, 1, sizeof decoded - 1, read);
    pclose(read);
    QFile::remove(png);
    return std::string(decoded, got);
}

// 共有: the class's site with the task after "#", in words and as a QR code
// that zbarimg reads back as the same address; without a site, the task's
// text and what the code needs, and no code.
TEST_F(ExerciseWindow, ShareGivesTheSitesAddressWithTheTaskAndItsQrCode) {
    const std::string task = "ex=cone&dims=1,4&choice=2&view=0,90&unfold=90&panel=show&p=0.5";
    window::RaiseTaskLink(system(), task);
    click(button("shareButton"));
    auto* dialog = topWindow().findChild<QDialog*>("share");
    ASSERT_NE(dialog, nullptr);
    auto* site = dialog->findChild<QLineEdit*>("shareSite");
    auto* link = dialog->findChild<QLineEdit*>("shareLink");
    auto* problem = dialog->findChild<QLabel*>("shareProblem");
    auto* code = dialog->findChild<QLabel*>("shareCode");
    EXPECT_EQ(site->text(), "");
    EXPECT_EQ(link->text().toStdString(), task);
    EXPECT_TRUE(code->isHidden());
    EXPECT_FALSE(problem->isHidden());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("サイトのアドレス"))) << problem->text().toStdString();

    QTest::keyClicks(site, QStringLiteral("ftp://school.example/"));
    EXPECT_TRUE(code->isHidden());
    EXPECT_TRUE(problem->text().contains(QStringLiteral("https://"))) << problem->text().toStdString();

    site->clear();
    QTest::keyClicks(site, QStringLiteral("https://school.example/math"));
    const std::string address = "https://school.example/math/#" + task;
    EXPECT_EQ(link->text().toStdString(), address);
    EXPECT_TRUE(problem->isHidden());
    ASSERT_FALSE(code->isHidden());
    EXPECT_EQ(DecodedShareCode(dialog), address + "\n");

    // Escape closes the sheet; the site is kept for the next time.
    QTest::keyClick(site, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(topWindow().findChild<QDialog*>("share"), nullptr);
    EXPECT_EQ(form().SiteAddress().address, "https://school.example/math/");
    click(button("shareButton"));
    dialog = topWindow().findChild<QDialog*>("share");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("shareLink")->text().toStdString(), address);
    dialog->close();
    form().RememberSiteAddress("");
}

// The site given on the command line comes before the one remembered.
TEST_F(ExerciseWindow, ASiteGivenToTheProgramIsTheSheetsSite) {
    form().RememberSiteAddress("https://old.example/");
    form().giveSiteAddress("https://school.example/math/");
    click(button("shareButton"));
    auto* dialog = topWindow().findChild<QDialog*>("share");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("shareSite")->text(), "https://school.example/math/");
    EXPECT_EQ(DecodedShareCode(dialog),
              "https://school.example/math/#" + tasklink::WriteTaskLink(window::CurrentTask(system())) +
                  "\n");
    dialog->close();
    form().RememberSiteAddress("");
}

// States a pupil reaches through the controls, each written as a link that
// opens the same state again: ▲ past 50, a length typed to many places, the
// bend point moved by the keys, a crossing of 直方体の2点 moved by the keys.
TEST_F(ExerciseWindow, EveryStateTheControlsReachReopensFromItsLink) {
    struct Reached {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Reached> states = {
        {"▲ past 50", [&] {
             typeInto("Text3(0)", "50");
             click(button("Command2"));
         }},
        {"a length typed to many places", [&] {
             typeInto("Text3(1)", "3.14159265");
             click(button("Command1"));
         }},
        {"the bend point keyed", [&] {
             clickOption(1);
             canvasWidget()->setFocus();
             QTest::keyClick(canvasWidget(), Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(canvasWidget(), Qt::Key_Right, Qt::ShiftModifier);
         }},
        {"a crossing of 直方体の2点 keyed", [&] {
             chooseFromMenu("mnuSolid(3)");
             canvasWidget()->setFocus();
             QTest::keyClick(canvasWidget(), Qt::Key_Left);
             QTest::keyClick(canvasWidget(), Qt::Key_Left, Qt::ShiftModifier);
         }},
    };
    for (const Reached& state : states) {
        SCOPED_TRACE(state.name);
        chooseFromMenu("mnuSolid(0)");
        state.reach();
        auto* check = static_cast<QAbstractButton*>(widget("panelCheckBox"));
        if (!check->isChecked()) click(check);
        const std::string link = tasklink::WriteTaskLink(window::CurrentTask(system()));
        const std::vector<CanvasOp> picture = canvas().record();
        const std::string panel = panelWords();
        chooseFromMenu("mnuSolid(2)");
        window::RaiseTaskLink(system(), link);
        EXPECT_EQ(form().lastNotice(), "") << link;
        EXPECT_EQ(tasklink::WriteTaskLink(window::CurrentTask(system())), link);
        EXPECT_EQ(panelWords(), panel) << link;
        const std::vector<CanvasOp> reopened = canvas().record();
        ASSERT_EQ(reopened.size(), picture.size()) << link;
        for (std::size_t i = 0; i < picture.size(); ++i) {
            EXPECT_TRUE(Near(reopened[i].x1, picture[i].x1, 1e-6) && Near(reopened[i].y1, picture[i].y1, 1e-6) &&
                        Near(reopened[i].x2, picture[i].x2, 1e-6) && Near(reopened[i].y2, picture[i].y2, 1e-6))
                << link << " op " << i;
        }
    }
}

}  // namespace

namespace {

using namespace testing_support;

class FrameTest : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    // How much of the canvas the solid's edges take, in its pixels: the
    // larger of their extent across over the canvas's width and down over
    // its height.
    double filled() {
        double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
        for (const CanvasOp& line : lines()) {
            if (line.colour != Rgb{0, 0, 0}) continue;
            for (const auto& [x, y] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
                const toolkit::DevicePoint p = canvas().toDevice(x, y);
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        }
        const toolkit::DeviceRect area = canvas().area();
        return std::max((right - left) / area.width, (bottom - top) / area.height);
    }
};

// A solid small beside its net, or small at all, is drawn large when
// closed, and its net large once open; the frame moves between the two as
// the side opens.
TEST_F(FrameTest, TheClosedSolidAndItsNetEachFillTheCanvasWhenShown) {
    const char* tasks[] = {"ex=cylinder&dims=50,50,4&view=50,16",
                           "ex=cylinder&dims=0.5,0.5,1&view=50,16",
                           "ex=cone&dims=0.5,1&view=50,16",
                           "ex=prism&dims=0.5,0.5,0.5,0.5&view=50,16",
                           "ex=tetrahedron&dims=0.5&choice=1&view=50,16",
                           "ex=pyramid&dims=0.5,1&choice=1&view=50,16"};
    for (const char* task : tasks) {
        SCOPED_TRACE(task);
        window::RaiseTaskLink(system(), task);
        const double closed = filled();
        EXPECT_GT(closed, 0.55);
        EXPECT_LE(closed, 1.0);
        // The canvas's width in user units at 0°, 30°, 60° and 90°: one way
        // all along, from the closed solid's frame to the net's.
        std::vector<double> widths = {std::fabs(canvas().scaleWidth())};
        for (const int unfold : {30, 60, 90}) {
            setBar("HScroll5", unfold);
            widths.push_back(std::fabs(canvas().scaleWidth()));
        }
        // The net as the glide shows it, looked at straight.
        click(button("Command9"));
        EXPECT_GT(filled(), 0.55) << "the net at 90°";
        EXPECT_LE(filled(), 1.0);
        const bool growing = widths[1] >= widths[0] && widths[2] >= widths[1] && widths[3] >= widths[2];
        const bool shrinking = widths[1] <= widths[0] && widths[2] <= widths[1] && widths[3] <= widths[2];
        EXPECT_TRUE(growing || shrinking) << widths[0] << " " << widths[1] << " " << widths[2] << " " << widths[3];
    }
}

}  // namespace

namespace {

using namespace testing_support;

class DimensionBoxes : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// The prism's four labels stand whole beside their boxes, "=" included, in
// either face; back on the box, its boxes have their own width again.
TEST_F(DimensionBoxes, EveryLabelStandsWholeBesideItsBox) {
    const int opening = box("Text3(0)")->width();
    for (const char* task : {"ex=prism", "ex=prism&ud=on"}) {
        SCOPED_TRACE(task);
        window::RaiseTaskLink(system(), task);
        for (int i = 0; i <= 3; ++i) {
            const QString index = QStringLiteral("(%1)").arg(i);
            QLabel* caption = label((QStringLiteral("Label6") + index).toUtf8().constData());
            QLineEdit* text = box((QStringLiteral("Text3") + index).toUtf8().constData());
            EXPECT_TRUE(caption->text().endsWith(QStringLiteral("="))) << caption->text().toStdString();
            // As wide as its words: its right edge is where the "=" ends.
            EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
            EXPECT_LE(caption->geometry().right(), text->geometry().left()) << i;
        }
    }
    chooseFromMenu("mnuSolid(0)");
    EXPECT_EQ(box("Text3(0)")->width(), opening);
}

}  // namespace

namespace {

using namespace testing_support;

class OptionCaptions : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// Every option button's caption fits its button, in either face.
TEST_F(OptionCaptions, FitTheirButtonsInEitherFace) {
    for (const char* task :
         {"ex=box", "ex=band", "ex=tetrahedron", "ex=twopoints", "ex=pyramid", "ex=box&ud=on",
          "ex=band&ud=on", "ex=tetrahedron&ud=on", "ex=twopoints&ud=on", "ex=pyramid&ud=on"}) {
        SCOPED_TRACE(task);
        window::RaiseTaskLink(system(), task);
        for (int i = 0; i <= 2; ++i) {
            QRadioButton* button = option(i);
            if (button->isHidden()) continue;
            // The round box, the gap after it and the words.
            const QStyle* style = button->style();
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) +
                               button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_LE(needed, button->width()) << button->text().toStdString();
        }
    }
}

}  // namespace

namespace {

using namespace testing_support;

class FaceChange : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// A box's text fitted in one face fits again in the wider UD face: θ at 180
// shows whole.
TEST_F(FaceChange, TextBoxesFitTheirTextAgain) {
    window::RaiseTaskLink(system(), "ex=cone&view=180,0&ud=on");
    for (const char* name : {"Text1", "Text2", "Text3(0)", "Text3(1)"}) {
        QLineEdit* edit = box(name);
        EXPECT_EQ(edit->font().family(), QStringLiteral("BIZ UDPゴシック")) << name;
        // The room inside the frame, less the two pixels QLineEdit keeps each side.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->contentsRect().width() - 4)
            << name << " " << edit->text().toStdString() << " at " << edit->font().pointSizeF();
    }
}

}  // namespace

namespace {

using namespace testing_support;

class PanelSizes : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// At the opening size a line too long for the panel is broken in two rather
// than set under 9 pixels, and readings stand half as high as their words.
TEST_F(PanelSizes, ALongLineIsBrokenRatherThanSetUnderNinePixels) {
    const char* tasks[] = {"ex=cone&dims=2,4&panel=show",
                           "ex=cone&dims=1.5,4&panel=show",
                           "ex=cone&dims=1,2.5&panel=show",
                           "ex=cylinder&dims=1,4,4&panel=show",
                           "ex=tetrahedron&choice=2&panel=show",
                           "ex=band&choice=2&panel=show",
                           "ex=box&panel=show",
                           "ex=box&choice=1&panel=show",
                           "ex=twopoints&panel=show",
                           "ex=pyramid&choice=2&panel=show",
                           "ex=pyramid&dims=2,1.5&panel=show"};
    const auto& panel = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel);
    for (const char* task : tasks) {
        SCOPED_TRACE(task);
        window::RaiseTaskLink(system(), task);
        double words = 0, smallest = 1e9;
        for (const CanvasOp& op : panel.record()) {
            if (op.kind != CanvasOp::Kind::Text) continue;
            words = std::max(words, op.fontSize);
            smallest = std::min(smallest, op.fontSize);
        }
        ASSERT_GT(words, 0) << "the panel has words";
        EXPECT_GE(words * 96 / 72, 9) << widget("lengthPanel")->accessibleDescription().toStdString();
        EXPECT_GE(smallest, 0.5 * words - 1e-9);
    }
}

// With ふりがな on or off, every task's panel at the opening size: its lines
// at 9 pixels or more, each reading at least half its word's size and whole
// inside the panel, in a band that no words of the line above reach into.
TEST_F(PanelSizes, EveryLineAndItsReadingsStandWholeAtNinePixelsOrMore) {
    const char* tasks[] = {"ex=box&panel=show",
                           "ex=box&choice=1&panel=show",
                           "ex=twopoints&panel=show",
                           "ex=twopoints&dims=2,2,2&panel=show",
                           "ex=cone&dims=2,4&panel=show",
                           "ex=cylinder&dims=1,4,4&panel=show",
                           "ex=tetrahedron&choice=2&panel=show",
                           "ex=band&choice=2&panel=show",
                           "ex=prism&panel=show",
                           "ex=pyramid&choice=2&panel=show",
                           "ex=pyramid&dims=2,1.5&panel=show"};
    const std::regex kanji("[\\xE4-\\xE9][\\x80-\\xBF][\\x80-\\xBF]");
    const std::regex kana("(\\xE3[\\x81-\\x83][\\x80-\\xBF])+");
    const auto& panel = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel);
    const auto em = [](const CanvasOp& op) { return op.fontSize * 96 / 72; };
    for (const char* ruby : {"&ruby=off", "&ruby=on"}) {
        for (const char* task : tasks) {
            const std::string link = std::string(task) + ruby;
            SCOPED_TRACE(link);
            window::RaiseTaskLink(system(), link);
            const toolkit::DeviceRect room = panel.area();
            std::vector<CanvasOp> words, readings;
            const std::vector<CanvasOp>& drawn = panel.record();
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (drawn[i].kind != CanvasOp::Kind::Text) continue;
                const bool reading = i > 0 && drawn[i - 1].kind == CanvasOp::Kind::Text &&
                                     std::regex_search(drawn[i - 1].text, kanji) &&
                                     std::regex_match(drawn[i].text, kana);
                if (!reading) {
                    words.push_back(drawn[i]);
                    continue;
                }
                readings.push_back(drawn[i]);
                EXPECT_GE(drawn[i].fontSize, 0.5 * drawn[i - 1].fontSize - 1e-9) << drawn[i].text;
            }
            ASSERT_FALSE(words.empty()) << "the panel has words";
            EXPECT_EQ(!readings.empty(), std::string(ruby) == "&ruby=on");
            double largest = 0;
            for (const CanvasOp& w : words) largest = std::max(largest, em(w));
            EXPECT_GE(largest, 9) << widget("lengthPanel")->accessibleDescription().toStdString();
            // Each text's box: its width across, an em down from its top.
            const auto apart = [&](const CanvasOp& a, const CanvasOp& b) {
                const auto wide = [&](const CanvasOp& op) {
                    return panel.textWidth(op.text, panel.faceOf(op.fontName), op.fontSize);
                };
                return a.x1 + wide(a) <= b.x1 || b.x1 + wide(b) <= a.x1 ||
                       a.y1 + em(a) <= b.y1 + 1e-6 || b.y1 + em(b) <= a.y1 + 1e-6;
            };
            for (const CanvasOp& r : readings) {
                EXPECT_GE(r.y1, 0) << r.text;
                EXPECT_LE(r.y1 + em(r), room.height) << r.text;
                for (const CanvasOp& w : words) EXPECT_TRUE(apart(r, w)) << w.text << " / " << r.text;
            }
            for (const CanvasOp& w : words) EXPECT_LE(w.y1 + em(w), room.height) << w.text;
        }
    }
}

}  // namespace

namespace {

using namespace testing_support;

class GraphEnds : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// The graph's end words, and their readings, stand whole inside its canvas.
TEST_F(GraphEnds, StandWholeInsideTheGraph) {
    const auto& graph = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthGraph);
    for (const char* task : {"ex=cone&panel=show", "ex=cone&panel=show&ruby=on", "ex=cylinder&panel=show&ruby=on",
                             "ex=box&choice=1&panel=show&ud=on"}) {
        SCOPED_TRACE(task);
        window::RaiseTaskLink(system(), task);
        const toolkit::DeviceRect room = graph.area();
        int words = 0;
        for (const CanvasOp& op : graph.record()) {
            if (op.kind != CanvasOp::Kind::Text) continue;
            ++words;
            const toolkit::DevicePoint at = graph.toDevice(op.x1, op.y1);
            const double width = graph.textWidth(op.text, graph.faceOf(op.fontName), op.fontSize);
            EXPECT_GE(at.x, room.x - 0.5) << op.text;
            EXPECT_LE(at.x + width, room.x + room.width + 0.5) << op.text;
        }
        EXPECT_GE(words, 2) << "both ends are lettered";
    }
}

}  // namespace
