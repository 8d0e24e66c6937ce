/*
 * Splits a text into words and their readings, then measures or draws it on a canvas. RubyPieces
 * does the parsing for both RubyWords and DrawRubyText, so measuring and drawing split a text
 * alike. Drawing leaves the canvas's font and text position changed.
 */
#include "toolkit/Ruby.h"

namespace toolkit {

namespace {

constexpr std::string_view kOpen = "《", kClose = "》";

// Whether a CJK ideograph's three bytes begin at `at`.
bool IsKanji(std::string_view text, std::size_t at) {
    // The caller must make sure that three bytes follow `at`; nothing here checks the length.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if ((byte(0) & 0xF0) != 0xE0) return false;
    // Joins the payload bits of a three-byte UTF-8 sequence: E7 9B B4 gives 0x76F4, which is 直.
    const unsigned code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return code >= 0x4E00 && code <= 0x9FFF;
}

}  // namespace

std::vector<RubyPiece> RubyPieces(std::string_view text) {
    std::vector<RubyPiece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kOpen, at);
        const std::size_t close =
            open == std::string_view::npos ? open : text.find(kClose, open + kOpen.size());
        // An opening mark with no closing one after it makes the rest a plain word, mark included.
        if (close == std::string_view::npos) {
            pieces.push_back({std::string(text.substr(at)), ""});
            break;
        }
        const std::string_view before = text.substr(at, open - at);
        // Steps back over the kanji just before the mark, three bytes each. In お直方体《…》 it stops
        // after お, which becomes a piece of its own. With no kanji there, the reading gets an
        // empty word.
        std::size_t start = before.size();
        while (start >= 3 && IsKanji(before, start - 3)) start -= 3;
        if (start > 0) pieces.push_back({std::string(before.substr(0, start)), ""});
        const std::size_t reading = open + kOpen.size();
        pieces.push_back({std::string(before.substr(start)),
                          std::string(text.substr(reading, close - reading))});
        at = close + kClose.size();
    }
    return pieces;
}

std::string RubyWords(std::string_view text) {
    std::string words;
    for (const RubyPiece& piece : RubyPieces(text)) words += piece.word;
    return words;
}

bool HasRuby(std::string_view text) {
    return text.find(kOpen) != std::string_view::npos;
}

double RubyBand(std::string_view text, double points) {
    // Points to pixels at 96 per inch: a 12-point text has a band of 8 pixels.
    return HasRuby(text) ? points * kRubyScale * 96 / 72 : 0;
}

double RubyTextWidth(const Canvas& canvas, std::string_view text, const std::string& fontName,
                     double points) {
    return canvas.textWidth(RubyWords(text), canvas.faceOf(fontName), points);
}

double DrawRubyText(Canvas& canvas, double x, double y, std::string_view text,
                    const std::string& fontName, double points) {
    const std::string& face = canvas.faceOf(fontName);
    const auto put = [&](double px, double py, const std::string& words, double size) {
        // The canvas takes text positions in user coordinates, so the pixel position is mapped
        // back first.
        const UserPoint at = canvas.fromDevice(px, py);
        canvas.setFontSize(size);
        canvas.setTextX(static_cast<float>(at.x));
        canvas.setTextY(static_cast<float>(at.y));
        canvas.DrawText(words);
    };
    canvas.setFontName(fontName);
    const double band = RubyBand(text, points), small = points * kRubyScale;
    double end = x;
    for (const RubyPiece& piece : RubyPieces(text)) {
        // Measured in the face from faceOf. A word 40 wide with a reading 50 wide starts the
        // reading 5 pixels to its left; only the word's width moves `end` on.
        const double wide = canvas.textWidth(piece.word, face, points);
        put(end, y, piece.word, points);
        if (!piece.reading.empty())
            put(end + (wide - canvas.textWidth(piece.reading, face, small)) / 2, y - band,
                piece.reading, small);
        end += wide;
    }
    // A reading drawn last would otherwise leave the canvas at the small size.
    canvas.setFontSize(points);
    return end - x;
}

}  // namespace toolkit
