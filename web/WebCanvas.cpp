/*
 * Carries the canvas core's painting to a 2D context in the page. Filling, stroking, dots, text
 * and the kept copy go through EM_JS functions straight to SurfacePath, while measuring, fitting
 * and describing go through Page() by name. The drawing calls pick out their canvas by the number
 * that the constructor asks the page for.
 */
#include "web/WebCanvas.h"

#include <emscripten.h>

#include "web/WebPage.h"

// The hot path of every redraw, straight onto the 2D context; coordinates
// are pixels of the window, which the context's transform takes to the
// bitmap's.
EM_JS(void, FillCanvas, (int surface, int rgb, double width, double height),
      { SurfacePath.fill(surface, rgb, width, height); });

// One pen's lines as one path: x1, y1, x2, y2 of each, read where they lie.
EM_JS(void, StrokeCanvasLines,
      (int surface, const double* ends, int count, int rgb, int width, int dotted), {
          SurfacePath.lines(surface, HEAPF64.subarray(ends >> 3, (ends >> 3) + 4 * count), rgb,
                            width, dotted);
      });

EM_JS(void, FillCanvasDot, (int surface, double x, double y, double diameter, int rgb),
      { SurfacePath.dot(surface, x, y, diameter, rgb); });

EM_JS(void, KeepCanvas, (int surface), { SurfacePath.keep(surface); });

EM_JS(bool, RestoreKeptCanvas, (int surface), { return SurfacePath.restore(surface); });

EM_JS(void, PaintCanvasText,
      (int surface, double x, double y, const char* text, const char* face, double points, int rgb),
      { SurfacePath.paintText(surface, x, y, UTF8ToString(text), UTF8ToString(face), points, rgb); });

namespace toolkit::web {

double WebPictureBox::textWidth(const std::string& text, const std::string& fontName,
                                double fontSize) const {
    return TextWidthIn(fontName, fontSize, false, text);
}

double WebPictureBox::textAscent(const std::string& fontName, double fontSize) const {
    return Page().call<double>("textAscent", fontName, fontSize);
}

// The base class takes over the string, so the surface is looked up with name_; the parameter has
// been moved from by then.
WebPictureBox::WebPictureBox(std::string name, const FormScale& scale, double width, double height)
    : WebControl(std::move(name), scale),
      surface_(Page().call<int>("surfaceOf", name_)),
      width_(width),
      height_(height) {}

// The new size is stored before the refit, because a repaint reads it through interior(). A side
// given as kLeave keeps its old value.
void WebPictureBox::place(double x, double y, double width, double height) {
    WebControl::place(x, y, width, height);
    if (width != kLeave) width_ = width;
    if (height != kLeave) height_ = height;
    refitRaster();
}

// An HTML canvas loses its picture when its bitmap is resized, so the picture is replayed when the
// page answers true.
void WebPictureBox::refitRaster() {
    if (Page().call<bool>("fitRaster", surface_)) replay();
}

void WebPictureBox::keepRaster() {
    KeepCanvas(surface_);
}

// False means nothing was painted here. After a restore, painting resumes at keptLength(), so the
// part already in the copy is not drawn again.
bool WebPictureBox::restoreKeptRaster() {
    if (!RestoreKeptCanvas(surface_)) return false;
    paintFrom(keptLength());
    return true;
}

void WebPictureBox::setDescription(const std::string& text) {
    Page().call<void>("describe", name_, text);
}

// A one-pixel border around the interior, as on the desktop.
DeviceRect WebPictureBox::interior() const {
    // An element 300 wide has an interior of 298; at 2 or less it is 0, never negative.
    return {1, 1, width_ > 2 ? width_ - 2 : 0, height_ > 2 ? height_ - 2 : 0};
}

void WebPictureBox::fillBackground(Rgb colour) {
    const DeviceRect area = interior();
    FillCanvas(surface_, PackedColour(colour), area.width, area.height);
}

void WebPictureBox::strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                                PenStyle style) {
    // Clearing keeps the vector's memory, so later strokes seldom need to allocate.
    ends_.clear();
    for (const DeviceLine& line : lines)
        ends_.insert(ends_.end(), {line.from.x, line.from.y, line.to.x, line.to.y});
    // The page gets a view of ends_, not a copy: the byte address shifted by 3 is the index among
    // 8-byte doubles, and two lines span 8 of them. The vector must not change until the call
    // returns.
    StrokeCanvasLines(surface_, ends_.data(), static_cast<int>(lines.size()), PackedColour(colour),
                      width, style == PenStyle::Dotted ? 1 : 0);
}

void WebPictureBox::fillDot(DevicePoint centre, int diameter, Rgb colour) {
    FillCanvasDot(surface_, centre.x, centre.y, diameter, PackedColour(colour));
}

void WebPictureBox::paintText(DevicePoint topLeft, const std::string& text,
                              const std::string& fontName, double fontSize, Rgb colour) {
    PaintCanvasText(surface_, topLeft.x, topLeft.y, text.c_str(), fontName.c_str(), fontSize,
                    PackedColour(colour));
}

}  // namespace toolkit::web
