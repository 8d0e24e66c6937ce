// The keyboard's focus in the whole window: where it is as the window opens,
// where it goes after a menu item and after the check, and the menus 立体 and
// 授業 side by side under ← and →.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/WindowFixture.h"

namespace {

using testing_support::WindowFixture;

class FocusTest : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    toolkit::qt::QtMainWindow& mainWindow() {
        return static_cast<toolkit::qt::QtMainWindow&>(topWindow());
    }
    QMenuBar* menuBar() { return mainWindow().menuBar(); }
    // A key to whatever has the keyboard: the open menu, else the focus.
    void press(Qt::Key key) {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing takes the key";
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
    QString openMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu == nullptr ? QString() : menu->title();
    }
};

// As the window shows, before the window system makes it active: some pick
// a control of their own then, others none.
TEST(OpeningFocus, IsOnTheThetaBarAsTheWindowShows) {
    testing_support::VirtualClock clock;
    toolkit::qt::QtMainWindow window(&clock);
    clock.window = &window.form();
    window.show();
    EXPECT_EQ(window.focusWidget(), window.form().findChild<QWidget*>(QStringLiteral("HScroll1")));
    clock.window = nullptr;
}

TEST_F(FocusTest, OpensOnTheThetaBarSoThatTheArrowsTurnTheView) {
    ASSERT_EQ(QApplication::focusWidget(), widget("HScroll1"));
    const struct {
        Qt::Key key;
        const char* theta;
    } steps[] = {{Qt::Key_Right, "51"}, {Qt::Key_Right, "52"}, {Qt::Key_Left, "51"}};
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(box("Text1")->text().toStdString(), step.theta);
    }
}

TEST_F(FocusTest, LeftAndRightMoveBetweenTheMenus) {
    menuBar()->setActiveAction(menuBar()->actions().at(0));
    QCoreApplication::processEvents();
    ASSERT_EQ(openMenu(), QStringLiteral("立体"));
    const struct {
        Qt::Key key;
        const char* menu;
    } steps[] = {{Qt::Key_Right, "授業"}, {Qt::Key_Right, "入試の定番"},
                 {Qt::Key_Right, "立体"}, {Qt::Key_Left, "入試の定番"},
                 {Qt::Key_Left, "授業"},  {Qt::Key_Left, "立体"}};
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(openMenu().toStdString(), step.menu);
    }
}

TEST_F(FocusTest, AMenuItemChosenByKeyGivesTheFocusBack) {
    menuBar()->setActiveAction(menuBar()->actions().at(0));
    QCoreApplication::processEvents();
    ASSERT_EQ(openMenu(), QStringLiteral("立体"));
    // The menu opens with no item lit; ↓ lights 直方体, another 円柱.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu->activeAction(), nullptr);
    ASSERT_EQ(menu->activeAction()->text(), QStringLiteral("円柱"));
    press(Qt::Key_Return);
    EXPECT_EQ(openMenu(), QString());
    EXPECT_TRUE(mainWindow().menuItem("mnuSolid(1)")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), widget("HScroll1"));
    press(Qt::Key_Right);
    EXPECT_EQ(box("Text1")->text().toStdString(), "51");
}

TEST_F(FocusTest, TheCheckByKeyPassesTheFocusOnToTheNextControl) {
    chooseFromMenu("mnuLesson(0)");
    clickOption(0);
    typeInto("predictionBox", QStringLiteral("9"));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), widget("checkButton"));
    press(Qt::Key_Space);
    EXPECT_FALSE(widget("checkButton")->isVisible()) << "the check was not made";
    // checkButton hid itself; after it in the window's Tab order comes カードにする.
    EXPECT_EQ(QApplication::focusWidget(), widget("cardButton"));
}

}  // namespace
