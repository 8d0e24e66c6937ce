#include "exercise/PanelLines.h"

#include <algorithm>
#include <cmath>

#include "exercise/Readings.h"
#include "form/ControlTable.h"
#include "toolkit/Ruby.h"

namespace exercise {

namespace {

const toolkit::Rgb kInk{0, 0, 0};

// Device pixels of an em at a point size.
double Em(double points) {
    return points * 96 / 72;
}

// What stands above a fraction's bar, or alone: "3√10", "√74", "5".
struct Numerator {
    std::string whole;     // empty where it is 1 before a root
    std::string radicand;  // empty for a whole number
};

Numerator NumeratorOf(const WrittenLength& length) {
    Numerator n;
    if (!length.radicandText.empty()) {
        if (length.whole != 1) n.whole = std::to_string(length.whole);
        n.radicand = length.radicandText;
    } else if (length.radicand > 1) {
        if (length.whole != 1) n.whole = std::to_string(length.whole);
        n.radicand = std::to_string(length.radicand);
    } else {
        n.whole = std::to_string(length.whole);
    }
    return n;
}

bool IsFraction(const PanelLine& line) {
    return line.length && line.length->exact && line.length->denominator != 1;
}

// A fraction's numerator and denominator are set smaller, as in a line of a
// textbook's text.
constexpr double kFractionScale = 0.75;
// From the top of a fraction's line to its bar, in ems of the line.
constexpr double kBarDepth = 1.05 * kFractionScale;

// Readings stand over their words at half the size, in a band of the line
// as high as they are. The band takes the gap a line keeps under its words
// but for 0.1 em, since a kana's own margin above it keeps the readings off
// the words before: a line with readings is 0.3 em taller than one without.
constexpr double kReadingScale = toolkit::kRubyScale;
constexpr double kReadingBand = kReadingScale;  // ems
constexpr double kGapUnderWords = 0.3;          // ems, on a line without readings
constexpr double kGapUnderRead = 0.1;           // ems, on a line with them

bool HasReadings(const PanelLine& line) {
    return toolkit::HasRuby(line.before) || toolkit::HasRuby(line.after);
}

double ReadingBand(const PanelLine& line, double em) {
    return HasReadings(line) ? kReadingBand * em : 0;
}

// Heights of a line in ems: a fraction stands higher.
double LineHeight(const PanelLine& line, double em) {
    const double words = IsFraction(line) ? 2.3 * kFractionScale : 1.3;
    if (!HasReadings(line)) return words * em;
    return (words - kGapUnderWords + kGapUnderRead) * em + ReadingBand(line, em);
}

// The top of plain text on a line: level with a fraction's bar, under the
// band of readings.
double PlainTop(const PanelLine& line, double top, double em) {
    top += ReadingBand(line, em);
    return IsFraction(line) ? top + (kBarDepth - 0.55) * em : top;
}

class Setter {
  public:
    Setter(toolkit::Canvas& canvas, double points) : canvas_(canvas), points_(points) {}

    double width(const std::string& text) const {
        if (!toolkit::HasRuby(text)) return plainWidth(text);
        const Setter small(canvas_, points_ * kReadingScale);
        double total = 0;
        for (const toolkit::RubyPiece& piece : toolkit::RubyPieces(text))
            total += std::max(plainWidth(piece.word), small.plainWidth(piece.reading));
        return total;
    }
    double plainWidth(const std::string& text) const {
        return text.empty() ? 0
                            : canvas_.textWidth(text, canvas_.faceOf(window::kPGothic), points_);
    }
    double numeratorWidth(const Numerator& n) const {
        const double em = Em(points_);
        return width(n.whole) +
               (n.radicand.empty() ? 0 : kRootSign * em + width(n.radicand) + kBarOver * em);
    }
    double fractionWidth(const WrittenLength& length) const {
        const Setter small(canvas_, points_ * kFractionScale);
        return std::max(small.numeratorWidth(NumeratorOf(length)),
                        small.width(std::to_string(length.denominator))) +
               2 * kFramePixels;
    }
    double lengthWidth(const WrittenLength& length) const {
        if (!length.exact) return width(length.decimal);
        const double w =
            length.denominator == 1 ? numeratorWidth(NumeratorOf(length)) : fractionWidth(length);
        return w + (length.decimal.empty() ? 0 : width(" ") + width(length.decimal));
    }
    double lineWidth(const PanelLine& line) const {
        return width(line.before) + (line.length ? lengthWidth(*line.length) : 0) +
               width(line.after);
    }

    // Each draws from its top-left corner and returns its right end; a
    // word's reading stands in the band above that corner, centred over it.
    double text(double x, double y, const std::string& text) const {
        if (!toolkit::HasRuby(text)) return plainText(x, y, text);
        const Setter small(canvas_, points_ * kReadingScale);
        const double band = kReadingBand * Em(points_);
        for (const toolkit::RubyPiece& piece : toolkit::RubyPieces(text)) {
            const double wide = std::max(plainWidth(piece.word), small.plainWidth(piece.reading));
            plainText(x + (wide - plainWidth(piece.word)) / 2, y, piece.word);
            small.plainText(x + (wide - small.plainWidth(piece.reading)) / 2, y - band,
                            piece.reading);
            x += wide;
        }
        return x;
    }
    double plainText(double x, double y, const std::string& text) const {
        if (text.empty()) return x;
        canvas_.setFontSize(points_);
        canvas_.setTextX(static_cast<float>(x));
        canvas_.setTextY(static_cast<float>(y));
        canvas_.DrawText(text);
        return x + plainWidth(text);
    }
    double numerator(double x, double y, const Numerator& n) const {
        x = text(x, y, n.whole);
        if (n.radicand.empty()) return x;
        const double em = Em(points_);
        const double end = text(x + kRootSign * em, y, n.radicand) + kBarOver * em;
        // The radical sign drawn as a textbook draws it, its last stroke
        // running on as the bar over the radicand.
        const double points[][2] = {{0, 0.62}, {0.12, 0.55}, {0.3, 0.95}, {0.55, 0.08}};
        for (int i = 0; i < 3; ++i)
            line(x + points[i][0] * em, y + points[i][1] * em, x + points[i + 1][0] * em,
                 y + points[i + 1][1] * em);
        line(x + points[3][0] * em, y + points[3][1] * em, end, y + points[3][1] * em);
        return end;
    }
    void line(double x1, double y1, double x2, double y2) const {
        canvas_.DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2));
    }
    // `top` is the top of the line; plain text on it stands at `plainTop`.
    double length(double x, double top, double plainTop, const WrittenLength& length) const {
        if (!length.exact) return text(x, plainTop, length.decimal);
        const Numerator n = NumeratorOf(length);
        double end;
        if (length.denominator == 1) {
            end = numerator(x, plainTop, n);
        } else {
            const Setter small(canvas_, points_ * kFractionScale);
            const std::string denominator = std::to_string(length.denominator);
            const double wide = fractionWidth(length);
            const double smallEm = Em(points_ * kFractionScale);
            const double bar = top + kBarDepth * Em(points_);
            small.numerator(x + (wide - small.numeratorWidth(n)) / 2, top, n);
            line(x, bar, x + wide, bar);
            small.text(x + (wide - small.width(denominator)) / 2, bar + 0.1 * smallEm, denominator);
            end = x + wide;
        }
        return length.decimal.empty() ? end : text(end + width(" "), plainTop, length.decimal);
    }

  private:
    static constexpr double kFramePixels = 2;
    static constexpr double kRootSign = 0.62;  // ems before the radicand
    static constexpr double kBarOver = 0.08;   // ems the bar reaches past it
    toolkit::Canvas& canvas_;
    double points_;
};

bool Fits(toolkit::Canvas& canvas, const std::vector<PanelLine>& lines, double points, double width,
          double height) {
    const Setter setter(canvas, points);
    double total = 0;
    for (const PanelLine& line : lines) {
        if (setter.lineWidth(line) > width) return false;
        total += LineHeight(line, Em(points));
    }
    return total <= height;
}

// From the size the lines take at the largest, the size that fits, checked
// and stepped down a quarter point where measured widths do not scale exactly.
double FittingPoints(toolkit::Canvas& canvas, const std::vector<PanelLine>& lines,
                     double largestPoints, double width, double height) {
    constexpr double kSmallest = 1;
    const Setter setter(canvas, largestPoints);
    double widest = 0, total = 0;
    for (const PanelLine& line : lines) {
        widest = std::max(widest, setter.lineWidth(line));
        total += LineHeight(line, Em(largestPoints));
    }
    double scale = 1;
    if (widest > 0) scale = std::min(scale, width / widest);
    if (total > 0) scale = std::min(scale, height / total);
    double points = std::max(kSmallest, std::floor(largestPoints * scale * 4) / 4);
    while (points > kSmallest && !Fits(canvas, lines, points, width, height)) points -= 0.25;
    return points;
}

// A text as the ruby marks write it, from its pieces.
std::string Joined(const std::vector<toolkit::RubyPiece>& pieces) {
    std::string text;
    for (const toolkit::RubyPiece& piece : pieces)
        text += piece.reading.empty() ? piece.word : piece.word + "《" + piece.reading + "》";
    return text;
}

// The widest line of words alone, broken in two where the longer half is
// shortest, after a comma where one comes near that; a word with its reading
// stays whole. None where no such line has a place to break.
std::optional<std::vector<PanelLine>> WidestBroken(toolkit::Canvas& canvas,
                                                   const std::vector<PanelLine>& lines,
                                                   double points) {
    const Setter setter(canvas, points);
    std::optional<std::size_t> widest;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].length &&
            (!widest || setter.lineWidth(lines[i]) > setter.lineWidth(lines[*widest])))
            widest = i;
    if (!widest) return std::nullopt;
    // Each place between two letters of a plain piece, or between pieces.
    std::vector<toolkit::RubyPiece> letters;
    for (const toolkit::RubyPiece& piece :
         toolkit::RubyPieces(lines[*widest].before + lines[*widest].after)) {
        if (!piece.reading.empty()) {
            letters.push_back(piece);
            continue;
        }
        for (std::size_t i = 0; i < piece.word.size();) {
            std::size_t next = i + 1;
            while (next < piece.word.size() &&
                   (static_cast<unsigned char>(piece.word[next]) & 0xC0) == 0x80)
                ++next;
            letters.push_back({piece.word.substr(i, next - i), ""});
            i = next;
        }
    }
    if (letters.size() < 2) return std::nullopt;
    struct Break {
        std::size_t at;
        double longer;
        bool afterComma;
    };
    // Each letter measured once, the halves' widths summed from them: the
    // panel is drawn again at every step of a drag.
    std::vector<double> upTo{0};
    for (const toolkit::RubyPiece& letter : letters)
        upTo.push_back(upTo.back() + setter.width(Joined({letter})));
    std::vector<Break> breaks;
    for (std::size_t at = 1; at < letters.size(); ++at) {
        const std::string& last = letters[at - 1].word;
        breaks.push_back({at, std::max(upTo[at], upTo.back() - upTo[at]),
                          last == "、" || last == "," || last == "，" || last == " "});
    }
    const auto byLonger = [](const Break& a, const Break& b) { return a.longer < b.longer; };
    const Break best = *std::min_element(breaks.begin(), breaks.end(), byLonger);
    Break chosen = best;
    for (const Break& b : breaks)
        if (b.afterComma && b.longer <= 1.25 * best.longer &&
            (!chosen.afterComma || b.longer < chosen.longer))
            chosen = b;
    std::vector<PanelLine> broken = lines;
    const auto at = broken.begin() + static_cast<long>(*widest);
    const std::vector<toolkit::RubyPiece> first(letters.begin(),
                                                letters.begin() + static_cast<long>(chosen.at));
    const std::vector<toolkit::RubyPiece> second(letters.begin() + static_cast<long>(chosen.at),
                                                 letters.end());
    *at = PanelLine{Joined(first), std::nullopt, ""};
    broken.insert(at + 1, PanelLine{Joined(second), std::nullopt, ""});
    return broken;
}

std::string WrittenAloud(const WrittenLength& length) {
    if (!length.exact) return length.decimal;
    const Numerator n = NumeratorOf(length);
    // A radicand written out is read in brackets, so that "+ 4" stays under the root.
    const std::string root =
        length.radicandText.empty() ? "√" + n.radicand : "√(" + n.radicand + ")";
    std::string text = n.whole + (n.radicand.empty() ? "" : root);
    if (length.denominator != 1) text = std::to_string(length.denominator) + "分の" + text;
    return length.decimal.empty() ? text : text + " " + length.decimal;
}

}  // namespace

double DrawPanelLines(toolkit::Canvas& canvas, const std::vector<PanelLine>& lines,
                      double largestPoints) {
    const toolkit::DeviceRect room = canvas.area();
    canvas.setBackColour(window::kHintBackground);
    canvas.SetScale(0, 0, static_cast<float>(room.width), static_cast<float>(room.height));
    canvas.Clear();
    // A pixel to spare on every side for the antialiased edges of the glyphs.
    const double width = room.width - 2, height = room.height - 2;
    if (!(width > 0 && height > 0)) return 0;
    // Letters under 9 pixels are too small to read: the widest line of words
    // is broken in two, again and again while that lets the letters grow.
    constexpr double kLegiblePixels = 9;
    std::vector<PanelLine> shown = lines;
    double points = FittingPoints(canvas, shown, largestPoints, width, height);
    while (Em(points) < kLegiblePixels) {
        const std::optional<std::vector<PanelLine>> broken = WidestBroken(canvas, shown, points);
        if (!broken) break;
        const double larger = FittingPoints(canvas, *broken, largestPoints, width, height);
        if (larger <= points) break;
        shown = *broken;
        points = larger;
    }
    const Setter setter(canvas, points);
    canvas.setFontName(window::kPGothic);
    canvas.setPenColour(kInk);
    canvas.setPenWidth(1);
    canvas.setPenStyle(toolkit::PenStyle::Solid);
    double top = 1;
    for (const PanelLine& line : shown) {
        const double plainTop = PlainTop(line, top, Em(points));
        double x = setter.text(1, plainTop, line.before);
        if (line.length) x = setter.length(x, top, plainTop, *line.length);
        setter.text(x, plainTop, line.after);
        top += LineHeight(line, Em(points));
    }
    return points;
}

void AddReadings(std::vector<PanelLine>& lines) {
    for (PanelLine& line : lines) {
        line.before = WithReadings(line.before);
        line.after = WithReadings(line.after);
    }
}

std::string SpokenPanelLines(const std::vector<PanelLine>& lines) {
    std::string text;
    for (const PanelLine& line : lines) {
        if (!text.empty()) text += "\n";
        text += toolkit::RubyWords(line.before + (line.length ? WrittenAloud(*line.length) : "") +
                                   line.after);
    }
    return text;
}

}  // namespace exercise
