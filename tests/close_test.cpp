// Closing the window in the middle of the glide onto the net ends the program
// as a pupil would see it end: the event loop returns, no step follows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "qt/QtApplication.h"
#include "qt/QtForm1.h"
#include "qt/QtMainWindow.h"

namespace {

int argc = 1;
char name[] = "close_test";
char* argv[] = {name, nullptr};

TEST(ClosingTheWindow, DuringTheGlideEndsTheProgramCleanly) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    auto window = std::make_unique<toolkit::qt::QtForm1>();
    window->show();
    window->findChild<QRadioButton*>("Option1(0)")->click();

    int stepsAfterClose = 0;
    for (const char* bar : {"HScroll5", "HScroll1", "VScroll1"}) {
        QObject::connect(window->findChild<QScrollBar*>(bar), &QScrollBar::valueChanged,
                         [&] { stepsAfterClose += window->closed() ? 1 : 0; });
    }
    QTimer::singleShot(0, window.get(),
                       [&] { window->findChild<QPushButton*>("Command9")->click(); });
    QTimer::singleShot(300, window.get(), [&] { window->close(); });

    const int exitCode = application.exec();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(stepsAfterClose, 0);
    EXPECT_LT(window->findChild<QScrollBar*>("HScroll5")->value(), 90);
    window.reset();
}

// The program's window holds the form under its menu: closing it closes the
// form, and the cylinder's glide stops there too.
TEST(ClosingTheWindow, WithTheMenuDuringTheCylindersGlideEndsTheProgramCleanly) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    auto window = std::make_unique<toolkit::qt::QtMainWindow>();
    window->show();
    window->menuItem("mnuSolid(1)")->trigger();
    toolkit::qt::QtForm1& form = window->form();

    int stepsAfterClose = 0;
    for (const char* bar : {"HScroll5", "HScroll1", "VScroll1"}) {
        QObject::connect(form.findChild<QScrollBar*>(bar), &QScrollBar::valueChanged,
                         [&] { stepsAfterClose += form.closed() ? 1 : 0; });
    }
    QTimer::singleShot(0, window.get(), [&] { form.findChild<QPushButton*>("Command9")->click(); });
    QTimer::singleShot(300, window.get(), [&] { window->close(); });

    const int exitCode = application.exec();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(form.closed());
    EXPECT_EQ(stepsAfterClose, 0);
    EXPECT_LT(form.findChild<QScrollBar*>("HScroll5")->value(), 90);
    window.reset();
}

}  // namespace
