#include "lesson/CanvasWords.h"

#include "scene/Conversions.h"
#include "window/ControlTable.h"

namespace lesson {

namespace {

constexpr toolkit::Rgb kBand{255, 255, 210};

}  // namespace

double LinePixels(double points) {
    return points * 96 / 72 * 1.3;
}

void BandedText(toolkit::Canvas& canvas, double x, double y, const std::string& text, double points,
                toolkit::Rgb colour) {
    const double height = LinePixels(points);
    const double width = canvas.textWidth(text, canvas.faceOf(window::kPGothic), points);
    const toolkit::UserPoint from = canvas.fromDevice(x - 3, y + height / 2);
    const toolkit::UserPoint to = canvas.fromDevice(x + width + 3, y + height / 2);
    canvas.setPenStyle(toolkit::PenStyle::Solid);
    canvas.setPenWidth(static_cast<int>(height));
    canvas.DrawLine(scene::ToSingle(from.x), scene::ToSingle(from.y), scene::ToSingle(to.x),
                    scene::ToSingle(to.y), kBand);
    canvas.setPenWidth(1);
    const toolkit::UserPoint at = canvas.fromDevice(x, y + 1);
    canvas.setFontName(window::kPGothic);
    canvas.setFontSize(points);
    canvas.setPenColour(colour);
    canvas.setTextX(scene::ToSingle(at.x));
    canvas.setTextY(scene::ToSingle(at.y));
    canvas.DrawText(text);
}

}  // namespace lesson
