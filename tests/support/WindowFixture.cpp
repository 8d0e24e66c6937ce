/*
 * Runs a real window for a test, with or without its menu, and feeds it input through Qt's own
 * event handling. SetUp builds and shows the window on the virtual clock, the helpers send clicks,
 * keys and mouse events to widgets found by object name, and the canvas record then tells what was
 * drawn. TearDown takes the window down and puts the stored site setting back. The clock and the
 * fixture both point at the window without owning it; top_ holds the ownership.
 */
#include "support/WindowFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <cmath>

namespace testing_support {

// The pump is counted and its wait noted before the callbacks run, so they see their own number.
// The clock moves last, so callbacks and events still read the time at which the wait began. With
// advancePerPump at 0 a wait of 40 moves it by 40; with 5 it moves by 5 whatever was asked.
void VirtualClock::ProcessPendingEvents(std::uint32_t waitMs) {
    ++pumps;
    waits.push_back(waitMs);
    if (onPump) onPump();
    if (pumps == interruptAtPump && interruption) interruption();
    QCoreApplication::processEvents();
    now += advancePerPump == 0 ? waitMs : advancePerPump;
}

// The window keeps using the clock it is given, so the clock has to outlive it; the clock in turn
// learns of the window so that windowClosed() can ask it.
std::unique_ptr<toolkit::qt::QtForm1> MakeWindow(VirtualClock& clock) {
    auto window = std::make_unique<toolkit::qt::QtForm1>(&clock);
    clock.window = window.get();
    return window;
}

void WindowFixture::SetUp() {
    // Read before the window exists, so nothing the window or the test stores is mistaken for the
    // earlier value.
    rememberedSite_ = QSettings().value(QStringLiteral("site"));
    if (withMenu()) {
        auto main = std::make_unique<toolkit::qt::QtMainWindow>(&clock_);
        window_ = &main->form();
        clock_.window = window_;
        top_ = std::move(main);
    } else {
        auto form = MakeWindow(clock_);
        window_ = form.get();
        top_ = std::move(form);
    }
    top_->show();
    QCoreApplication::processEvents();
}

void WindowFixture::TearDown() {
    // Cleared before the window is destroyed, so that windowClosed() answers false from here on
    // instead of asking a dead window.
    clock_.window = nullptr;
    top_.reset();
    // A site typed into 共有 stays with this test, not with the next.
    QSettings settings;
    // An invalid QVariant means the key was absent, so it is removed again rather than stored with
    // an empty value.
    if (rememberedSite_.isValid()) {
        settings.setValue(QStringLiteral("site"), rememberedSite_);
    } else {
        settings.remove(QStringLiteral("site"));
    }
}

void WindowFixture::chooseFromMenu(const char* item) {
    // The cast gives null unless withMenu() returned true. A failed ASSERT leaves only this
    // helper, and the test goes on after the call.
    auto* main = dynamic_cast<toolkit::qt::QtMainWindow*>(top_.get());
    ASSERT_NE(main, nullptr) << "the fixture has no menu";
    QAction* action = main->menuItem(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    QCoreApplication::processEvents();
}

QWidget* WindowFixture::widget(const char* name) {
    // The name is Qt's object name, looked up at any depth below the form.
    QWidget* found = window_->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QScrollBar* WindowFixture::bar(const char* name) {
    return qobject_cast<QScrollBar*>(widget(name));
}

QLineEdit* WindowFixture::box(const char* name) {
    return qobject_cast<QLineEdit*>(widget(name));
}

QRadioButton* WindowFixture::option(int index) {
    // Index 2 looks up "Option1(2)".
    const std::string name = "Option1(" + std::to_string(index) + ")";
    return qobject_cast<QRadioButton*>(widget(name.c_str()));
}

QPushButton* WindowFixture::button(const char* name) {
    return qobject_cast<QPushButton*>(widget(name));
}

QLabel* WindowFixture::label(const char* name) {
    return qobject_cast<QLabel*>(widget(name));
}

std::string WindowFixture::caption(const char* name) {
    // The cast is unchecked: the name must belong to a WrappingButton, not to just any push
    // button.
    return static_cast<toolkit::qt::WrappingButton*>(button(name))->caption().toStdString();
}

QStringList WindowFixture::shownCaption(const char* name) {
    return static_cast<toolkit::qt::WrappingButton*>(button(name))
        ->shownCaption()
        .text()
        .split(QLatin1Char('\n'));
}

void WindowFixture::click(QWidget* target) {
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    QCoreApplication::processEvents();
}

void WindowFixture::clickOption(int index) {
    QRadioButton* radio = option(index);
    // Qt takes a click on a radio button only over its indicator and text, so the click goes near
    // the left edge; the centre of a wide button can lie beyond a short text.
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    QCoreApplication::processEvents();
}

void WindowFixture::setBar(const char* name, int value) {
    bar(name)->setValue(value);
    QCoreApplication::processEvents();
}

void WindowFixture::typeInto(const char* name, const QString& text) {
    QLineEdit* edit = box(name);
    edit->setFocus();
    // With everything selected, one Backspace empties the box, so the new text replaces the old
    // instead of joining it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Plain characters come from the keyboard, the rest as a Japanese input
    // method commits them.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(edit, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    }
}

QPointF WindowFixture::pixelOf(double x, double y) {
    const toolkit::DevicePoint p = canvas().toDevice(static_cast<float>(x), static_cast<float>(y));
    return QPointF(p.x, p.y);
}

void WindowFixture::sendMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                              QPointF position) {
    QWidget* target = canvasWidget();
    QMouseEvent event(type, position, target->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the canvas has handled the event when this returns.
    QApplication::sendEvent(target, &event);
}

void WindowFixture::press(double x, double y) {
    // As in Qt, the first button is the one that caused the event and the second the buttons held
    // afterwards: a press has both, a move only the second, a release only the first.
    sendMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pixelOf(x, y));
}

void WindowFixture::moveTo(double x, double y) {
    sendMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pixelOf(x, y));
}

void WindowFixture::release(double x, double y) {
    sendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pixelOf(x, y));
}

std::vector<CanvasOp> WindowFixture::ops(CanvasOp::Kind kind) {
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : canvas().record())
        if (op.kind == kind) found.push_back(op);
    return found;
}

std::vector<CanvasOp> WindowFixture::routeLines() {
    // Every full redraw begins with 9 axis lines and 36 face edges.
    const std::vector<CanvasOp> all = lines();
    // Without this check a shorter record would put begin() + 45 past the end. A record of 47
    // lines gives the last two, one of exactly 45 gives none.
    if (all.size() <= kAxisAndFaceLines) return {};
    return std::vector<CanvasOp>(all.begin() + kAxisAndFaceLines, all.end());
}

std::string WindowFixture::letterText() {
    std::string text;
    for (const CanvasOp& op : letters()) text += op.text;
    return text;
}

::testing::AssertionResult Near(double actual, double expected, double tolerance) {
    // The limit itself still passes, and a NaN fails because its comparison is false.
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

}  // namespace testing_support
