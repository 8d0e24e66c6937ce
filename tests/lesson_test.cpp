// The menu 「授業」 in the real window: predicting before the lengths open,
// the check worked out on the net, the box's map of which route wins, the
// readings over the kanji, the UD face and the card, against values worked
// out by hand.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "exercise/Readings.h"
#include "program/Events.h"
#include "program/TaskLinks.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

constexpr Rgb kLegs{200, 90, 0};

class LessonWindow : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    void lesson(int item) { chooseFromMenu(("mnuLesson(" + std::to_string(item) + ")").c_str()); }
    bool ticked(int item) {
        auto* main = dynamic_cast<toolkit::qt::QtMainWindow*>(&topWindow());
        return main->menuItem(("mnuLesson(" + std::to_string(item) + ")").c_str())->isChecked();
    }

    std::vector<std::string> texts() {
        std::vector<std::string> all;
        for (const CanvasOp& op : letters()) all.push_back(op.text);
        return all;
    }

    // The lines appear on the canvas in this order, others between them.
    void expectInOrder(const std::vector<std::string>& expected) {
        const std::vector<std::string> drawn = texts();
        std::size_t at = 0;
        for (const std::string& line : expected) {
            while (at < drawn.size() && drawn[at] != line) ++at;
            std::string all;
            for (const std::string& text : drawn) all += "\n  " + text;
            EXPECT_LT(at, drawn.size()) << "missing, or out of order: " << line << "\nin:" << all;
            if (at == drawn.size()) return;
        }
    }

    bool drawsText(const std::string& part) {
        for (const std::string& text : texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    // The right triangle's two legs, then its hypotenuse drawn thin.
    std::vector<CanvasOp> legs() {
        std::vector<CanvasOp> found;
        for (const CanvasOp& op : lines())
            if (op.colour == kLegs && op.width == 2) found.push_back(op);
        for (const CanvasOp& op : lines()) {
            if (op.colour != kLegs || op.width != 1) continue;
            found.push_back(op);
            break;
        }
        return found;
    }

    void predict(const QString& length) {
        typeInto("predictionBox", length);
        click(button("checkButton"));
    }
};

double Length(double x, double y) {
    return std::hypot(x, y);
}

TEST_F(LessonWindow, PredictingFirstKeepsTheLengthsHiddenUntilTheCheck) {
    lesson(0);
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(widget("panelCheckBox")->isHidden());
    EXPECT_FALSE(widget("predictionBox")->isHidden());
    EXPECT_FALSE(widget("checkButton")->isHidden());
    clickOption(0);
    EXPECT_TRUE(widget("lengthPanel")->isHidden());
    EXPECT_FALSE(drawsText("√"));

    click(button("checkButton"));
    EXPECT_EQ(form().lastNotice(), "ひもの長さの予想を数で入れてください。例：9.5、√74、3√10");
    predict(QStringLiteral("約9"));
    EXPECT_TRUE(widget("lengthPanel")->isHidden()) << "a length with words is no number";

    // Full-width figures, as a Japanese keyboard types them.
    predict(QStringLiteral("９．５"));
    EXPECT_FALSE(widget("lengthPanel")->isHidden());
    EXPECT_FALSE(widget("panelCheckBox")->isHidden());
    EXPECT_TRUE(widget("checkButton")->isHidden());
    // AE 3, EF 4, FG 5 over BF: (4 + 5)² + 3² = 90 = 9 × 10; BC gives 74,
    // √74 = 8.602, and the prediction is 0.898 off that, the task's answer.
    expectInOrder({"予想 辺BF上・約9.5", "AG² = (4 + 5)² + 3²", "= 9² + 3²", "= 81 + 9", "= 90",
                   "AG = √90 = 3√10 ≈ 9.49", "× いちばん短いのは辺BC上を通る道",
                   "予想した道のひもの長さ ≈ 9.49", "いちばん短いひもの長さ ≈ 8.60", "予想との差 0.90"});

    // Looking straight at the net, the right triangle's legs run 3 up the
    // edge and 9 across, and its hypotenuse joins A on the net to G.
    EXPECT_EQ(bar("HScroll5")->value(), 90);
    const std::vector<CanvasOp> l = legs();
    ASSERT_EQ(l.size(), 3u);
    const double along = Length(l[0].x2 - l[0].x1, l[0].y2 - l[0].y1);
    const double across = Length(l[1].x2 - l[1].x1, l[1].y2 - l[1].y1);
    EXPECT_NEAR(across / along, 3.0, 1e-4);
    EXPECT_NEAR(
        (l[0].x2 - l[0].x1) * (l[1].x2 - l[1].x1) + (l[0].y2 - l[0].y1) * (l[1].y2 - l[1].y1), 0,
        1e-4);
    EXPECT_NEAR(Length(l[2].x2 - l[2].x1, l[2].y2 - l[2].y1), along * std::sqrt(10.0), 1e-4);

    // Dragging the bend point draws the picture anew, the check with it.
    const CanvasOp bend = routeLines().front();
    const int before = clears();
    press(bend.x2, bend.y2);
    moveTo(bend.x2, bend.y2 + 0.3);
    EXPECT_GT(clears(), before);
    expectInOrder({"予想 辺BF上・約9.5", "AG = √90 = 3√10 ≈ 9.49"});
    EXPECT_EQ(legs().size(), 3u);
    release(bend.x2, bend.y2 + 0.3);

    // A new box asks for a new prediction.
    click(button("Command2"));
    EXPECT_TRUE(widget("lengthPanel")->isHidden());
    EXPECT_TRUE(widget("panelCheckBox")->isHidden());
    EXPECT_FALSE(widget("checkButton")->isHidden());
    EXPECT_FALSE(drawsText("AG²"));
    EXPECT_EQ(box("predictionBox")->text(), QString());
}

TEST_F(LessonWindow, EnterInThePredictionChecksIt) {
    lesson(0);
    clickOption(1);
    typeInto("predictionBox", QStringLiteral("8.5"));
    QTest::keyClick(box("predictionBox"), Qt::Key_Return);
    EXPECT_FALSE(widget("lengthPanel")->isHidden());
    expectInOrder({"予想 辺BC上・約8.5", "AG = √74 ≈ 8.60"});
}

TEST_F(LessonWindow, TheBoxNeedsARouteChosenBeforeTheCheck) {
    lesson(0);
    predict(QStringLiteral("8"));
    EXPECT_EQ(form().lastNotice(), "いちばん短いと思う辺を、下のボタンで選んでください。");
    EXPECT_TRUE(widget("lengthPanel")->isHidden());
}

struct Worked {
    const char* menuItem;
    int option;  // the box's edge, or -1
    std::vector<std::string> lines;
    double legRatio;  // first leg over second; 0 where there is no triangle
};

TEST_F(LessonWindow, TheCheckWorksEveryExerciseOutAsByHand) {
    const double sqrt3 = std::sqrt(3.0), pi = std::acos(-1.0);
    const Worked cases[] = {
        // AE 3, EF 4, FG 5 over BC: (4 + 3)² + 5² = 74, the shortest.
        {"mnuSolid(0)",
         1,
         {"予想 辺BC上・約5", "AG² = (4 + 3)² + 5²", "= 7² + 5²", "= 49 + 25", "= 74",
          "AG = √74 ≈ 8.60", "○ 予想した道がいちばん短い", "予想との差 3.60"},
         5.0 / 7},
        // r 1, h 4, once round: the net 2π × 1 × 1 = 2π wide, (2π)² + 4²,
        // 2√(π² + 4).
        {"mnuSolid(1)",
         -1,
         {"長方形の横 = 2π × 1 × 1 = 2π", "AB² = (2π)² + 4²", "= 4π² + 16",
          "AB = √(4π² + 16) = 2√(π² + 4) ≈ 7.45"},
         2 * pi / 4},
        // r 1, ℓ 3: 120°, AH = 3 + 3/2 = 9/2, A′H = 3√3/2; 81/4 + 27/4 = 27.
        {"mnuSolid(2)",
         -1,
         {"中心角 360° × 1/3 = 120°", "OH = 3/2, A′H = 3√3/2", "AA′² = AH² + A′H²", "= 81/4 + 27/4",
          "= 27", "AA′ = √27 = 3√3 ≈ 5.20"},
         4.5 / (1.5 * sqrt3)},
        // A to G on the box 3, 4, 5: on the net 4 + 3 along and 5 across, √74,
        // over BC or over HE alike.
        {"mnuSolid(3)",
         -1,
         {"いちばん短い道 辺BC・辺HEの2本", "PQ² = (4 + 3)² + 5²", "= 7² + 5²", "= 49 + 25", "= 74",
          "PQ = √74 ≈ 8.60", "予想との差 3.60"},
         0},
        // Round the sides, k = AE: 18² + 3² = 333 = 9 × 37.
        {"mnuSolid(4)",
         -1,
         {"ST² = (4 + 5 + 4 + 5)² + 3²", "= 18² + 3²", "= 324 + 9", "= 333",
          "ST = √333 = 3√37 ≈ 18.25"},
         18.0 / 3},
        // 3 + 4 + 5 round, 4 up: 160 = 16 × 10.
        {"mnuSolid(5)",
         -1,
         {"AD′² = (3 + 4 + 5)² + 4²", "= 12² + 4²", "= 144 + 16", "= 160",
          "AD′ = √160 = 4√10 ≈ 12.65"},
         12.0 / 4},
        // The rhombus of side 4: its diagonals halve each other at H, AH = 2,
        // and on the 30°, 60°, 90° triangle ABH BH = 2√3, the diagonal twice
        // that.
        {"mnuSolid(6)",
         -1,
         {"AB = BC = CD′ = D′A = 4 より ABCD′はひし形", "ACとBD′の交点をHとすると",
          "AC ⊥ BD′, AH = HC, BH = HD′（ひし形の対角線）", "AH = 4 ÷ 2 = 2",
          "△ABCは正三角形より ∠BAH = 60°", "∠AHB = 90° の直角三角形ABHで",
          "AH : BH = 1 : √3 より BH = 2√3", "BD′ = 2 × BH = 2 × 2√3 = 4√3 ≈ 6.93",
          "予想との差 1.93"},
         1 / sqrt3},
    };
    lesson(0);
    for (const Worked& c : cases) {
        SCOPED_TRACE(c.menuItem);
        chooseFromMenu(c.menuItem);
        EXPECT_TRUE(widget("lengthPanel")->isHidden());
        if (c.option >= 0) clickOption(c.option);
        predict(QStringLiteral("5"));
        EXPECT_FALSE(widget("lengthPanel")->isHidden());
        expectInOrder(c.lines);
        const std::vector<CanvasOp> l = legs();
        if (c.legRatio == 0) {
            EXPECT_TRUE(l.empty());
            continue;
        }
        ASSERT_EQ(l.size(), 3u);
        const double first = Length(l[0].x2 - l[0].x1, l[0].y2 - l[0].y1);
        const double second = Length(l[1].x2 - l[1].x1, l[1].y2 - l[1].y1);
        EXPECT_NEAR(first / second, c.legRatio, 1e-3);
        EXPECT_NEAR(Length(l[2].x2 - l[2].x1, l[2].y2 - l[2].y1), std::hypot(first, second),
                    1e-3 * first);
    }
}

// The 60° cone's check draws the equilateral triangle OAA′ on the net: its
// three sides of one length on the canvas, and no right angle's square.
TEST_F(LessonWindow, TheSixtyDegreeConesCheckDrawsItsEquilateralTriangle) {
    window::RaiseTaskLink(system(), "ex=cone&dims=0.5,3&panel=after");
    predict(QStringLiteral("3"));
    ASSERT_EQ(bar("HScroll5")->value(), 90);
    const std::vector<CanvasOp> l = legs();
    ASSERT_EQ(l.size(), 3u);
    const double oa = Length(l[0].x2 - l[0].x1, l[0].y2 - l[0].y1);
    EXPECT_NEAR(Length(l[1].x2 - l[1].x1, l[1].y2 - l[1].y1), oa, 1e-3 * oa);
    EXPECT_NEAR(Length(l[2].x2 - l[2].x1, l[2].y2 - l[2].y1), oa, 1e-3 * oa);
    const std::vector<CanvasOp> drawn = lines();
    const auto thin = std::count_if(drawn.begin(), drawn.end(), [](const CanvasOp& op) {
        return op.colour == kLegs && op.width == 1;
    });
    EXPECT_EQ(thin, 1) << "the chord alone, no square at O";
}

// The map's own frame and axis label give its scale; at points along the
// drawn ties two routes are equally short, and inside each hatching its own
// route is the shortest, by the lengths of the net worked out by hand.
struct Routes {
    double bf, bc, cd;
};

Routes SquaresAt(double ae, double ef, double fg) {
    return {(ef + fg) * (ef + fg) + ae * ae, (ef + ae) * (ef + ae) + fg * fg,
            (fg + ae) * (fg + ae) + ef * ef};
}

TEST_F(LessonWindow, TheMapsTiesAndRegionsAreWhereTheRoutesSayAndAClickSetsTheBox) {
    lesson(1);
    EXPECT_TRUE(ticked(1));
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    std::vector<CanvasOp> ties;
    std::map<std::tuple<int, int, int>, std::vector<CanvasOp>> hatches;
    for (const CanvasOp& op : lines()) {
        if (op.colour == Rgb{0, 0, 0} && op.width == 1) {
            x0 = std::min({x0, double(op.x1), double(op.x2)});
            x1 = std::max({x1, double(op.x1), double(op.x2)});
            y0 = std::min({y0, double(op.y1), double(op.y2)});
            y1 = std::max({y1, double(op.y1), double(op.y2)});
        } else if (op.colour == Rgb{0, 0, 0} && op.width == 3) {
            ties.push_back(op);
        } else if (op.width == 1) {
            hatches[{op.colour.r, op.colour.g, op.colour.b}].push_back(op);
        }
    }
    EXPECT_TRUE(drawsText("AE = 3 のとき"));
    const double most = 10;  // the axis's end, drawn as "10" for the box 3, 4, 5
    EXPECT_TRUE(drawsText("10"));
    const auto ef = [&](double x) { return (x - x0) / (x1 - x0) * most; };
    const auto fg = [&](double y) { return (y - y0) / (y1 - y0) * most; };
    ASSERT_FALSE(ties.empty());
    for (const CanvasOp& tie : ties) {
        for (const double t : {0.1, 0.5, 0.9}) {
            const Routes r = SquaresAt(3, ef(tie.x1 + t * (tie.x2 - tie.x1)),
                                       fg(tie.y1 + t * (tie.y2 - tie.y1)));
            std::vector<double> sorted{r.bf, r.bc, r.cd};
            std::sort(sorted.begin(), sorted.end());
            EXPECT_NEAR(sorted[0], sorted[1], 1e-3 * sorted[0]) << "a tie at t = " << t;
        }
    }
    // Blue is BF, green BC, magenta CD, as on the option buttons; each
    // hatching runs one way of its own.
    const std::map<std::tuple<int, int, int>, int> winner{
        {{0, 0, 255}, 0}, {{0, 128, 0}, 1}, {{200, 0, 200}, 2}};
    std::set<std::pair<int, int>> ways;
    for (const auto& [colour, pieces] : hatches) {
        ASSERT_TRUE(winner.count(colour)) << "a hatching of another colour";
        const int route = winner.at(colour);
        std::set<std::pair<int, int>> own;
        for (const CanvasOp& piece : pieces) {
            // Which way it runs, either end first.
            const double sense =
                piece.x2 < piece.x1 || (piece.x2 == piece.x1 && piece.y2 < piece.y1) ? -1 : 1;
            const double dx = sense * (piece.x2 - piece.x1), dy = sense * (piece.y2 - piece.y1);
            own.insert({int(std::round(dx / Length(dx, dy) * 10)),
                        int(std::round(dy / Length(dx, dy) * 10))});
            const double mx = (piece.x1 + piece.x2) / 2, my = (piece.y1 + piece.y2) / 2;
            if (mx < x0 || mx > x1) continue;  // the legend's sample
            const Routes r = SquaresAt(3, ef(mx), fg(my));
            const double squares[] = {r.bf, r.bc, r.cd};
            EXPECT_LE(squares[route], *std::min_element(squares, squares + 3) + 1e-3)
                << "route " << route << " at " << ef(mx) << ", " << fg(my);
        }
        EXPECT_EQ(own.size(), 1u) << "route " << route;
        ways.insert(*own.begin());
    }
    EXPECT_EQ(ways.size(), 3u);

    // A press on the map at EF 8, FG 2 makes that box.
    press(x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.2);
    release(x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.2);
    EXPECT_EQ(box("Text3(1)")->text(), QStringLiteral("8"));
    EXPECT_EQ(box("Text3(2)")->text(), QStringLiteral("2"));
    bool marked = false;
    for (const CanvasOp& dot : dots())
        if (dot.colour == Rgb{0, 0, 0} && dot.width == 9)
            marked = Near(dot.x1, x0 + (x1 - x0) * 0.8, 1e-3) &&
                     Near(dot.y1, y0 + (y1 - y0) * 0.2, 1e-3);
    EXPECT_TRUE(marked);

    lesson(1);
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
}

TEST_F(LessonWindow, TheMapServesOnlyTheBox) {
    chooseFromMenu("mnuSolid(1)");
    lesson(1);
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(form().lastNotice(), "地図は直方体の問題で使えます。");
}

// The map of a box as drawn: its frame in user units from the black frame
// lines, and its scale, the number at the frame's right-hand end.
struct DrawnMap {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9, most = 0;
    double ef(double x) const { return (x - x0) / (x1 - x0) * most; }
    double fg(double y) const { return (y - y0) / (y1 - y0) * most; }
    double x(double ef) const { return x0 + ef / most * (x1 - x0); }
    double y(double fg) const { return y0 + fg / most * (y1 - y0); }
};

// A box and the places well inside each of its map's regions, by hand:
// AE fixes the ties, the map runs to the larger of 2 AE, 1.25 EF, 1.25 FG
// and 10, rounded up to 5.
struct MapBox {
    const char* link;
    double ae, most;
    const char* aeText;
};

// Where words drawn on the canvas reach, in device pixels.
struct Reach {
    double left, top, right, bottom;
};

class MapWindow : public LessonWindow {
  protected:
    DrawnMap drawnMap(double most) {
        DrawnMap m;
        for (const CanvasOp& op : lines()) {
            if (op.colour != Rgb{0, 0, 0} || op.width != 1) continue;
            m.x0 = std::min({m.x0, double(op.x1), double(op.x2)});
            m.x1 = std::max({m.x1, double(op.x1), double(op.x2)});
            m.y0 = std::min({m.y0, double(op.y1), double(op.y2)});
            m.y1 = std::max({m.y1, double(op.y1), double(op.y2)});
        }
        m.most = most;
        return m;
    }
    Reach reach(const CanvasOp& text) {
        const toolkit::DevicePoint at = canvas().toDevice(text.x1, text.y1);
        const double width = canvas().textWidth(text.text, text.fontName, text.fontSize);
        return {at.x, at.y, at.x + width, at.y + text.fontSize * 96 / 72};
    }
    toolkit::DevicePoint device(double x, double y) {
        return canvas().toDevice(static_cast<float>(x), static_cast<float>(y));
    }
};

double ToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, n = dx * dx + dy * dy;
    const double t = n > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / n, 0.0, 1.0) : 0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

TEST_F(MapWindow, EveryRegionIsCoveredByItsOwnHatchingAndTheAxesMarkAE) {
    const MapBox boxes[] = {
        {"ex=box&dims=0.5,4,5&map=on", 0.5, 10, "0.5"},
        {"ex=box&dims=3,4,5&map=on", 3, 10, "3"},
        {"ex=box&dims=7,4,5&map=on", 7, 15, "7"},
    };
    const Rgb bf{0, 0, 255}, bc{0, 128, 0}, cd{200, 0, 200};
    for (const MapBox& b : boxes) {
        SCOPED_TRACE(b.link);
        window::RaiseTaskLink(system(), b.link);
        const DrawnMap m = drawnMap(b.most);
        const double a = b.ae, top = b.most;
        // Each place with how far it lies from its region's border: BF the
        // square up to AE, BC above FG = AE and EF = FG, CD its mirror.
        const struct {
            Rgb colour;
            double ef, fg, clear;
        } inside[] = {
            {bf, a / 2, a / 2, a / 2},
            {bc, top / 4, (a + 3 * top) / 4,
             std::min({top / 4, (top - a) / 4, (a + 2 * top) / 4 / std::sqrt(2.0)})},
            {cd, (a + 3 * top) / 4, top / 4,
             std::min({top / 4, (top - a) / 4, (a + 2 * top) / 4 / std::sqrt(2.0)})},
        };
        for (const auto& place : inside) {
            double nearest = 1e9;
            for (const CanvasOp& op : lines()) {
                if (op.colour != place.colour || op.width != 1) continue;
                if (op.x1 > m.x1 + 1e-4) continue;  // the legend's sample
                nearest = std::min(nearest, ToSegment(place.ef, place.fg, m.ef(op.x1), m.fg(op.y1),
                                                      m.ef(op.x2), m.fg(op.y2)));
            }
            EXPECT_LT(nearest, place.clear / 2)
                << "at " << place.ef << ", " << place.fg << " of colour " << place.colour.g;
        }
        // AE under the frame where EF = AE, and beside it where FG = AE.
        bool under = false, beside = false;
        const toolkit::DevicePoint corner = device(m.x0, m.y0);
        const toolkit::DevicePoint atAE = device(m.x(a), m.y(a));
        for (const CanvasOp& text : letters()) {
            if (text.text != b.aeText) continue;
            const Reach r = reach(text);
            under |= r.top > corner.y && r.left < atAE.x && atAE.x < r.right;
            beside |= r.right < corner.x && r.top < atAE.y && atAE.y < r.bottom;
        }
        EXPECT_TRUE(under);
        EXPECT_TRUE(beside);
    }
}

// The words いまの直方体 beside the box's dot meet no region's name, and no
// name meets the axes' numbers; BF's name stands in its square only where
// the square holds it, under AE 0.5 not.
TEST_F(MapWindow, TheCurrentBoxsWordsStandClearOfTheRegionsNames) {
    const struct {
        const char* link;
        std::size_t names;
        std::array<const char*, 3> numbers;  // 0, AE and the end of the axes
    } cases[] = {
        {"ex=box&dims=0.5,4,5&map=on", 2, {"0", "0.5", "10"}},
        {"ex=box&dims=3,4,5&map=on", 3, {"0", "3", "10"}},
        {"ex=box&dims=3,2,8&map=on", 3, {"0", "3", "10"}},
        {"ex=box&dims=3,8,1&map=on", 3, {"0", "3", "10"}},
        {"ex=box&dims=3,1,1&map=on", 3, {"0", "3", "10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        std::vector<Reach> names, numbers;
        std::optional<Reach> box;
        for (const CanvasOp& text : letters()) {
            if (text.text == "辺BF上" || text.text == "辺BC上" || text.text == "辺CD上")
                names.push_back(reach(text));
            if (text.text == "いまの直方体") box = reach(text);
            for (const char* number : c.numbers)
                if (text.text == number) numbers.push_back(reach(text));
        }
        ASSERT_EQ(names.size(), c.names);
        ASSERT_TRUE(box);
        EXPECT_EQ(numbers.size(), 5u);  // 0 once, AE and the end on both axes
        const auto meet = [](const Reach& a, const Reach& b) {
            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        };
        for (const Reach& n : names) {
            EXPECT_FALSE(meet(n, *box));
            for (const Reach& number : numbers) EXPECT_FALSE(meet(n, number));
        }
    }
}

TEST_F(LessonWindow, TheMapStaysClosedWhileAPredictionIsAwaited) {
    lesson(1);
    lesson(0);
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
    lesson(1);
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(form().lastNotice(), "予想をたしかめてから地図を開きましょう。");
}

// Every run of kanji stands just before its reading.
void ExpectEveryKanjiRead(const std::string& text) {
    static const std::regex unread("[\\xE4-\\xE9][\\x80-\\xBF][\\x80-\\xBF](?!《|[\\xE4-\\xE9])");
    EXPECT_FALSE(std::regex_search(text, unread)) << text;
}

TEST_F(LessonWindow, ReadingsStandOverEveryKanjiOfTheTaskTheHintsAndThePanel) {
    lesson(2);
    EXPECT_TRUE(ticked(2));
    click(widget("panelCheckBox"));
    for (int item = 0; item <= 6; ++item) {
        SCOPED_TRACE(item);
        chooseFromMenu(("mnuSolid(" + std::to_string(item) + ")").c_str());
        if (item == 0) clickOption(2);
        for (toolkit::Label* l : {&system().ui.w, &system().ui.Label5(0), &system().ui.Label5(1),
                                  &system().ui.Label5(2)})
            ExpectEveryKanjiRead(l->caption());
        // The panel sets each word's reading at half its size right after it.
        const std::vector<CanvasOp>& panel =
            dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel).record();
        for (std::size_t i = 0; i + 1 < panel.size(); ++i) {
            const CanvasOp& op = panel[i];
            if (op.kind != CanvasOp::Kind::Text) continue;
            if (!std::regex_search(op.text, std::regex("[\\xE4-\\xE9]"))) continue;
            ASSERT_EQ(panel[i + 1].kind, CanvasOp::Kind::Text) << op.text;
            EXPECT_NEAR(panel[i + 1].fontSize, op.fontSize / 2, 1e-9) << op.text;
        }
    }
    chooseFromMenu("mnuSolid(0)");
    EXPECT_EQ(system().ui.w.caption(),
              "直方体《ちょくほうたい》の頂点《ちょうてん》AからGまで表面上《ひょうめんじょう》"
              "にひもをかけ,ひもの長《なが》さをできるだけ短《みじか》くしたい");
    // The label shows the words and their readings in a band above them.
    EXPECT_EQ(label("w")->text().toStdString(),
              "直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい");
    EXPECT_GT(label("w")->height(), 19);
    lesson(2);
    EXPECT_EQ(system().ui.w.caption(),
              "直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい");
    EXPECT_EQ(label("w")->height(), 19);
}

// Counters read as the number before them makes them sound, worked out by
// hand: さんぼん, いっぽん, にほん, ろっぽん, じゅっぽん, ひゃっぽん, せんぼん.
struct Read {
    const char* text;
    const char* read;
};

TEST(Readings, CountersChangeAfterTheirNumbers) {
    const Read cases[] = {
        {"ほかに3本", "ほかに3本《ぼん》"},
        {"ほかに1本", "ほかに1本《ぽん》"},
        {"ほかに2本", "ほかに2本《ほん》"},
        {"ほかに4本", "ほかに4本《ほん》"},
        {"ほかに5本", "ほかに5本《ほん》"},
        {"ほかに6本", "ほかに6本《ぽん》"},
        {"ほかに7本", "ほかに7本《ほん》"},
        {"ほかに8本", "ほかに8本《ぽん》"},
        {"ほかに9本", "ほかに9本《ほん》"},
        {"ほかに10本", "ほかに10本《ぽん》"},
        {"ほかに11本", "ほかに11本《ぽん》"},
        {"ほかに13本", "ほかに13本《ぼん》"},
        {"ほかに20本", "ほかに20本《ぽん》"},
        {"ほかに100本", "ほかに100本《ぽん》"},
        {"ほかに300本", "ほかに300本《ぽん》"},
        {"ほかに1000本", "ほかに1000本《ぼん》"},
        {"ほかに10000本", "ほかに10000本《ぼん》"},
        {"本当", "本当《ほんとう》"},
        {"ほかに5本（うち3本も★）", "ほかに5本《ほん》（うち3本《ぼん》も★）"},
        {"ひもの長さを予想：約", "ひもの長《なが》さを予想《よそう》：約《やく》"},
    };
    for (const Read& c : cases) EXPECT_EQ(exercise::WithReadings(c.text), c.read) << c.text;
}

// What the pupil sees of the window and its canvases with ふりがな on, and
// every kanji of it that has no reading: a caption's run of kanji not
// followed by 《, a canvas's words with kanji not followed by their reading
// at half their size in kana.
class ReadingWindow : public LessonWindow {
  protected:
    std::vector<std::string> unread() {
        static const std::regex kanji("[\\xE4-\\xE9][\\x80-\\xBF][\\x80-\\xBF]");
        static const std::regex unreadRun(
            "[\\xE4-\\xE9][\\x80-\\xBF][\\x80-\\xBF](?!《|[\\xE4-\\xE9])");
        static const std::regex kana("^(\\xE3[\\x81-\\x83][\\x80-\\xBF])+$");
        std::vector<std::string> found;
        window::Controls& ui = system().ui;
        const auto caption = [&](const toolkit::Control& control, const std::string& text) {
            if (control.visible() && std::regex_search(text, unreadRun)) found.push_back(text);
        };
        for (toolkit::Label* l :
             {&ui.w, &ui.Label2, &ui.Label5(0), &ui.Label5(1), &ui.Label5(2), &ui.Label6(0),
              &ui.Label6(1), &ui.Label6(2), &ui.Label6(3), &ui.predictionLabel})
            caption(*l, l->caption());
        for (int i = 0; i <= 2; ++i) caption(ui.Option1(i), ui.Option1(i).caption());
        for (toolkit::CommandButton* b :
             {&ui.Command1, &ui.Command3, &ui.Command9, &ui.copyFigureButton, &ui.saveFigureButton, &ui.shareButton,
              &ui.checkButton, &ui.cardButton})
            caption(*b, b->caption());
        caption(ui.panelCheckBox, ui.panelCheckBox.caption());
        for (toolkit::PictureBox* picture : {&ui.Picture1(1), &ui.lengthGraph, &ui.lengthPanel}) {
            if (!picture->visible()) continue;
            const std::vector<CanvasOp>& drawn = picture->record();
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const CanvasOp& op = drawn[i];
                if (op.kind != CanvasOp::Kind::Text || !std::regex_search(op.text, kanji)) continue;
                const bool read = i + 1 < drawn.size() &&
                                  drawn[i + 1].kind == CanvasOp::Kind::Text &&
                                  std::fabs(drawn[i + 1].fontSize - op.fontSize / 2) < 1e-9 &&
                                  std::regex_search(drawn[i + 1].text, kana);
                if (!read) found.push_back(op.text);
            }
        }
        return found;
    }
    void expectAllRead(const std::string& where) {
        for (const std::string& text : unread()) ADD_FAILURE() << where << ": " << text;
    }
};

TEST_F(ReadingWindow, WithReadingsOnEveryKanjiThePupilSeesHasItsReading) {
    lesson(2);
    for (int item = 0; item <= 6; ++item) {
        const std::string where = "mnuSolid(" + std::to_string(item) + ")";
        chooseFromMenu(where.c_str());
        if (item == 0) clickOption(0);
        expectAllRead(where + " at the start");
        click(widget("panelCheckBox"));
        expectAllRead(where + " with the panel");
        click(button("Command9"));
        expectAllRead(where + " on the net");
        click(button("Command3"));
        // Predicting first: the prompt, then the working on the net.
        lesson(0);
        if (item == 0) clickOption(1);
        expectAllRead(where + " asked to predict");
        predict(QStringLiteral("9"));
        expectAllRead(where + " checked");
        if (item == 0) {
            lesson(1);
            expectAllRead(where + " with the map");
            lesson(1);
        }
        lesson(0);
    }
    // 直方体の2点 on the cube, whose routes run past the buttons.
    window::RaiseTaskLink(system(), "ex=twopoints&dims=2,2,2&panel=show");
    expectAllRead("the cube's routes");
    // Off again, the words alone.
    lesson(2);
    EXPECT_EQ(system().ui.Option1(0).caption(), "道1");
    EXPECT_EQ(system().ui.predictionLabel.caption(), "ひもの長さを予想：約");
}

// Each kind of control shows the readings it is given above its words, and
// keeps the words alone as its text.
TEST_F(ReadingWindow, TheControlsSetTheirReadingsAboveTheirWords) {
    const auto picture = [](QWidget* w) { return w->grab().toImage(); };
    QWidget* shown[] = {widget("Option1(0)"), widget("panelCheckBox"), widget("Command3")};
    std::vector<QImage> before;
    for (QWidget* w : shown) before.push_back(picture(w));
    lesson(2);
    EXPECT_EQ(system().ui.Option1(0).caption(), "辺《へん》BF上《じょう》");
    EXPECT_EQ(option(0)->text().toStdString(), "辺BF上");
    EXPECT_EQ(system().ui.panelCheckBox.caption(), "ひもの長《なが》さを表示《ひょうじ》");
    EXPECT_EQ(caption("Command3"), "初期画面《しょきがめん》に戻《もど》る");
    EXPECT_EQ(shownCaption("Command3").join("").toStdString(), "初期画面に戻る");
    for (std::size_t i = 0; i < std::size(shown); ++i)
        EXPECT_NE(picture(shown[i]), before[i]) << shown[i]->objectName().toStdString();
    lesson(2);
    for (std::size_t i = 0; i < std::size(shown); ++i)
        EXPECT_EQ(picture(shown[i]), before[i]) << shown[i]->objectName().toStdString();
}

// The rows of a picture of a control that hold ink: pixels darker than the
// control's own background by more than the contrast, out of 255.
std::vector<bool> InkRows(const QImage& picture, int contrast = 96) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);  // under what the control leaves clear
    QPainter(&image).drawImage(0, 0, picture);
    std::map<int, int> greys;  // the background: the commonest grey
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++greys[qGray(image.pixel(x, y))];
    const int background =
        std::max_element(greys.begin(), greys.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    std::vector<bool> rows(static_cast<std::size_t>(image.height()), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < background - contrast)
                rows[static_cast<std::size_t>(y)] = true;
    return rows;
}

// The runs of inked rows, top to bottom.
int InkBands(const std::vector<bool>& rows) {
    int bands = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) bands += rows[y] && (y == 0 || !rows[y - 1]);
    return bands;
}

// With ふりがな on, in either face: the title and 「視点切替」 stand inside the
// form, clear of the button row and of each other; no label's readings are
// cut at its top; the two lines of 「展開図へ視点切り替え」 and their readings
// stand apart, each with room between them.
TEST_F(ReadingWindow, TheReadingsStandWholeAndClearOfTheControlsAround) {
    lesson(2);
    click(option(0));
    for (const bool ud : {false, true}) {
        SCOPED_TRACE(ud ? "the UD face" : "the window's face");
        if (ud) lesson(3);
        const QRect title = widget("w")->geometry();
        EXPECT_GE(title.top(), 0);
        EXPECT_LE(title.bottom(), 8 + 19) << "the words no lower than without readings";
        for (const char* neighbour : {"Label2", "cardButton", "shareButton", "copyFigureButton", "saveFigureButton"})
            EXPECT_FALSE(title.intersects(widget(neighbour)->geometry())) << neighbour;
        for (const char* name : {"w", "Label2", "Label5(0)", "Label5(1)"}) {
            const std::vector<bool> rows = InkRows(widget(name)->grab().toImage());
            EXPECT_FALSE(rows.front()) << name << ": its readings cut at the top";
            EXPECT_FALSE(rows.back()) << name << ": its words cut at the bottom";
            EXPECT_EQ(InkBands(rows), 2) << name << ": readings apart from their words";
        }
        QLabel& shown = static_cast<toolkit::qt::WrappingButton*>(button("Command9"))->shownCaption();
        ASSERT_EQ(shownCaption("Command9").size(), 2);
        EXPECT_EQ(InkBands(InkRows(shown.grab().toImage())), 4)
            << "each line's readings apart from the line above and from their words";
    }
    lesson(3);
}

// The box round the ink of a picture of a control, in the control's pixels;
// null without ink.
QRect InkBox(const QImage& picture, int contrast = 96) {
    const std::vector<bool> rows = InkRows(picture, contrast);
    const std::vector<bool> columns =
        InkRows(picture.transformed(QTransform().rotate(90)), contrast);
    const auto first = [](const std::vector<bool>& inked) {
        return static_cast<int>(std::find(inked.begin(), inked.end(), true) - inked.begin());
    };
    const auto last = [](const std::vector<bool>& inked) {
        return static_cast<int>(inked.rend() - std::find(inked.rbegin(), inked.rend(), true)) - 1;
    };
    if (first(rows) == static_cast<int>(rows.size())) return {};
    // Turned a quarter clockwise, the picture's columns are its rows in order.
    return QRect(QPoint(first(columns), first(rows)), QPoint(last(columns), last(rows)));
}

// With ふりがな on, in either face, at the opening size and a large one: no
// label's readings touch another control.
TEST_F(ReadingWindow, NoLabelsReadingsTouchAnotherControl) {
    const struct Sight {
        bool ud;
        QSize size;  // empty: the opening size
    } sights[] = {{false, {}}, {true, {}}, {false, {1400, 1000}}, {true, {1400, 1000}}};
    lesson(2);
    for (const Sight& sight : sights) {
        SCOPED_TRACE((sight.ud ? "the UD face at " : "the window's face at ") +
                     std::to_string(sight.size.width()));
        if (sight.ud) lesson(3);
        if (!sight.size.isEmpty()) topWindow().resize(sight.size);
        // 辺BF上 shows the hint under the option buttons.
        click(option(0));
        QCoreApplication::processEvents();
        for (QLabel* shown : form().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* label = dynamic_cast<toolkit::qt::ClickableLabel*>(shown);
            if (!label || !label->isVisible() || label->readingBand() == 0) continue;
            // The band of the first line's readings, over the words.
            const QRect band(0, 0, label->width(), label->readingBand());
            const QRect ink = InkBox(label->grab(band).toImage())
                                  .translated(label->pos())
                                  .adjusted(-1, -1, 1, 1);
            for (QWidget* other :
                 form().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (other == label || !other->isVisible()) continue;
                EXPECT_FALSE(ink.intersects(other->geometry()))
                    << label->objectName().toStdString() << "'s readings on "
                    << other->objectName().toStdString();
            }
        }
        if (sight.ud) lesson(3);
    }
}

// 「辺CD上」 in either face, its option button from wider than its words to
// nearly as narrow as its words at the readable floor: the readings stand
// whole, even the faintest edge of their kana clear of the button's edges.
TEST_F(ReadingWindow, AnOptionButtonsReadingsAreNeverCut) {
    lesson(2);
    QRadioButton* shown = option(2);
    for (const bool ud : {false, true}) {
        SCOPED_TRACE(ud ? "the UD face" : "the window's face");
        if (ud) lesson(3);
        for (int width = 60; width <= 96; ++width) {
            shown->resize(width, shown->height());
            const QRect ink = InkBox(shown->grab().toImage(), 24);
            EXPECT_LT(ink.right(), width - 1) << width << " wide: cut at its right";
            EXPECT_GT(ink.top(), 0) << width << " wide: cut at its top";
            EXPECT_LT(ink.bottom(), shown->height() - 1) << width << " wide: cut at its foot";
        }
    }
    lesson(3);
}

// The notice open over the form, if any.
QDialog* ShownNotice(QWidget& form) {
    for (auto* dialog : form.findChildren<QDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

// With ふりがな on, a notice says its words with their readings above them,
// by the window's own label, and keeps its words alone for the ear; Enter
// closes it, as Escape does the next. Off, it is Qt's message box as ever.
TEST_F(ReadingWindow, ANoticeReadsItsKanjiAndClosesByTheKeyboard) {
    const std::string notice = "予想をたしかめてから地図を開きましょう。";
    lesson(0);
    lesson(2);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Escape");
        lesson(1);
        ASSERT_EQ(form().lastNotice(), notice);
        QDialog* dialog = ShownNotice(form());
        ASSERT_NE(dialog, nullptr);
        toolkit::qt::ClickableLabel* said = nullptr;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (auto* ruby = dynamic_cast<toolkit::qt::ClickableLabel*>(label)) said = ruby;
        ASSERT_NE(said, nullptr) << "a message box cannot set readings";
        EXPECT_EQ(said->caption().toStdString(),
                  "予想《よそう》をたしかめてから地図《ちず》を開《ひら》きましょう。");
        EXPECT_EQ(said->accessibleName().toStdString(), notice);
        const std::vector<bool> rows = InkRows(said->grab().toImage());
        EXPECT_FALSE(rows.front()) << "its readings cut at the top";
        EXPECT_FALSE(rows.back()) << "its words cut at the bottom";
        EXPECT_EQ(InkBands(rows), 2) << "readings apart from their words";
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                        static_cast<Qt::Key>(key));
        QCoreApplication::processEvents();
        EXPECT_EQ(ShownNotice(form()), nullptr);
    }
    lesson(2);
    lesson(1);
    auto* box = qobject_cast<QMessageBox*>(ShownNotice(form()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), notice);
    box->close();
}

// Qt's menus cannot set ruby: with ふりがな on each word of theirs is
// followed by its reading in brackets, the menus' titles as well as their
// items, and a caption changed while it is on too; off, the words alone.
TEST_F(ReadingWindow, TheMenusGiveEachKanjiItsReadingInBrackets) {
    const auto text = [this](const char* name) {
        // An item by its name, a menu's title by its words.
        for (QAction* item : topWindow().findChildren<QAction*>())
            if (item->objectName() == QString::fromUtf8(name) ||
                item->property(toolkit::qt::kMenuCaption).toString() == QString::fromUtf8(name))
                return item->text().toStdString();
        return std::string("no such item");
    };
    const struct {
        const char* item;
        const char* plain;
        const char* read;
    } cases[] = {
        {"立体", "立体", "立体（りったい）"},
        {"授業", "授業", "授業（じゅぎょう）"},
        {"mnuSolid(0)", "直方体", "直方体（ちょくほうたい）"},
        {"mnuSolid(2)", "円錐", "円錐（えんすい）"},
        {"mnuLesson(1)", "どの道がいちばん短い？（地図）",
         "どの道（みち）がいちばん短（みじか）い？（地図（ちず））"},
    };
    lesson(2);
    ASSERT_TRUE(ticked(2));
    for (const auto& c : cases) EXPECT_EQ(text(c.item), c.read) << c.item;
    // A caption the lesson sets while readings are on.
    window::RaiseTaskLink(system(), "ex=box&panel=after&lock=on");
    EXPECT_EQ(text("mnuLesson(0)"), "予想（よそう）してから、たしかめる（課題（かだい）で指定（してい））");
    lesson(2);
    ASSERT_FALSE(ticked(2));
    for (const auto& c : cases) EXPECT_EQ(text(c.item), c.plain) << c.item;
    EXPECT_EQ(text("mnuLesson(0)"), "予想してから、たしかめる（課題で指定）");
}

// Each notice the pupil can meet sets a reading over every kanji: a link
// with parts left out, each for its own reason, the lock, predictions the
// box cannot take, and a check with no edge chosen.
TEST_F(ReadingWindow, EveryNoticeReadsEachOfItsKanji) {
    const auto link = [this](const char* task) {
        return [this, task] { window::RaiseTaskLink(system(), task); };
    };
    const auto predicted = [this](const char* task, const char* typed) {
        return [this, task, typed] {
            window::RaiseTaskLink(system(), task);
            typeInto("predictionBox", QString::fromUtf8(typed));
            click(button("checkButton"));
        };
    };
    const struct {
        const char* what;
        std::function<void()> raise;
    } cases[] = {
        {"a link with many parts left out",
         link("ex=box&dims=1,2,3,4,5&view=50,120&unfold=95&choice=9&p=2&from=1,2&cross=0.5&zz=1")},
        {"a cone that cannot be", link("ex=cone&dims=3,1")},
        {"a solid's name in capitals", link("ex=Box")},
        {"points on a solid without them", link("ex=cone&from=0,0,0")},
        {"the lock",
         [&] {
             window::RaiseTaskLink(system(), "ex=box&panel=after&lock=on");
             lesson(0);
         }},
        {"a prediction that is no number", predicted("ex=cone&panel=after", "abc")},
        {"a prediction too large", predicted("ex=cone&panel=after", "99999999")},
        {"a check with no edge chosen", predicted("ex=box&panel=after", "9")},
    };
    std::string before;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.raise();
        const std::string notice = form().lastNotice();
        EXPECT_NE(notice, before) << "a notice of its own";
        ExpectEveryKanjiRead(exercise::WithReadings(notice));
        before = notice;
        while (QDialog* shown = ShownNotice(form())) {
            shown->close();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(LessonWindow, TheUdFaceTakesEveryTextAndGivesItBack) {
    lesson(3);
    EXPECT_TRUE(ticked(3));
    for (const CanvasOp& letter : letters()) EXPECT_EQ(letter.fontName, "BIZ UDPゴシック");
    EXPECT_EQ(QFontInfo(label("w")->font()).family().toStdString(), "BIZ UDPGothic")
        << "needs Debian's fonts-morisawa-bizud-gothic";
    EXPECT_EQ(QFontInfo(box("Text3(0)")->font()).family().toStdString(), "BIZ UDPGothic");
    // The wider face's words still fit their labels.
    for (const char* name : {"w", "Label5(0)", "Label6(0)"})
        EXPECT_GE(label(name)->width(),
                  QFontMetrics(label(name)->font()).horizontalAdvance(label(name)->text()))
            << name;
    lesson(3);
    for (const CanvasOp& letter : letters()) EXPECT_EQ(letter.fontName, "HGS創英角ﾎﾟｯﾌﾟ体");
    EXPECT_NE(QFontInfo(label("w")->font()).family().toStdString(), "BIZ UDPGothic");
}

class CardWindow : public LessonWindow {
  protected:
    // The card as カードにする saves it, by the dialog the pupil sees.
    QImage saveCard() {
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir_.path());
            QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(QStringLiteral("カード"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        click(button("cardButton"));
        return QImage(dir_.filePath(QStringLiteral("カード.png")));
    }

    QTemporaryDir dir_;
};

int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++count;
    return count;
}

TEST_F(CardWindow, TheCardHoldsTheTaskThePictureThePredictionAndTheResult) {
    lesson(0);
    clickOption(1);
    QImage before = saveCard();
    ASSERT_FALSE(before.isNull());
    const std::string beforeWords = before.text(QStringLiteral("Description")).toStdString();
    EXPECT_NE(beforeWords.find("予想はまだたしかめていません"), std::string::npos) << beforeWords;
    EXPECT_EQ(beforeWords.find("√"), std::string::npos) << "the answer before the prediction";

    predict(QStringLiteral("8.6"));
    const QImage card = saveCard();
    ASSERT_FALSE(card.isNull());
    const std::string words = card.text(QStringLiteral("Description")).toStdString();
    for (const char* expected :
         {"直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい",
          "長さ AE=3  EF=4  FG=5", "予想 辺BC上・約8.6", "AG = √74 ≈ 8.60",
          "○ 予想した道がいちばん短い", "予想との差 0.00"})
        EXPECT_NE(words.find(expected), std::string::npos) << expected << "\n" << words;
    // The picture is in it: the check's triangle as many pixels as on the
    // canvas.
    const QImage raster = canvas().widget()->raster().convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(card.width(), 640);
    EXPECT_GT(card.height(), raster.height());
    const QRgb legs = qRgb(kLegs.r, kLegs.g, kLegs.b);
    const int onCanvas = PixelsOf(raster, legs);
    EXPECT_GT(onCanvas, 100) << "the triangle's legs";
    EXPECT_GE(PixelsOf(card.convertToFormat(QImage::Format_RGB32), legs), onCanvas);
}

// What the pupil can read or hear of the window: the canvas's letters, the
// texts and spoken words of every control shown, the panel's and the graph's
// letters where they are shown.
std::string AllSaid(QWidget& form, const std::vector<CanvasOp>& canvasLetters,
                    std::initializer_list<toolkit::qt::QtPictureBox*> others) {
    std::string all;
    for (const CanvasOp& op : canvasLetters) all += op.text + "\n";
    for (toolkit::qt::QtPictureBox* box : others) {
        if (box->widget()->isHidden()) continue;
        for (const CanvasOp& op : box->record())
            if (op.kind == CanvasOp::Kind::Text) all += op.text + "\n";
    }
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString said = w->accessibleName() + "\n" + w->accessibleDescription() + "\n";
        if (auto* l = qobject_cast<QLabel*>(w)) said += l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) said += b->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) said += e->text();
        all += said.toStdString() + "\n";
    }
    return all;
}

// Each exercise as it opens, worked out by hand: its lengths in the forms
// the panel writes them, and the words that tell which route is shortest.
struct Answer {
    const char* menuItem;
    int option;  // what the pupil picks before predicting, or -1
    std::vector<std::string> forms;
};

TEST_F(CardWindow, NothingOfTheAnswerShowsBeforeTheCheckInAnyExerciseAndAllOfItAfter) {
    const Answer answers[] = {
        // AE 3, EF 4, FG 5: over BC (4 + 3)² + 5² = 74, over CD (3 + 5)² + 4²
        // = 80 = 16 × 5, over BF (4 + 5)² + 3² = 90 = 9 × 10. The pupil picks
        // BC, the shortest, whose string is drawn at its shortest.
        {"mnuSolid(0)", 1, {"√74", "8.60", "4√5", "8.94", "3√10", "9.49", "★"}},
        // Once round 2π × 1, 4 up: √(4π² + 16) = 2√(π² + 4) = 2 × 3.724.
        {"mnuSolid(1)", -1, {"π² + 4", "7.45"}},
        // The sector of 120°: the chord 2 × 3 × √3/2 = 3√3 = 5.196.
        {"mnuSolid(2)", -1, {"3√3", "5.20"}},
        // A to G on the same box; the pupil's first route, over BC, is √74.
        // The panel lists the three shortest: over BC and HE, then CD.
        {"mnuSolid(3)", 0, {"√74", "8.60", "4√5", "8.94", "★", "道1", "いちばん短い道"}},
        // Round the sides, k = AE: 18² + 3² = 333 = 9 × 37, 18.248.
        {"mnuSolid(4)", -1, {"3√37", "18.25"}},
        // 3 + 4 + 5 round, 4 up: 12² + 4² = 160 = 16 × 10, 12.649.
        {"mnuSolid(5)", -1, {"4√10", "12.65"}},
        // The rhombus of side 4: its diagonal 4√3 = 6.928.
        {"mnuSolid(6)", -1, {"4√3", "6.93"}},
    };
    auto& panel = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthPanel);
    auto& graph = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthGraph);
    lesson(0);
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.menuItem);
        chooseFromMenu(a.menuItem);
        if (a.option >= 0) clickOption(a.option);
        const std::string before = AllSaid(form(), letters(), {&panel, &graph}) +
                                   saveCard().text(QStringLiteral("Description")).toStdString();
        for (const std::string& form : a.forms)
            EXPECT_EQ(before.find(form), std::string::npos) << form << " before the check in\n"
                                                            << before;

        predict(QStringLiteral("5"));
        const std::string after = AllSaid(form(), letters(), {&panel, &graph}) +
                                  saveCard().text(QStringLiteral("Description")).toStdString();
        for (const std::string& form : a.forms)
            EXPECT_NE(after.find(form), std::string::npos) << form << " after the check in\n"
                                                           << after;
    }
}

// 直方体の2点 on the box 3, 4, 5, A to G, in the scene's units: half the
// lengths.
Vec3 OnBox(double x, double y, double z) {
    return {x / 2, y / 2, z / 2};
}

// An option's edges, each with its letters in order: "AB,FE" as "AB,EF".
std::string EdgesInOrder(const QString& caption) {
    QStringList edges = caption.split(',');
    for (QString& edge : edges) std::sort(edge.begin(), edge.end());
    return edges.join(',').toStdString();
}

struct Offered {
    const char* link;
    std::array<const char*, 3> edges;
};

TEST_F(LessonWindow, TwoPointsOffersRoutesByTheirEdgesAndDrawsOnlyThePupilsOwn) {
    // Before the check the fewest edges first, then by their names. A to G:
    // the six edges between A's faces and G's, each alone. P amid the top
    // and Q on HG: over CD alone, then two edges each, over AB and EF, AD
    // and DH, AD and EH, BC and CG, BC and FG.
    const Offered cases[] = {
        {"ex=twopoints&panel=after", {"BC", "BF", "CD"}},
        {"ex=twopoints&panel=after&from=0,0,1.5&to=-2.5,0.5,-1.5", {"CD", "AB,EF", "AD,DH"}},
    };
    for (const Offered& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(EdgesInOrder(option(i)->text()), c.edges[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(option(i)->isChecked());
        }
    }
    window::RaiseTaskLink(system(), "ex=twopoints&panel=after");
    const auto navy = [this] {
        std::vector<CanvasOp> found;
        for (const CanvasOp& line : lines())
            if (line.colour == Rgb{0, 0, 128}) found.push_back(line);
        return found;
    };
    // Nothing chosen: P and Q stand alone, and the unfold bar opens no face.
    EXPECT_TRUE(navy().empty());
    EXPECT_NE(letterText().find('P'), std::string::npos);
    EXPECT_NE(letterText().find('Q'), std::string::npos);
    const std::size_t closed = lines().size();
    setBar("HScroll5", 90);
    EXPECT_EQ(lines().size(), closed);
    setBar("HScroll5", 0);
    // CD, not the shortest: on the net of ABCD and CDHG, G lies at
    // (-5.5, 2) and the line from A (2.5, -2) meets CD at y = -2 + 4 × 5/8.
    const toolkit::UserPoint bend = ProjectedByHand(50, 16, OnBox(-2.5, 0.5, 1.5));
    const auto expectOverCD = [&] {
        const std::vector<CanvasOp> string = navy();
        ASSERT_EQ(string.size(), 2u);
        EXPECT_TRUE(Near(string[0].x2, bend.x, 1e-4));
        EXPECT_TRUE(Near(string[0].y2, bend.y, 1e-4));
    };
    clickOption(2);
    expectOverCD();
    // A link carries the choice as the buttons offer it.
    EXPECT_EQ(window::CurrentTask(system()).choice, 3);
    window::RaiseTaskLink(system(), "ex=twopoints&panel=after&choice=3");
    expectOverCD();
    EXPECT_EQ(window::CurrentTask(system()).choice, 3);
    // After the check the routes stand shortest first, and the shortest,
    // √74, is drawn, its button ticked.
    predict(QStringLiteral("9"));
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(option(i)->text().toStdString(), "道" + std::to_string(i + 1));
        EXPECT_EQ(option(i)->isChecked(), i == 0);
    }
    const std::string panel = widget("lengthPanel")->accessibleDescription().toStdString();
    EXPECT_NE(panel.find("いまの長さ 8.60"), std::string::npos) << panel;
    // A new start asks again, with nothing chosen.
    click(button("Command3"));
    EXPECT_EQ(option(0)->text().toStdString(), "BC");
    EXPECT_TRUE(navy().empty());
}

// The verdict, the pupil's own route and how far the prediction is from the
// shortest string, on boxes worked out by hand.
struct Judged {
    const char* link;
    int option;  // -1: the task gives the route
    const char* typed;
    std::vector<std::string> lines;
};

TEST_F(LessonWindow, TheVerdictNamesEveryShortestRouteAndThePredictionMeetsTheShortest) {
    const Judged cases[] = {
        // AE 3, EF 5, FG 5: over BF (5 + 5)² + 3² = 109, 10.440; over BC and
        // over CD alike (5 + 3)² + 5² = 89, 9.434.
        {"ex=box&dims=3,5,5&panel=after",
         0,
         "9",
         {"予想 辺BF上・約9", "AG = √109 ≈ 10.44", "× いちばん短いのは辺BC上と辺CD上を通る道",
          "予想した道のひもの長さ ≈ 10.44", "いちばん短いひもの長さ ≈ 9.43", "予想との差 0.43"}},
        // CD, tied with BC though listed after it, is right.
        {"ex=box&dims=3,5,5&panel=after",
         2,
         "9.5",
         {"予想 辺CD上・約9.5", "AG² = (5 + 3)² + 5²", "= 8² + 5²", "= 64 + 25", "= 89",
          "AG = √89 ≈ 9.43", "○ 予想した道がいちばん短い（辺BC上を通る道も同じ長さ）",
          "予想した道のひもの長さ ≈ 9.43", "いちばん短いひもの長さ ≈ 9.43", "予想との差 0.07"}},
        {"ex=box&dims=3,5,5&panel=after",
         1,
         "9.5",
         {"予想 辺BC上・約9.5", "○ 予想した道がいちばん短い（辺CD上を通る道も同じ長さ）"}},
        // The spider and the fly in a room 30 long, 12 wide and 12 high,
        // 1 from the ceiling and 1 from the floor: straight over the
        // ceiling 11 + 30 + 1 = 42; over five faces √(32² + 24²) = 40, its
        // legs written whole, since the faces between are crossed at places
        // only the answer gives. Both exact, written with = and no decimals.
        {"ex=twopoints&dims=12,12,30&from=15,0,5&to=-15,0,-5&panel=after",
         0,
         "42",
         {"予想 約42", "PQ² = 32² + 24²", "予想した道のひもの長さ = 42",
          "いちばん短いひもの長さ = 40", "予想との差 2.00"}},
        // 直方体の2点 on 3, 4, 5 from A to G, the pupil's route over CD:
        // (3 + 5)² + 4² = 80, 8.944; the shortest over BC, A to B 4 on the
        // top and C to G 3 down the side, 5 along: (4 + 3)² + 5² = 74, 8.602.
        {"ex=twopoints&panel=after",
         2,
         "9",
         {"予想 約9", "予想した道 辺CD", "PQ² = (4 + 3)² + 5²", "= 7² + 5²", "= 49 + 25", "= 74",
          "PQ = √74 ≈ 8.60", "予想した道のひもの長さ ≈ 8.94", "いちばん短いひもの長さ ≈ 8.60",
          "予想との差 0.40"}},
        // The task's own route from A over BF and CG to H on AE 4, EF 3, FG 6,
        // no button to click: its side faces unfold into a strip 3 + 6 + 3
        // long and 4 high, √(12² + 4²) = √160 = 4√10 ≈ 12.649. The face
        // between crosses AE only in part, so the height is written whole.
        {"ex=twopoints&dims=4,3,6&from=3,-1.5,2&to=-3,-1.5,-2&route=BF,CG&panel=after",
         -1,
         "12",
         {"予想 約12", "辺BF,CGを通るとき", "PQ² = (3 + 6 + 3)² + 4²", "= 12² + 4²", "= 144 + 16",
          "= 160", "PQ = √160 = 4√10 ≈ 12.65", "予想との差 0.65"}},
        // The pupil's route over BC, the shortest itself, named as its button
        // named it.
        {"ex=twopoints&panel=after",
         0,
         "8.6",
         {"予想 約8.6", "予想した道 辺BC", "PQ = √74 ≈ 8.60", "予想した道のひもの長さ ≈ 8.60",
          "予想との差 0.00"}},
    };
    for (const Judged& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + std::to_string(c.option));
        window::RaiseTaskLink(system(), c.link);
        if (c.option >= 0) clickOption(c.option);
        predict(QString::fromUtf8(c.typed));
        expectInOrder(c.lines);
    }
    // Both routes of √74 named, in whichever order the ties stand.
    const std::vector<std::string> drawn = texts();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const std::string& text) {
        return text.starts_with("いちばん短い道 ") && text.find("辺BC") != std::string::npos &&
               text.find("辺HE") != std::string::npos && text.ends_with("の2本");
    }));
}

// What the prediction's box makes of what a pupil types, over BC of the
// box 3, 4, 5, √74 = 8.602: the line the working begins with and its
// difference, or the notice.
struct Typed {
    const char* typed;
    const char* line;  // none where it is refused
    const char* off;
    const char* notice;
};

TEST_F(LessonWindow, ThePredictionTakesDecimalsAndRootsAndSaysWhatItCannotHold) {
    const char* noNumber = "ひもの長さの予想を数で入れてください。例：9.5、√74、3√10";
    const char* notLonger = "ひもの長さは0より長くなります。0より大きい数で予想しましょう。";
    const char* tooLarge =
        "その数は大きすぎて、予想の欄には書けません。10000000までの数で入れてください。";
    const Typed cases[] = {
        {" 8.6 ", "予想 辺BC上・約8.6", "予想との差 0.00", nullptr},
        {"１２．５", "予想 辺BC上・約12.5", "予想との差 3.90", nullptr},
        {"√74", "予想 辺BC上・√74 ≈ 8.60", "予想との差 0.00", nullptr},
        // 3√10 = 9.487.
        {"3√10", "予想 辺BC上・3√10 ≈ 9.49", "予想との差 0.88", nullptr},
        {"３√１０", "予想 辺BC上・3√10 ≈ 9.49", "予想との差 0.88", nullptr},
        {"2.5√2", "予想 辺BC上・2.5√2 ≈ 3.54", "予想との差 5.07", nullptr},
        {"10001", "予想 辺BC上・約10001", "予想との差 9992.40", nullptr},
        {"99999", "予想 辺BC上・約99999", "予想との差 99990.40", nullptr},
        {"0", nullptr, nullptr, notLonger},
        {"0.00", nullptr, nullptr, notLonger},
        {"-3", nullptr, nullptr, notLonger},
        {"－√5", nullptr, nullptr, notLonger},
        {"√0", nullptr, nullptr, notLonger},
        {"20000000", nullptr, nullptr, tooLarge},
        {"123456789012345678901234567890", nullptr, nullptr, tooLarge},
        {"", nullptr, nullptr, noNumber},
        {"約9", nullptr, nullptr, noNumber},
        {"√", nullptr, nullptr, noNumber},
        {"3√", nullptr, nullptr, noNumber},
        {"9.5.1", nullptr, nullptr, noNumber},
        {"1e5", nullptr, nullptr, noNumber},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.typed);
        window::RaiseTaskLink(system(), "ex=box&panel=after&choice=2");
        form().Notify("");
        predict(QString::fromUtf8(c.typed));
        if (c.line == nullptr) {
            EXPECT_EQ(form().lastNotice(), c.notice);
            EXPECT_TRUE(widget("lengthPanel")->isHidden());
            EXPECT_FALSE(drawsText("AG²"));
            continue;
        }
        EXPECT_EQ(form().lastNotice(), "");
        expectInOrder({c.line, "AG = √74 ≈ 8.60", c.off});
    }
}

// The option button ticked is the one whose string the exercise draws.
struct Ticked {
    const char* link;
    int ticked;  // -1: none
};

TEST_F(LessonWindow, TheOptionTickedAtTheStartIsTheOneDrawn) {
    const Ticked cases[] = {
        {"ex=box", -1},         // no string until an edge is chosen
        {"ex=tetrahedron", 0},  // to D
        {"ex=pyramid", 0},      // back to A
        {"ex=band", 2},         // k = AE
        {"ex=twopoints", 0},    // 道1, the shortest
        {"ex=twopoints&choice=3", 2},
        // Predicting first, the routes by their edges and none drawn.
        {"ex=twopoints&panel=after", -1},
        {"ex=twopoints&panel=after&choice=2", 1},
    };
    for (const Ticked& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(option(i)->isChecked(), i == c.ticked) << i;
    }
    // Back at the start, and on a box made longer: 道1 drawn again, ticked.
    for (const char* button : {"Command3", "Command2"}) {
        SCOPED_TRACE(button);
        window::RaiseTaskLink(system(), "ex=twopoints&choice=3");
        click(this->button(button));
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(option(i)->isChecked(), i == 0) << i;
    }
}

// The routes beyond the three buttons, and how many of them tie with the
// shortest: on the cube of 2 from A to G each of the six pairs of faces
// round A and G carries √(4² + 2²), three beyond the buttons; on 3, 4, 5
// only 道1 and 道2 carry √74.
TEST_F(LessonWindow, TheRoutesBeyondTheButtonsSayHowManyAreAlsoShortest) {
    const std::regex more("ほかに([0-9]+)本（うち3本も★）");
    window::RaiseTaskLink(system(), "ex=twopoints&dims=2,2,2&panel=show");
    const std::string cube = widget("lengthPanel")->accessibleDescription().toStdString();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(cube, found, more)) << cube;
    EXPECT_GE(std::stoi(found[1]), 3);
    window::RaiseTaskLink(system(), "ex=twopoints&panel=show");
    const std::string box = widget("lengthPanel")->accessibleDescription().toStdString();
    EXPECT_NE(box.find("ほかに"), std::string::npos) << box;
    EXPECT_EQ(box.find("うち"), std::string::npos) << box;
}

// A link whose φ is beyond 90 sets no view, says so, and φ stays.
TEST_F(LessonWindow, ALinkBeyondTheRangeOfPhiIsRefusedAndPhiStays) {
    window::RaiseTaskLink(system(), "ex=box&view=50,120");
    EXPECT_NE(form().lastNotice().find("視点（θは0から180まで、φは0から90までです）"),
              std::string::npos)
        << form().lastNotice();
    EXPECT_EQ(bar("VScroll1")->value(), 16);
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("16"));
    EXPECT_EQ(window::CurrentTask(system()).phi, 16);
}

// The graph beside the panel, each exercise with its point moved off the
// graph's samples by Shift and an arrow: the curve runs from the left-hand
// end to the right-hand one, and the red dot of the place now lies on it.
struct Graphed {
    const char* link;
    int option;  // the box's edge, or -1
};

TEST_F(LessonWindow, TheGraphsCurveReachesBothEndsAndTheDotOfNowLiesOnIt) {
    const Graphed cases[] = {
        {"ex=box", 0},
        {"ex=box", 1},
        {"ex=cylinder", -1},
        {"ex=cone", -1},
        {"ex=twopoints", -1},
        {"ex=band", -1},
        {"ex=prism", -1},
        {"ex=tetrahedron", -1},
        {"ex=tetrahedron&choice=2", -1},
        {"ex=pyramid", -1},
        {"ex=pyramid&choice=2", -1},
    };
    auto& graph = dynamic_cast<toolkit::qt::QtPictureBox&>(system().ui.lengthGraph);
    for (const Graphed& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " " + std::to_string(c.option));
        window::RaiseTaskLink(system(), std::string(c.link) + "&panel=show");
        if (c.option >= 0) clickOption(c.option);
        canvasWidget()->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(canvasWidget(), Qt::Key_Left, Qt::ShiftModifier);
        std::vector<CanvasOp> curve;
        std::optional<CanvasOp> now;
        for (const CanvasOp& op : graph.record()) {
            if (op.kind == CanvasOp::Kind::Line && op.width == 2) curve.push_back(op);
            if (op.kind == CanvasOp::Kind::Dot && op.colour == Rgb{255, 0, 0}) now = op;
        }
        ASSERT_FALSE(curve.empty());
        ASSERT_TRUE(now);
        float left = 1e9f, right = -1e9f;
        for (const CanvasOp& piece : curve) {
            left = std::min({left, piece.x1, piece.x2});
            right = std::max({right, piece.x1, piece.x2});
        }
        EXPECT_NEAR(left, 0, 1e-6);
        EXPECT_NEAR(right, 1, 1e-6);
        // The curve's height at the dot, on the piece under it.
        std::optional<double> height;
        for (const CanvasOp& piece : curve)
            if (piece.x1 <= now->x1 && now->x1 <= piece.x2)
                height =
                    piece.y1 + (now->x1 - piece.x1) / (piece.x2 - piece.x1) * (piece.y2 - piece.y1);
        ASSERT_TRUE(height) << now->x1;
        const toolkit::DevicePoint dot = graph.toDevice(now->x1, now->y1);
        const toolkit::DevicePoint on = graph.toDevice(now->x1, static_cast<float>(*height));
        EXPECT_LT(std::fabs(dot.y - on.y), 1.0) << "pixels off the curve";
    }
}

struct LockCase {
    const char* link;
    bool locked;
    const char* leftOut;  // what the link's notice names, or nothing
};

TEST_F(LessonWindow, ATasksLockHoldsPredictingFirstOnAndSaysSo) {
    const LockCase cases[] = {
        {"ex=box&panel=after&lock=on", true, nullptr},
        {"ex=twopoints&panel=after&lock=on", true, nullptr},
        {"ex=cone&panel=after", false, nullptr},
        {"ex=cone&panel=after&lock=off", false, nullptr},
        {"ex=cone&panel=after&lock=yes", false, "「lock=yes」"},
        // The lock holds only what panel=after turns on.
        {"ex=box&lock=on", false, "「lock=on」"},
    };
    auto* main = dynamic_cast<toolkit::qt::QtMainWindow*>(&topWindow());
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        if (c.leftOut != nullptr) {
            EXPECT_NE(form().lastNotice().find(c.leftOut), std::string::npos)
                << form().lastNotice();
        }
        EXPECT_EQ(main->menuItem("mnuLesson(0)")->text().toStdString(),
                  c.locked ? "予想してから、たしかめる（課題で指定）" : "予想してから、たしかめる");
        const tasklink::TaskState now = window::CurrentTask(system());
        EXPECT_EQ(now.lockPredictFirst, c.locked);
        EXPECT_EQ(tasklink::WriteTaskLink(now).find("&panel=after&lock=on") != std::string::npos,
                  c.locked);
        // The pupil's choice: off where it may be, kept on where it is locked.
        const bool before = scene().predictFirst;
        lesson(0);
        EXPECT_EQ(scene().predictFirst, c.locked || !before);
        EXPECT_EQ(ticked(0), scene().predictFirst);
        if (c.locked) {
            EXPECT_EQ(form().lastNotice(),
                      "この課題では、予想してからたしかめます。先生が決めています。");
        }
    }
}

struct LinkCase {
    const char* link;
    bool predictFirst, map, ruby, ud;
};

TEST_F(LessonWindow, LinksSetTheSwitchesAndReadThemBack) {
    const LinkCase cases[] = {
        {"ex=box&panel=after", true, false, false, false},
        {"ex=box&map=on", false, true, false, false},
        {"ex=cone&panel=after&ruby=on&ud=on", true, false, true, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.link);
        window::RaiseTaskLink(system(), c.link);
        EXPECT_EQ(scene().predictFirst, c.predictFirst);
        EXPECT_EQ(ticked(0), c.predictFirst);
        EXPECT_EQ(ticked(1), c.map);
        EXPECT_EQ(ticked(2), c.ruby);
        EXPECT_EQ(ticked(3), c.ud);
        const tasklink::TaskState now = window::CurrentTask(system());
        EXPECT_EQ(now.predictFirst, c.predictFirst);
        EXPECT_EQ(now.map, c.map);
        EXPECT_EQ(now.ruby, c.ruby);
        EXPECT_EQ(now.udFace, c.ud);
    }
    // The map belongs to the box: said and left out.
    window::RaiseTaskLink(system(), "ex=cylinder&map=on");
    EXPECT_FALSE(ticked(1));
    EXPECT_NE(form().lastNotice().find("地図"), std::string::npos);
}

}  // namespace
