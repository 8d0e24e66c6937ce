// The lesson's first step on the desktop: the teacher sets a task, gives the
// class's site in 共有 and shows its QR code. The code and the picture go to
// a folder for the page's test, which scans the code and opens the site on
// the pupils' browsers (tests/web/lesson_path.test.mjs).
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "program/Events.h"
#include "program/TaskLinks.h"
#include "support/WindowFixture.h"
#include "tasklink/TaskLink.h"

namespace {

using namespace testing_support;

// Both tests work through menu items (mnuLesson, mnuSolid), so the fixture must build the window
// with its menu.
class LessonPath : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// Flattens each op to [x1, y1, x2, y2], in the order drawn and in the canvas's own units. Colour
// and width are dropped, so a reader can compare only places and counts.
QJsonArray Ops(const std::vector<CanvasOp>& ops) {
    QJsonArray all;
    for (const CanvasOp& op : ops)
        all.append(QJsonArray{op.x1, op.y1, op.x2, op.y2});
    return all;
}

TEST_F(LessonPath, TheTeacherSharesATaskWithTheClasssSite) {
    const char* folder = std::getenv("SURFACE_PATH_LESSON_DIR");
    // Without the variable the test fails rather than skips, since the page's test would have
    // nothing to read.
    ASSERT_NE(folder, nullptr) << "SURFACE_PATH_LESSON_DIR names the folder for the page's test";
    // mkpath also succeeds where the folder already exists, so the two tests can share it in
    // either order.
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(folder)));
    // The box 3 × 4 × 6, turned, the pupils to predict first.
    typeInto("Text3(2)", "6");
    click(button("Command1"));
    setBar("HScroll1", 70);
    setBar("VScroll1", 30);
    window::RaiseClick(system(), "mnuLesson(0)");
    // The link and the picture below are meant to carry this switch, so a click that did not take
    // stops the test here.
    ASSERT_TRUE(scene().predictFirst);
    click(button("shareButton"));
    // Relies on the click returning while the dialog is still there; a dialog that ran its own
    // event loop would hold the test up at the click.
    auto* dialog = topWindow().findChild<QDialog*>("share");
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("shareSite"),
                     QStringLiteral("https://school.example/math/site"));
    const QString code = QDir(QString::fromUtf8(folder)).filePath("code.png");
    // A picture left by an earlier run must not pass for this one's if the save fails.
    QFile::remove(code);
    ASSERT_TRUE(dialog->findChild<QLabel*>("shareCode")->pixmap().save(code));
    // The site is typed without a closing slash and written here with one. The link is read only
    // after the typing, as the dialog then shows it.
    const QJsonObject shared{
        {"site", "https://school.example/math/site/"},
        {"link", dialog->findChild<QLineEdit*>("shareLink")->text()},
        {"lines", Ops(lines())},
        {"dots", Ops(dots())},
    };
    QFile out(QDir(QString::fromUtf8(folder)).filePath("desktop.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(shared).toJson());
    dialog->close();
    // Empties the remembered address so that it does not carry over; a failed ASSERT above returns
    // early and skips this.
    form().RememberSiteAddress("");
}

// States a pupil reaches by hand on the desktop, each with its link, its
// picture and its panel, for the page to open and compare.
TEST_F(LessonPath, StatesReachedOnTheDesktopGoToThePage) {
    const char* folder = std::getenv("SURFACE_PATH_LESSON_DIR");
    ASSERT_NE(folder, nullptr) << "SURFACE_PATH_LESSON_DIR names the folder for the page's test";
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(folder)));
    struct Reached {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Reached> states = {
        {"▲ past 50",
         [&] {
             typeInto("Text3(0)", "50");
             click(button("Command2"));
         }},
        {"the bend point keyed",
         [&] {
             clickOption(1);
             canvasWidget()->setFocus();
             for (int i = 0; i < 7; ++i) QTest::keyClick(canvasWidget(), Qt::Key_Right, Qt::ShiftModifier);
         }},
        {"a crossing of 直方体の2点 keyed",
         [&] {
             chooseFromMenu("mnuSolid(3)");
             canvasWidget()->setFocus();
             QTest::keyClick(canvasWidget(), Qt::Key_Left);
             QTest::keyClick(canvasWidget(), Qt::Key_Left, Qt::ShiftModifier);
         }},
        {"the cone turned and opened",
         [&] {
             chooseFromMenu("mnuSolid(2)");
             setBar("HScroll1", 20);
             setBar("HScroll5", 37);
         }},
    };
    QJsonArray written;
    for (const Reached& state : states) {
        SCOPED_TRACE(state.name);
        // Each state sets out from the box on its opening screen, not from what the state before
        // left behind.
        chooseFromMenu("mnuSolid(0)");
        click(button("Command3"));
        state.reach();
        auto* check = static_cast<QAbstractButton*>(widget("panelCheckBox"));
        // A click toggles, so clicking a box already ticked would close the panel whose
        // description is read below.
        if (!check->isChecked()) click(check);
        written.append(QJsonObject{
            {"name", QString::fromUtf8(state.name)},
            {"link", QString::fromStdString(tasklink::WriteTaskLink(window::CurrentTask(system())))},
            {"lines", Ops(lines())},
            {"dots", Ops(dots())},
            {"panel", widget("lengthPanel")->accessibleDescription()},
        });
    }
    // A file name of its own keeps the other test's desktop.json; out closes, and so flushes, as
    // the test returns.
    QFile out(QDir(QString::fromUtf8(folder)).filePath("desktop-states.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(written).toJson());
}

}  // namespace
