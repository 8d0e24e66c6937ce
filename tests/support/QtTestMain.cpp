#include <gtest/gtest.h>

#include <QApplication>

#include "qt/QtApplication.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    // Tests close windows and go on with the next one.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
