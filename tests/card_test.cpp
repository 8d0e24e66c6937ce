// The pupil's card laid out, with letters of known widths: worked out by
// hand from its margins of 16 pixels and its lines 26 apart.
#include "lesson/Card.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each letter 20 pixels wide in the bold title and 18 in the lines, as
// many bytes as UTF-8 gives it.
double Width(const std::string& text, double pixels, bool bold) {
    double letters = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++letters;
    EXPECT_EQ(pixels, bold ? 20 : 18);
    return letters * (bold ? 20 : 18);
}

std::string Times(int n, const std::string& letter) {
    std::string text;
    for (int i = 0; i < n; ++i) text += letter;
    return text;
}

TEST(Card, TheTitleBreaksBetweenLettersWhereItWouldPassTheMargin) {
    // 680 across for the title inside 712: 34 letters of 20 a line.
    const struct {
        const char* what;
        std::string title;
        std::vector<std::string> lines;
    } cases[] = {
        {"34 letters fill one line", Times(34, "あ"), {Times(34, "あ")}},
        {"a 35th breaks", Times(35, "あ"), {Times(34, "あ"), "あ"}},
        {"letters of one byte and of three",
         Times(20, "A") + Times(20, "辺"),
         {Times(20, "A") + Times(14, "辺"), Times(6, "辺")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const toolkit::Card card = lesson::LayOutCard(c.title, {}, "face", 680, 500, Width);
        ASSERT_EQ(card.texts.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(card.texts[i].text, c.lines[i]);
            EXPECT_TRUE(card.texts[i].bold);
            EXPECT_EQ(card.texts[i].x, 16);
            EXPECT_EQ(card.texts[i].y, 16 + 26.0 * static_cast<double>(i));
        }
    }
}

TEST(Card, ThePictureAtItsOwnSizeBetweenTheTitleAndTheLines) {
    const struct {
        const char* what;
        double figureWidth, figureHeight;
        double width, figureX;
    } cases[] = {
        // As wide as the picture and its margins.
        {"a wide picture", 680, 500, 712, 16},
        // At least 640 inside the margins, the picture centred: (672 - 300) / 2.
        {"a narrow picture", 300, 200, 672, 186},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const toolkit::Card card =
            lesson::LayOutCard(Times(35, "あ"), {"長さ AE=3", "AG = √74"}, "BIZ UDPゴシック",
                               c.figureWidth, c.figureHeight, Width);
        EXPECT_EQ(card.face, "BIZ UDPゴシック");
        EXPECT_EQ(card.width, c.width);
        // Two lines of title from 16, then half a margin: 16 + 52 + 8.
        EXPECT_EQ(card.figure.x, c.figureX);
        EXPECT_EQ(card.figure.y, 76);
        EXPECT_EQ(card.figure.width, c.figureWidth);
        EXPECT_EQ(card.figure.height, c.figureHeight);
        // The lines from half a margin under the picture, a margin under them.
        ASSERT_EQ(card.texts.size(), 4u);
        const double linesTop = 76 + c.figureHeight + 8;
        EXPECT_EQ(card.texts[2].text, "長さ AE=3");
        EXPECT_EQ(card.texts[2].y, linesTop);
        EXPECT_EQ(card.texts[3].y, linesTop + 26);
        EXPECT_FALSE(card.texts[3].bold);
        EXPECT_EQ(card.texts[3].pixels, 18);
        EXPECT_EQ(card.height, linesTop + 52 + 16);
        EXPECT_EQ(card.words, Times(35, "あ") + "\n長さ AE=3\nAG = √74");
    }
}

}  // namespace
