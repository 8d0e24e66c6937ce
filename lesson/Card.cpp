/*
 * Computes where everything on the card goes, without drawing it. A running y moves down past the
 * title, the picture and the lines, and its last value gives the height. Widths come from the
 * caller's measuring function, so the same face must be used there and on the card.
 */
#include "lesson/Card.h"

#include <algorithm>

namespace lesson {

namespace {

constexpr double kMargin = 16;
constexpr double kTitlePixels = 20;
constexpr double kLinePixels = 18;
constexpr double kLineStep = 26;
// A picture narrower than this still gets a card wide enough for its lines.
constexpr double kLeastRoom = 640;

// The letters of a UTF-8 text, each with the bytes that continue it.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (const char byte : text) {
        // A byte of the form 10xxxxxx continues the letter before it; one at the very start has
        // none and becomes a letter itself.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !letters.empty())
            letters.back() += byte;
        else
            letters.emplace_back(1, byte);
    }
    return letters;
}

std::vector<std::string> TitleLines(const std::string& title, double room,
                                    const CardTextWidth& widthOf) {
    std::vector<std::string> lines{""};
    for (const std::string& letter : Letters(title)) {
        // A letter wider than the room still gets a line, since an empty line is never broken. An
        // empty title leaves one empty line.
        if (!lines.back().empty() && widthOf(lines.back() + letter, kTitlePixels, true) > room)
            lines.emplace_back();
        lines.back() += letter;
    }
    return lines;
}

}  // namespace

toolkit::Card LayOutCard(const std::string& title, const std::vector<std::string>& lines,
                         const std::string& face, double figureWidth, double figureHeight,
                         const CardTextWidth& widthOf) {
    toolkit::Card card;
    card.face = face;
    // A figure 300 wide gives a card of 672, with the picture starting at 186.
    card.width = std::max(figureWidth, kLeastRoom) + 2 * kMargin;
    double y = kMargin;
    for (const std::string& line : TitleLines(title, card.width - 2 * kMargin, widthOf)) {
        card.texts.push_back({kMargin, y, line, kTitlePixels, true});
        y += kLineStep;
    }
    y += kMargin / 2;
    card.figure = {(card.width - figureWidth) / 2, y, figureWidth, figureHeight};
    y += figureHeight + kMargin / 2;
    // The words keep the title unbroken, whatever lines it was split into above.
    card.words = title;
    for (const std::string& line : lines) {
        card.texts.push_back({kMargin, y, line, kLinePixels, false});
        y += kLineStep;
        card.words += "\n" + line;
    }
    card.height = y + kMargin;
    return card;
}

}  // namespace lesson
