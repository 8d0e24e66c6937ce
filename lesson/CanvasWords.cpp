/*
 * Draws a line of text in two layers: a pale stroke as thick as the line is high, then the words.
 * The stroke has to come first, or it would cover them. Both layers and the callers' line spacing
 * rest on LinePixels.
 */
#include "lesson/CanvasWords.h"

#include "form/ControlTable.h"
#include "scene/Conversions.h"
#include "toolkit/Ruby.h"

namespace lesson {

namespace {

constexpr toolkit::Rgb kBand{255, 255, 210};

}  // namespace

double LinePixels(double points) {
    // 10 points are 13.3 pixels, and with the factor 1.3 about 17.3.
    return points * 96 / 72 * 1.3;
}

double LinePixels(const std::string& text, double points) {
    return LinePixels(points) + toolkit::RubyBand(text, points);
}

void BandedText(toolkit::Canvas& canvas, double x, double y, const std::string& text, double points,
                toolkit::Rgb colour) {
    const double band = toolkit::RubyBand(text, points);
    const double height = LinePixels(points) + band;
    const double width = toolkit::RubyTextWidth(canvas, text, window::kPGothic, points);
    // The readings' band above the words, within the line.
    const toolkit::UserPoint from = canvas.fromDevice(x - 3, y + height / 2);
    const toolkit::UserPoint to = canvas.fromDevice(x + width + 3, y + height / 2);
    canvas.setPenStyle(toolkit::PenStyle::Solid);
    // The pen takes whole pixels, so a height of 17.3 draws a band of 17.
    canvas.setPenWidth(static_cast<int>(height));
    canvas.DrawLine(scene::ToSingle(from.x), scene::ToSingle(from.y), scene::ToSingle(to.x),
                    scene::ToSingle(to.y), kBand);
    // Back to a thin pen, so that the next line drawn does not inherit the band's thickness.
    canvas.setPenWidth(1);
    canvas.setPenColour(colour);
    toolkit::DrawRubyText(canvas, x, y + 1 + band, text, window::kPGothic, points);
}

}  // namespace lesson
