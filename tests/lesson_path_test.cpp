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

#include "support/WindowFixture.h"
#include "window/Events.h"

namespace {

using namespace testing_support;

class LessonPath : public WindowFixture {};

QJsonArray Ops(const std::vector<CanvasOp>& ops) {
    QJsonArray all;
    for (const CanvasOp& op : ops)
        all.append(QJsonArray{op.x1, op.y1, op.x2, op.y2});
    return all;
}

TEST_F(LessonPath, TheTeacherSharesATaskWithTheClasssSite) {
    const char* folder = std::getenv("SURFACE_PATH_LESSON_DIR");
    ASSERT_NE(folder, nullptr) << "SURFACE_PATH_LESSON_DIR names the folder for the page's test";
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(folder)));
    // The box 3 × 4 × 6, turned, the pupils to predict first.
    typeInto("Text3(2)", "6");
    click(button("Command1"));
    setBar("HScroll1", 70);
    setBar("VScroll1", 30);
    window::RaiseClick(system(), "mnuLesson(0)");
    ASSERT_TRUE(scene().predictFirst);
    click(button("Command14"));
    auto* dialog = topWindow().findChild<QDialog*>("share");
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("shareSite"),
                     QStringLiteral("https://school.example/math/site"));
    const QString code = QDir(QString::fromUtf8(folder)).filePath("code.png");
    QFile::remove(code);
    ASSERT_TRUE(dialog->findChild<QLabel*>("shareCode")->pixmap().save(code));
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
    form().RememberSiteAddress("");
}

}  // namespace
