// A seeded storm of random events on the real window: clicks on everything a
// pupil can click, scroll-bar values, hostile texts, drags, keys, resizes,
// minimising, and all of that again during the glide. After every event the
// picture holds only finite coordinates, the bars stay in range and the
// handler came back. STORM_SEED repeats a run; STORM_EVENTS sets its length.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <random>

#include "form/ControlTable.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// Some entries are no number at all, some are written in full-width digits, and some sit just past
// a limit, such as 32767.5 and -32769 around the signed 16-bit range. The picks below take the
// size from the array, so a new entry needs no other change, though it alters what a given seed
// replays.
const char* const kHostileTexts[] = {
    "",         "abc",    "nan",       "inf",         "-inf",
    "1e308",    "-5",     "0",         "0.5",         "３．５",
    "－２",     "１２ab", "   7",      "99999999999", "-4.9999999999999991",
    "+-3",      "1.2.3",  "0.0000001", "-0",          "1234567.25",
    "テキスト", "９０",   "180",       "-180",        "32767.5",
    "-32769",
};

// An unset variable gives the fallback. A set one is read up to its first non-digit, so "12x"
// gives 12 and "x" gives 0.
long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text == nullptr ? fallback : std::strtol(text, nullptr, 10);
}

// runStorm() alternates act() and sound(). The clock's hook can call act() again while an outer
// act() is still running, so sound() looks only once the outermost event and all those nested in
// it have returned.
class StormTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Qt holds resize() to the minimum size, so with the minimum left in place the tiny sizes
        // asked for in act() would not be reached.
        form().setMinimumSize(0, 0);  // a window manager may ignore it
        topWindow().setMinimumSize(0, 0);
        seed_ = static_cast<unsigned>(EnvNumber("STORM_SEED", 20261222));
        // Every choice draws from this one generator, so adding or reordering a draw changes the
        // rest of the run. The standard leaves the distributions' algorithms open, so a seed is
        // repeatable only with the same library.
        random_.seed(seed_);
        // Now and then an event arrives during a pause of the glide.
        clock_.onPump = [this] {
            // With the limit at 2, at most two events nest inside an outer one. At that depth the
            // test stops before drawing a number.
            if (depth_ < 2 && chance(0.08)) {
                ++depth_;
                act();
                --depth_;
            }
        };
    }

    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(random_) < p; }
    // Gives 0 to n - 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(random_); }
    double between(double a, double b) { return std::uniform_real_distribution<>(a, b)(random_); }

    // Picks evenly among the named widgets now visible, or gives null when none is, which callers
    // must check.
    QWidget* anyShown(const std::vector<const char*>& names) {
        std::vector<QWidget*> shown;
        for (const char* name : names)
            if (widget(name)->isVisible()) shown.push_back(widget(name));
        return shown.empty() ? nullptr : shown[pick(static_cast<int>(shown.size()))];
    }

    // One thing a pupil might do.
    void act() {
        // With the menus, their items, the keys that move P on a round solid,
        // and predictions too.
        switch (pick(withMenu() ? 12 : 10)) {
            case 0:
                // The cast is unchecked, so only names of push buttons belong in this list.
                if (QWidget* b = anyShown({"Command2", "Command3", "Command4", "Command5",
                                           "Command6", "Command7", "Command8", "copyFigureButton"}))
                    static_cast<QPushButton*>(b)->click();
                break;
            case 1:
                // Pressed one time in four between events, but one in twenty from inside another.
                if (chance(depth_ == 0 ? 0.25 : 0.05)) button("Command9")->click();
                break;
            case 2:
                option(pick(3))->click();
                break;
            case 3:
                if (QWidget* l = anyShown({"Label5(0)", "Label5(1)", "Label5(2)"}))
                    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                else
                    qobject_cast<QCheckBox*>(widget("panelCheckBox"))->click();
                break;
            case 4: {
                const char* bars[] = {"HScroll1", "VScroll1", "HScroll5"};
                QScrollBar* b = bar(bars[pick(3)]);
                // The + 1 lets the bar reach its end: a maximum of 180 gives pick(181), which is 0
                // to 180.
                b->setValue(pick(b->maximum() + 1));
                break;
            }
            case 5: {
                const char* boxes[] = {"Text1",    "Text2",    "Text3(0)",
                                       "Text3(1)", "Text3(2)", "Text6"};
                // The string from std::to_string lives only to the end of this statement, so
                // fromUtf8 has to copy it here; a pointer kept for later would dangle.
                box(boxes[pick(6)])
                    ->setText(QString::fromUtf8(chance(0.8)
                                                    ? kHostileTexts[pick(std::size(kHostileTexts))]
                                                    : std::to_string(between(-1e6, 1e6)).c_str()));
                break;
            }
            case 6: {
                press(between(-4, 4), between(-3, 4));
                for (int i = 0; i < 3; ++i) moveTo(between(-4, 4), between(-3, 4));
                release(between(-4, 4), between(-3, 4));
                break;
            }
            case 7: {
                const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
                QTest::keyClick(canvasWidget(), keys[pick(4)],
                                chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            case 8:
                if (depth_ == 0) {
                    // Width and height are picked apart, so the five pairs give 25 sizes, 2000 by
                    // 0 among them.
                    const int sizes[][2] = {{1, 1}, {721, 0}, {0, 596}, {2000, 1400}, {705, 569}};
                    if (chance(0.5))
                        topWindow().resize(sizes[pick(5)][0], sizes[pick(5)][1]);
                    else
                        topWindow().resize(pick(1500) + 1, pick(1100) + 1);
                }
                break;
            case 9:
                if (depth_ == 0) {
                    topWindow().showMinimized();
                    // Lets the window handle being minimised before it is restored.
                    QCoreApplication::processEvents();
                    topWindow().showNormal();
                }
                break;
            case 10:
                if (chance(0.3)) {
                    // This case and the next are reached only when withMenu() holds, as pick(10)
                    // stops at 9. The count comes from the menu itself, so added items are
                    // covered.
                    const int items = static_cast<int>(window::SolidMenu().items.size());
                    const std::string item = "mnuSolid(" + std::to_string(pick(items)) + ")";
                    chooseFromMenu(item.c_str());
                } else {
                    QTest::keyClick(canvasWidget(), chance(0.5) ? Qt::Key_Up : Qt::Key_Down,
                                    chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
                }
                break;
            case 11:
                if (chance(0.2)) {
                    const int items = static_cast<int>(window::LessonMenu().items.size());
                    const std::string item = "mnuLesson(" + std::to_string(pick(items)) + ")";
                    chooseFromMenu(item.c_str());
                } else if (!widget("checkButton")->isHidden()) {
                    // Nine in ten predictions are plain numbers from 0 to 30, and the button is
                    // pressed straight after, so each text is put to use.
                    box("predictionBox")->setText(QString::fromUtf8(
                        chance(0.1) ? kHostileTexts[pick(std::size(kHostileTexts))]
                                    : std::to_string(between(0, 30)).c_str()));
                    button("checkButton")->click();
                }
                break;
        }
        // Delivers what the event left queued, so that sound() sees its effects.
        QCoreApplication::processEvents();
    }

    ::testing::AssertionResult sound() {
        for (const toolkit::Canvas* c : {&system().ui.Picture1(1), &system().ui.lengthGraph})
            for (const CanvasOp& op : c->record())
                if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
                    !std::isfinite(op.y2))
                    return ::testing::AssertionFailure() << "a coordinate that is not finite";
        // The limits are written out rather than read from the bars, so a bar whose own maximum
        // had grown to 200 would fail here once it stood at 190.
        const std::pair<const char*, int> ranges[] = {
            {"HScroll1", 180}, {"VScroll1", 90}, {"HScroll5", 90}};
        for (const auto& [name, maximum] : ranges)
            if (bar(name)->value() < 0 || bar(name)->value() > maximum)
                return ::testing::AssertionFailure() << name << " at " << bar(name)->value();
        return ::testing::AssertionSuccess();
    }

    void runStorm() {
        // Adds the seed to any failure reported below.
        SCOPED_TRACE("STORM_SEED=" + std::to_string(seed_));
        const long events = EnvNumber("STORM_EVENTS", 20000);
        // A hang, not a slow machine: an ordinary event takes milliseconds.
        constexpr qint64 kHandlerBoundMs = 10000;
        for (long i = 0; i < events; ++i) {
            QElapsedTimer timer;
            timer.start();
            act();
            // Either assertion ends the storm at its first failure. If event 41 fails, the same
            // seed with STORM_EVENTS=42 runs just far enough to meet it again.
            ASSERT_LT(timer.elapsed(), kHandlerBoundMs) << "event " << i;
            ASSERT_TRUE(sound()) << "event " << i;
        }
    }

    unsigned seed_ = 0;
    std::mt19937 random_;
    // How many events are nested in the outer one; 0 while no hook is acting.
    int depth_ = 0;
};

TEST_F(StormTest, NothingAPupilDoesBreaksThePicture) {
    runStorm();
}

// The same storm with the menu 「立体」, on all three exercises.
class MenuStormTest : public StormTest {
  protected:
    // Widens the choice in act() from ten kinds of event to twelve.
    bool withMenu() const override { return true; }
};

TEST_F(MenuStormTest, NothingAPupilDoesOnAnyExerciseBreaksThePicture) {
    runStorm();
}

}  // namespace
