#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "qt/QtApplication.h"

int main(int argc, char* argv[]) {
    // The tests' settings apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    // Tests close windows and go on with the next one.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
