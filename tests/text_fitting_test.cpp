// Fitting texts into controls: the break of a caption and the shrinking font,
// over a measure where every character is as wide as its point size.
#include <gtest/gtest.h>

#include "toolkit/TextFitting.h"

namespace {

using toolkit::FitCaption;
using toolkit::FittingPointSize;

// Counts UTF-8 characters: one point of width per point of size.
double Characters(const std::string& text) {
    double count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

const toolkit::TextWidth kMonospace = [](const std::string& text, double points) {
    return Characters(text) * points;
};

TEST(FitCaption, BreaksAtTheEndOfAPhraseAndShrinksOnlyAsFarAsNeeded) {
    const struct {
        const char* caption;
        double available;
        std::vector<std::string> lines;
        double points;
    } cases[] = {
        {"初期画面に戻る", 100, {"初期画面に戻る"}, 14},  // fits whole
        {"展開図へ視点切り替え", 80, {"展開図へ", "視点切り替え"}, 13.25},
        {"サイズ変更", 40, {"サイズ", "変更"}, 13.25},  // katakana, then kanji
        {"ABCDEF", 40, {"ABC", "DEF"}, 13.25},          // no phrase: the balanced break
        {"展開図へ視点切り替え", 12, {"展開図へ", "視点切り替え"}, 8},  // the floor
        {"▲", 5, {"▲"}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const toolkit::FittedCaption fitted = FitCaption(c.caption, 14, 8, c.available, kMonospace);
        EXPECT_EQ(fitted.lines, c.lines);
        EXPECT_DOUBLE_EQ(fitted.points, c.points);
    }
}

TEST(FittingPointSize, LargestQuarterPointThatFits) {
    EXPECT_EQ(FittingPointSize({"10.5"}, 20.25, 8, 81, kMonospace), 20.25);
    EXPECT_EQ(FittingPointSize({"10.5"}, 20.25, 8, 70, kMonospace), 17.5);
    EXPECT_EQ(FittingPointSize({"123456789"}, 20.25, 8, 20, kMonospace), 8);
    EXPECT_EQ(FittingPointSize({""}, 20.25, 8, 0, kMonospace), 20.25);
}

}  // namespace
