// The animated switch of viewpoint onto the net and back, and the pause that
// paces it. Sequences run on a virtual clock; one test uses the real one.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <functional>

#include "net/ViewSwitch.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

struct Step {
    char bar;  // 'U' unfold, 'T' theta, 'P' phi
    int value;
    bool operator==(const Step& other) const { return bar == other.bar && value == other.value; }
};

std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.bar << step.value;
}

std::vector<Step> Steps(char bar, std::vector<int> values) {
    std::vector<Step> steps;
    for (int value : values) steps.push_back({bar, value});
    return steps;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    const int step = to < from ? -1 : 1;
    for (int v = from; v != to + step; v += step) values.push_back(v);
    return values;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const char* const kToNet = "展開図へ視点切り替え";
const char* const kBack = "元の視点に戻す";

class ViewSwitchTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        const std::pair<const char*, char> bars[] = {
            {"HScroll5", 'U'}, {"HScroll1", 'T'}, {"VScroll1", 'P'}};
        for (const auto& [name, tag] : bars) {
            const char letter = tag;
            QObject::connect(bar(name), &QScrollBar::valueChanged, [this, letter](int value) {
                steps.push_back({letter, value});
            });
        }
    }

    void switchView() {
        steps.clear();
        clock_.waits.clear();
        click(button("Command9"));
    }

    std::string caption9() { return caption("Command9"); }

    std::vector<Step> steps;
};

std::vector<int> Tens(int from) {
    std::vector<int> values;
    for (int k = 1; k <= 30; ++k) values.push_back(from + 3 * k);
    return values;
}

TEST_F(ViewSwitchTest, FromTheStartViewWithBFAndBack) {
    clickOption(0);
    switchView();
    EXPECT_EQ(steps, Steps('U', Tens(0)) + Steps('T', Range(51, 90)) + Steps('P', Range(15, 0)));
    EXPECT_EQ(clock_.waits.size(), 31u + 41u + 17u);
    for (std::uint32_t wait : clock_.waits) EXPECT_EQ(wait, 40u);
    EXPECT_EQ(caption9(), kBack);
    EXPECT_EQ(scene().netViewState, 1);
    EXPECT_EQ(letterText(), "BCFGAE");
    EXPECT_EQ(routeLines().size(), 2u);

    switchView();
    EXPECT_EQ(steps, (std::vector<Step>{{'U', 0}, {'T', 50}, {'P', 16}}));
    EXPECT_TRUE(clock_.waits.empty()) << "no pause on the way back";
    EXPECT_EQ(caption9(), kToNet);
    EXPECT_EQ(scene().netViewState, 0);
    EXPECT_EQ(box("Text1")->text(), "50");
    EXPECT_EQ(box("Text2")->text(), "16");
    EXPECT_EQ(box("Text6")->text(), "0");
}

TEST_F(ViewSwitchTest, EveryStepComesAfterItsPause) {
    clickOption(0);
    // One log of pauses ('.') and steps, in the order they happen.
    std::string log;
    const int pumpsBefore = clock_.pumps;
    std::size_t stepsSeen = 0;
    const auto note = [&] {
        for (; stepsSeen < steps.size(); ++stepsSeen) log += steps[stepsSeen].bar;
    };
    QObject::connect(bar("HScroll5"), &QScrollBar::valueChanged, note);
    QObject::connect(bar("HScroll1"), &QScrollBar::valueChanged, note);
    QObject::connect(bar("VScroll1"), &QScrollBar::valueChanged, note);
    steps.clear();
    clock_.onPump = [&] { log += '.'; };
    click(button("Command9"));
    EXPECT_EQ(clock_.pumps - pumpsBefore, 31 + 41 + 17);
    // Each phase's first turn only pauses; every later turn pauses, then steps.
    std::string expected = "..U";
    for (int k = 2; k <= 30; ++k) expected += ".U";
    expected += "..T";
    for (int v = 52; v <= 90; ++v) expected += ".T";
    expected += "..P";
    for (int v = 14; v >= 0; --v) expected += ".P";
    EXPECT_EQ(log, expected);
}

TEST_F(ViewSwitchTest, WithCDTheViewerEndsStraightAbove) {
    clickOption(2);
    switchView();
    EXPECT_EQ(steps, Steps('U', Tens(0)) + Steps('T', Range(51, 90)) + Steps('P', Range(17, 90)));
    EXPECT_EQ(clock_.waits.size(), 31u + 41u + 75u);
}

TEST_F(ViewSwitchTest, UnfoldAngleStepsRoundHalvesToEven) {
    clickOption(1);
    setBar("HScroll5", 45);
    switchView();
    const std::vector<int> unfold = {46, 48, 50, 51, 52, 54, 56, 57, 58, 60, 62, 63, 64, 66, 68,
                                     69, 70, 72, 74, 75, 76, 78, 80, 81, 82, 84, 86, 87, 88, 90};
    EXPECT_EQ(steps, Steps('U', unfold) + Steps('T', Range(51, 90)) + Steps('P', Range(15, 0)));
}

TEST_F(ViewSwitchTest, PhasesAlreadyAtTheirTargetAreSkippedWithoutPausing) {
    clickOption(0);
    setBar("HScroll5", 90);
    setBar("HScroll1", 90);
    setBar("VScroll1", 0);
    switchView();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(clock_.waits.empty());
    EXPECT_EQ(caption9(), kBack);
}

TEST_F(ViewSwitchTest, ThetaAbove90CountsDown) {
    clickOption(0);
    setBar("HScroll5", 90);
    setBar("HScroll1", 150);
    setBar("VScroll1", 0);
    switchView();
    EXPECT_EQ(steps, Steps('T', Range(149, 90)));
    EXPECT_EQ(clock_.waits.size(), 61u);
}

TEST_F(ViewSwitchTest, WithNoEdgeChosenOnlyTheViewTurns) {
    clickOption(0);
    click(label("Label5(0)"));
    ASSERT_TRUE(button("Command9")->isVisible());
    switchView();
    EXPECT_EQ(steps, Steps('U', Tens(0)) + Steps('T', Range(51, 90)) + Steps('P', Range(15, 0)));
    EXPECT_EQ(scene().ptX[9], scene().ptX[1]) << "no face moves";
    EXPECT_EQ(routeLines().size(), 0u);
    EXPECT_EQ(box("Text6")->text(), "90");
}

TEST_F(ViewSwitchTest, ChoosingAnEdgeAfterTheSwitchKeepsTheWayBack) {
    clickOption(0);
    switchView();
    clickOption(1);
    EXPECT_EQ(bar("HScroll5")->value(), 0);
    EXPECT_EQ(bar("HScroll1")->value(), 90);
    EXPECT_EQ(caption9(), kBack);
    switchView();
    EXPECT_EQ(steps, (std::vector<Step>{{'T', 50}, {'P', 16}}));
    EXPECT_EQ(caption9(), kToNet);
}

TEST_F(ViewSwitchTest, AClickDuringTheAnimationStartsASecondSwitchInsideTheFirst) {
    clickOption(0);
    clock_.interruptAtPump = 11;  // the unfold angle stands at 27 then
    clock_.interruption = [this] { button("Command9")->click(); };
    switchView();
    // The inner switch ran to its end first, saving 27, 50 and 16. The outer
    // one then went on reading those shared saved values: its unfold steps
    // from k = 10 are 27 + k * 63 / 30, rounded (48, 50.1, 52.2, ...), and its
    // turns start again from 50 and 16.
    const std::vector<int> inner = {29, 31, 33, 35, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58,
                                    61, 63, 65, 67, 69, 71, 73, 75, 77, 80, 82, 84, 86, 88, 90};
    const std::vector<int> outerRest = {48, 50, 52, 54, 56, 58, 61, 63, 65, 67, 69,
                                        71, 73, 75, 77, 80, 82, 84, 86, 88, 90};
    const std::vector<Step> expected = Steps('U', {3, 6, 9, 12, 15, 18, 21, 24, 27}) +
                                       Steps('U', inner) + Steps('T', Range(51, 90)) +
                                       Steps('P', Range(15, 0)) + Steps('U', outerRest) +
                                       Steps('T', Range(50, 90)) + Steps('P', Range(16, 0));
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(caption9(), kBack);
    // The way back leads to the angles saved by the inner switch.
    switchView();
    EXPECT_EQ(bar("HScroll5")->value(), 27);
    EXPECT_EQ(bar("HScroll1")->value(), 50);
    EXPECT_EQ(bar("VScroll1")->value(), 16);
}

TEST_F(ViewSwitchTest, EventsArrivingDuringAPauseRunAtOnce) {
    clickOption(0);
    clock_.interruptAtPump = 45;  // during the turn of theta
    clock_.interruption = [this] { bar("VScroll1")->setValue(40); };
    switchView();
    // The pupil's phi of 40 was drawn; the animation's phi phase started from
    // the value it saved at the click.
    const auto at = std::find(steps.begin(), steps.end(), Step{'P', 40});
    ASSERT_NE(at, steps.end());
    EXPECT_EQ(at[1].bar, 'T');
    EXPECT_EQ(steps.back(), (Step{'P', 0}));
}

TEST_F(ViewSwitchTest, CommandThreeFromTheNetViewStartsAfresh) {
    clickOption(0);
    switchView();
    click(button("Command3"));
    EXPECT_EQ(caption9(), kToNet);
    EXPECT_EQ(scene().netViewState, 0);
    EXPECT_FALSE(button("Command9")->isVisible());
    clickOption(2);
    EXPECT_TRUE(button("Command9")->isVisible());
    switchView();
    EXPECT_EQ(caption9(), kBack);
    EXPECT_EQ(bar("VScroll1")->value(), 90);
}

TEST_F(ViewSwitchTest, ClosingTheWindowDuringTheAnimationStopsIt) {
    clickOption(0);
    clock_.interruptAtPump = 20;
    clock_.interruption = [this] { form().close(); };
    switchView();
    EXPECT_TRUE(form().closed());
    EXPECT_EQ(clock_.pumps, 20) << "no pause after the close";
    EXPECT_EQ(steps.size(), 18u) << "no step after the close";
    EXPECT_EQ(caption9(), kToNet);
}

TEST_F(ViewSwitchTest, TheInitialScreenOrANewLengthDuringTheGlideEndsIt) {
    const struct {
        const char* what;
        const char* clicked;
        const char* startAE;  // typed before the edge is chosen
        bool ends;
        const char* AE;  // afterwards
    } cases[] = {
        {"the initial screen", "Command3", "3", true, "3"},
        {"a longer AE", "Command2", "3", true, "3.5"},
        {"a shorter AE", "Command4", "3", true, "2.5"},
        {"a refused shorter AE", "Command4", "0.5", false, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(button("Command3"));
        typeInto("Text3(0)", c.startAE);
        clickOption(0);
        clock_.pumps = 0;
        std::size_t stepsAtTheClick = 0;
        clock_.interruptAtPump = 20;  // in the unfold phase
        clock_.interruption = [&] {
            button(c.clicked)->click();
            stepsAtTheClick = steps.size();
        };
        switchView();
        EXPECT_EQ(box("Text3(0)")->text(), c.AE);
        if (c.ends) {
            EXPECT_EQ(clock_.pumps, 20) << "no pause after the reset";
            EXPECT_EQ(steps.size(), stepsAtTheClick) << "no step after the reset";
            EXPECT_EQ(bar("HScroll1")->value(), 50);
            EXPECT_EQ(bar("VScroll1")->value(), 16);
            EXPECT_EQ(bar("HScroll5")->value(), 0);
            EXPECT_EQ(box("Text6")->text(), "0");
            EXPECT_EQ(scene().netViewState, 0);
            EXPECT_EQ(caption9(), kToNet);
            EXPECT_FALSE(button("Command9")->isVisible());
            EXPECT_FALSE(option(0)->isChecked());
            EXPECT_EQ(lines().size(), kAxisAndFaceLines) << "the closed box, no string";
            EXPECT_EQ(letterText(), "ABCDEFGHAEADHG");
        } else {
            EXPECT_EQ(clock_.pumps, 31 + 41 + 17);
            EXPECT_EQ(scene().netViewState, 1);
            EXPECT_EQ(caption9(), kBack);
        }
        clock_.interruptAtPump = 0;
    }
}

// The same state gives the same picture, pixel for pixel, however it was
// reached: the window's first one, or the initial screen after the box was
// opened, by the bar or during the glide.
TEST_F(ViewSwitchTest, TheInitialScreenGivesTheWindowsFirstPictureAgain) {
    const QImage first = canvas().widget()->raster().copy();
    // Each picture is shown, as the screen would, before the next is drawn.
    const auto shown = [this] { canvas().widget()->raster(); };
    const struct {
        const char* what;
        std::function<void()> open;
    } cases[] = {
        {"opened by the bar",
         [&] {
             for (const int angle : {10, 20, 30}) {
                 setBar("HScroll5", angle);
                 shown();
             }
         }},
        {"during the glide",
         [&] {
             clock_.interruptAtPump = 20;
             clock_.interruption = [this] { button("Command3")->click(); };
             QObject::connect(bar("HScroll5"), &QScrollBar::valueChanged, shown);
             switchView();
             QObject::disconnect(bar("HScroll5"), &QScrollBar::valueChanged, nullptr, nullptr);
             clock_.interruptAtPump = 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clickOption(0);
        shown();
        c.open();
        click(button("Command3"));
        const QImage& again = canvas().widget()->raster();
        ASSERT_EQ(again.size(), first.size());
        int differ = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) differ += first.pixel(x, y) != again.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels that differ from the first picture";
    }
}

// Each step costs the device time to draw: here the clock runs on by that
// much whenever a bar's step is drawn. The glide keeps its own clock: a step
// is due 40 ms after the one before was due, so the glide from the start
// view with BF lasts 89 × 40 ms whatever the drawing took, as long as it
// took less than 40 ms; a step that took longer is followed at once.
TEST_F(ViewSwitchTest, TheGlideKeepsItsPaceWhateverTheDrawingTakes) {
    struct Slow {
        std::uint32_t drawingMs;
        std::uint32_t lastingMs;  // from the click to the last step drawn
        std::uint32_t laterWait;  // each pause after the first
    };
    // 89 steps: 31 to open, 41 across, 17 down, each with its pause before
    // it. The first of each stretch sets its bar to the value it holds and
    // draws nothing, so the pause after it, the 2nd, 33rd and 74th, waits
    // its whole 40 ms. With 25 ms of drawing every other pause after the
    // first waits 15 ms, and the last step's drawing ends 25 ms after it was
    // due. With 50 ms every step drawn is late and the next follows at once:
    // 4 pauses of 40 ms and 86 drawings of 50 ms.
    std::uint32_t drawing = 0;
    for (const char* name : {"HScroll5", "HScroll1", "VScroll1"})
        QObject::connect(bar(name), &QScrollBar::valueChanged, [this, &drawing] { clock_.now += drawing; });
    for (const Slow slow : {Slow{0, 89 * 40, 40}, Slow{25, 89 * 40 + 25, 15}, Slow{50, 4 * 40 + 86 * 50, 0}}) {
        SCOPED_TRACE(slow.drawingMs);
        drawing = 0;
        click(button("Command3"));
        clickOption(0);
        drawing = slow.drawingMs;
        const std::uint32_t start = clock_.now;
        switchView();
        const std::uint32_t lasted = clock_.now - start;
        drawing = 0;
        ASSERT_EQ(clock_.waits.size(), 89u);
        EXPECT_EQ(clock_.waits.front(), 40u);
        for (std::size_t i = 1; i < clock_.waits.size(); ++i)
            EXPECT_EQ(clock_.waits[i], i == 1 || i == 32 || i == 73 ? 40u : slow.laterWait) << i;
        EXPECT_EQ(lasted, slow.lastingMs);
        EXPECT_EQ(scene().netViewState, 1);
    }
}

class PauseTest : public WindowFixture {};

TEST_F(PauseTest, ZeroReturnsAtOnce) {
    net::Pause(system(), 0);
    net::Pause(system(), -5);
    EXPECT_EQ(clock_.pumps, 0);
}

TEST_F(PauseTest, WaitsForTheTimeThatRemainsAcrossTheCounterWrap) {
    clock_.now = 0xFFFFFFF0u;
    clock_.advancePerPump = 15;
    net::Pause(system(), 40);
    EXPECT_EQ(clock_.waits, (std::vector<std::uint32_t>{40, 25, 10}));
    EXPECT_EQ(clock_.now, 0xFFFFFFF0u + 45u);
}

TEST(PauseOnTheRealClock, WaitsAndRunsEventsMeanwhile) {
    toolkit::qt::QtForm1 window;
    window.show();
    QCoreApplication::processEvents();
    // An event already waiting, so that a loaded machine cannot make it late.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    const auto start = std::chrono::steady_clock::now();
    net::Pause(window.system(), 40);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(40));
    EXPECT_TRUE(ran);
}

TEST(PauseOnTheRealClock, ClosingDuringTheGlideEndsItCleanly) {
    toolkit::qt::QtForm1 window;
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QRadioButton*>("Option1(0)")->click();
    int stepsAfterClose = 0;
    QObject::connect(window.findChild<QScrollBar*>("HScroll5"), &QScrollBar::valueChanged,
                     [&] { stepsAfterClose += window.closed() ? 1 : 0; });
    QTimer::singleShot(150, &window, [&window] { window.close(); });
    window.findChild<QPushButton*>("Command9")->click();
    EXPECT_TRUE(window.closed());
    EXPECT_EQ(stepsAfterClose, 0);
    EXPECT_LT(window.findChild<QScrollBar*>("HScroll5")->value(), 90);
}

}  // namespace
