#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>

#include "qt/QtApplication.h"

int main(int argc, char* argv[]) {
    // The tests' settings apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    // Under ctest, each test keeps them in a folder of its own, so that a site
    // one test types into 共有 never shows in another running beside it.
    if (const char* folder = std::getenv("SURFACE_PATH_TEST_SETTINGS"))
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromLocal8Bit(folder));
    // Tests close windows and go on with the next one.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
