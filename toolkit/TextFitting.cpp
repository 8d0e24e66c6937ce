#include "toolkit/TextFitting.h"

#include <algorithm>

#include "toolkit/Ruby.h"

namespace toolkit {

namespace {

// A line with readings is as wide as its words: the readings reach over the
// kana beside them.
double WidestLine(const std::vector<std::string>& lines, double points, const TextWidth& widthOf) {
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, widthOf(RubyWords(line), points));
    return widest;
}

// The byte offsets at which the UTF-8 characters of a text start.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

char32_t CodePointAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return lead;
    if (lead < 0xE0 && at + 1 < text.size()) return ((lead & 0x1F) << 6) | (byte(at + 1) & 0x3F);
    if (lead < 0xF0 && at + 2 < text.size())
        return ((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
    return 0;
}

bool IsKana(char32_t c) {
    return c >= 0x3041 && c <= 0x30FF;
}

bool IsKanji(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}

// Offsets at which a line may begin: the ends of phrases when there are any,
// every character otherwise; never within a reading in 《》, which stays
// with its word.
std::vector<std::size_t> BreakOffsets(const std::string& caption) {
    std::vector<std::size_t> starts;
    int depth = 0;
    for (const std::size_t at : CharacterStarts(caption)) {
        const char32_t c = CodePointAt(caption, at);
        if (c == U'《') ++depth;
        if (depth == 0) starts.push_back(at);
        if (c == U'》') --depth;
    }
    std::vector<std::size_t> phraseEnds;
    for (std::size_t k = 1; k < starts.size(); ++k)
        if (IsKana(CodePointAt(caption, starts[k - 1])) && IsKanji(CodePointAt(caption, starts[k])))
            phraseEnds.push_back(starts[k]);
    if (!phraseEnds.empty()) return phraseEnds;
    if (starts.size() < 2) return {};
    return std::vector<std::size_t>(starts.begin() + 1, starts.end());
}

}  // namespace

double FittingPointSize(const std::vector<std::string>& lines, double points, double floorPoints,
                        double available, const TextWidth& widthOf) {
    double size = points;
    while (size > floorPoints && WidestLine(lines, size, widthOf) > available) size -= 0.25;
    return std::max(size, floorPoints);
}

FittedCaption FitCaption(const std::string& caption, double points, double floorPoints,
                         double available, const TextWidth& widthOf) {
    std::vector<std::string> best{caption};
    double bestWidth = WidestLine(best, points, widthOf);
    if (bestWidth <= available) return {best, points};
    for (std::size_t at : BreakOffsets(caption)) {
        std::vector<std::string> lines{caption.substr(0, at), caption.substr(at)};
        const double width = WidestLine(lines, points, widthOf);
        if (width < bestWidth) {
            best = std::move(lines);
            bestWidth = width;
        }
    }
    return {best, FittingPointSize(best, points, floorPoints, available, widthOf)};
}

}  // namespace toolkit
