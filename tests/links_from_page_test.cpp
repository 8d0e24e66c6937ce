// States a pupil reached by hand on the page, each written as a link there
// (tests/web/links_across.test.mjs): opened in the window, the same picture
// and panel as the page had.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

#include "program/Events.h"
#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

class LinksFromThePage : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }
};

// Items are paired by position, so the window and the page must list their lines or dots in the
// same order. QJsonArray gives an undefined value past its end, which reads as 0; a page entry
// with only two numbers therefore asks for 0 in x2 and y2.
void ExpectSame(const std::vector<CanvasOp>& drawn, const QJsonArray& page, const char* kind) {
    // A differing count leaves this helper alone; the caller goes on to its next comparison.
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(page.size())) << kind;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const QJsonArray op = page.at(static_cast<qsizetype>(i)).toArray();
        const float mine[] = {drawn[i].x1, drawn[i].y1, drawn[i].x2, drawn[i].y2};
        for (qsizetype k = 0; k < 4; ++k)
            EXPECT_NEAR(mine[k], op.at(k).toDouble(), 1e-4) << kind << " " << i;
    }
}

TEST_F(LinksFromThePage, OpenInTheWindowAsThePageShowedThem) {
    const char* folder = std::getenv("SURFACE_PATH_LESSON_DIR");
    ASSERT_NE(folder, nullptr) << "SURFACE_PATH_LESSON_DIR names the page's folder";
    QFile in(QDir(QString::fromUtf8(folder)).filePath("page-states.json"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "the page's test writes page-states.json first";
    const QJsonArray states = QJsonDocument::fromJson(in.readAll()).array();
    // Text that does not parse also ends up as an empty array, and the loop below would then pass
    // without comparing anything.
    ASSERT_FALSE(states.isEmpty());
    for (const QJsonValue& value : states) {
        const QJsonObject state = value.toObject();
        SCOPED_TRACE(state.value("name").toString().toStdString());
        const std::string link = state.value("link").toString().toStdString();
        // The states share one window with no reset between them, so a link has to replace
        // whatever the link before it left behind.
        window::RaiseTaskLink(system(), link);
        EXPECT_EQ(form().lastNotice(), "") << link;
        ExpectSame(lines(), state.value("lines").toArray(), "line");
        ExpectSame(dots(), state.value("dots").toArray(), "dot");
        EXPECT_EQ(widget("lengthPanel")->accessibleDescription(), state.value("panel").toString()) << link;
    }
}

}  // namespace
