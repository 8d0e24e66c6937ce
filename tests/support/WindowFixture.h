// Drives the real window headless: clicks, scroll-bar values, typing and mouse
// drags on the canvas at positions computed from its user coordinates.
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "qt/QtForm1.h"
#include "qt/QtMainWindow.h"
#include "support/HandGeometry.h"

namespace testing_support {

using toolkit::CanvasOp;
using toolkit::PenStyle;
using toolkit::Rgb;

// A tick counter that moves only when the window waits for events, so timed
// sequences run at once; the events themselves really run.
class VirtualClock : public toolkit::EventPump {
  public:
    std::uint32_t GetTickCount() override { return now; }
    void ProcessPendingEvents(std::uint32_t waitMs) override;
    bool windowClosed() const override { return window != nullptr && window->closed(); }

    const toolkit::qt::QtForm1* window = nullptr;
    std::uint32_t now = 0;
    // How far the clock moves while events are waited for; 0: as far as asked.
    std::uint32_t advancePerPump = 0;
    int pumps = 0;
    std::vector<std::uint32_t> waits;
    // Runs inside the pump with this number (counting from 1), as a pupil's
    // event arriving during that pause would.
    int interruptAtPump = 0;
    std::function<void()> interruption;
    // Runs in every pump, before the waiting events.
    std::function<void()> onPump;
};

// A new window on a virtual clock, not yet shown.
std::unique_ptr<toolkit::qt::QtForm1> MakeWindow(VirtualClock& clock);

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The program's whole window, the menu 「立体」 above the form, instead of
    // the form alone.
    virtual bool withMenu() const { return false; }
    // Picks the menu's item by its name, as the pupil does.
    void chooseFromMenu(const char* item);

    toolkit::qt::QtForm1& form() { return *window_; }
    QWidget& topWindow() { return *top_; }
    window::Form1& system() { return window_->system(); }
    scene::Scene& scene() { return window_->system().scene; }
    toolkit::qt::QtPictureBox& canvas() { return window_->canvas(); }
    QWidget* canvasWidget() { return window_->canvas().widget(); }

    QWidget* widget(const char* name);
    QScrollBar* bar(const char* name);
    QLineEdit* box(const char* name);
    QRadioButton* option(int index);
    QPushButton* button(const char* name);
    QLabel* label(const char* name);
    // What a push button says, and the lines in which it shows it.
    std::string caption(const char* name);
    QStringList shownCaption(const char* name);

    void click(QWidget* target);
    void clickOption(int index);
    void setBar(const char* name, int value);
    void typeInto(const char* name, const QString& text);

    // Mouse on the canvas at user coordinates.
    QPointF pixelOf(double x, double y);
    void press(double x, double y);
    void moveTo(double x, double y);
    void release(double x, double y);

    std::vector<CanvasOp> ops(CanvasOp::Kind kind);
    std::vector<CanvasOp> lines() { return ops(CanvasOp::Kind::Line); }
    std::vector<CanvasOp> dots() { return ops(CanvasOp::Kind::Dot); }
    std::vector<CanvasOp> letters() { return ops(CanvasOp::Kind::Text); }
    // The string: the lines drawn after the axes and the faces.
    std::vector<CanvasOp> routeLines();
    // The letters joined in the order drawn, e.g. "ABCDEFGHAEADHG".
    std::string letterText();
    int clears() { return canvas().clearCount(); }

    VirtualClock clock_;

  private:
    void sendMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                   QPointF position);

    std::unique_ptr<QWidget> top_;
    toolkit::qt::QtForm1* window_ = nullptr;
    QVariant rememberedSite_;
};

// Near-equality for coordinates that went through single precision.
::testing::AssertionResult Near(double actual, double expected, double tolerance = 2e-5);

constexpr std::size_t kAxisAndFaceLines = 9 + 36;

}  // namespace testing_support
