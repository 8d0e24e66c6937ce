#include "toolkit/Canvas.h"

#include <cmath>
#include <initializer_list>

namespace toolkit {

namespace {

bool IsFinite(DevicePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A value as an unevaluated sum hi + lo, exact where a double alone is not.
struct Exact {
    double hi, lo;
};

Exact Sum(double a, double b) {
    const double hi = a + b;
    const double bb = hi - a;
    return {hi, (a - (hi - bb)) + (b - bb)};
}

Exact Product(double a, double b) {
    const double hi = a * b;
    return {hi, std::fma(a, b, -hi)};
}

// a * (b.hi + b.lo) as hi + lo, to about twice a double's precision.
Exact Times(double a, Exact b) {
    const Exact main = Product(a, b.hi);
    return Sum(main.hi, main.lo + a * b.lo);
}

Exact Add(Exact a, Exact b) {
    const Exact main = Sum(a.hi, b.hi);
    return Sum(main.hi, main.lo + a.lo + b.lo);
}

// Where the line through a and b crosses u = at, u being x (across) or y:
// the other coordinate, from (a.v (b.u - at) + b.v (at - a.u)) / (b.u - a.u)
// in extended precision, so that a far end leaves the near part of the line
// where it truly lies.
double Crossing(double au, double av, double bu, double bv, double at) {
    const Exact numerator = Add(Times(av, Sum(bu, -at)), Times(bv, Sum(at, -au)));
    const Exact denominator = Sum(bu, -au);
    return (numerator.hi + numerator.lo) / (denominator.hi + denominator.lo);
}

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it
// lies inside. Keeps huge coordinates away from the painter. An end inside
// stays as it is; a cut end is put on its boundary exactly.
bool ClipToRect(DevicePoint& a, DevicePoint& b, double xMin, double yMin, double xMax,
                double yMax) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    int enter = -1, leave = -1;  // the boundaries where the cut ends lie
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - xMin, xMax - a.x, a.y - yMin, yMax - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) {
                t0 = t;
                enter = i;
            }
        } else {
            if (t < t0) return false;
            if (t < t1) {
                t1 = t;
                leave = i;
            }
        }
    }
    const double bounds[4] = {xMin, xMax, yMin, yMax};
    const auto onBoundary = [&](int i) {
        const double at = bounds[i];
        if (i < 2) return DevicePoint{at, Crossing(a.x, a.y, b.x, b.y, at)};
        return DevicePoint{Crossing(a.y, a.x, b.y, b.x, at), at};
    };
    const DevicePoint start = enter < 0 ? a : onBoundary(enter);
    const DevicePoint end = leave < 0 ? b : onBoundary(leave);
    a = start;
    b = end;
    return true;
}

// A point without a place on the canvas is neither recorded nor painted.
bool AllFinite(std::initializer_list<float> values) {
    for (const float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void Canvas::SetScale(float left, float top, float right, float bottom) {
    // The same scale again moves no pixel: nothing to paint afresh.
    if (scale_.isScale(left, top, right, bottom)) return;
    scale_.SetScale(left, top, right, bottom);
    replay();
}

float Canvas::scaleWidth() const {
    return static_cast<float>(scale_.scaleWidth(interior()));
}

float Canvas::scaleHeight() const {
    return static_cast<float>(scale_.scaleHeight(interior()));
}

ScreenMapping Canvas::mapping() const {
    return scale_.mapping(interior());
}

DevicePoint Canvas::toDevice(float x, float y) const {
    return mapping().toDevice(x, y);
}

UserPoint Canvas::fromDevice(double px, double py) const {
    return mapping().fromDevice(px, py);
}

// A canvas of no width or height has no pixels to paint into.
bool Canvas::hasRaster() const {
    const DeviceRect area = interior();
    return area.width > 0 && area.height > 0;
}

void Canvas::Clear() {
    finishPicture();
    previous_ = std::move(record_);
    record_.clear();
    pictureBackColour_ = backColour_;
    ++clearCount_;
    if (!hasRaster()) return;
    deferring_ = kept_ && keptBack_ == pictureBackColour_;
    deferred_ = 0;
    followsPrevious_ = !kept_ && keepsRaster();
    if (!deferring_) fillBackground(pictureBackColour_);
}

// While the picture so far matches the kept part, nothing is painted; at the
// first operation beyond it the kept raster comes back. At the first that
// differs, what was left is painted after all, and the shorter common part is
// kept for the next picture. A picture without a kept part keeps one where
// it departs from the picture before.
void Canvas::paintRecorded() {
    const std::size_t at = record_.size() - 1;
    const CanvasOp& op = record_[at];
    if (deferring_) {
        if (at < keptOps_.size() && op == keptOps_[at]) {
            ++deferred_;
            return;
        }
        if (at == keptOps_.size() && restoreKeptRaster()) {
            deferring_ = false;
        } else {
            paintDeferred();
        }
    } else if (followsPrevious_ && (at >= previous_.size() || !(op == previous_[at]))) {
        followsPrevious_ = false;
        if (at > 0) keepCommonPart();
    }
    rasterise(op);
}

// The raster now holds every operation before the last one recorded.
void Canvas::keepCommonPart() {
    keptOps_.assign(record_.begin(), record_.end() - 1);
    keptBack_ = pictureBackColour_;
    kept_ = true;
    keepRaster();
}

void Canvas::paintDeferred() {
    deferring_ = false;
    fillBackground(pictureBackColour_);
    for (std::size_t i = 0; i < deferred_; ++i) rasterise(record_[i]);
    kept_ = false;
    if (deferred_ > 0 && deferred_ < record_.size()) keepCommonPart();
}

void Canvas::finishPicture() {
    if (!deferring_) return;
    deferring_ = false;
    if (deferred_ == keptOps_.size() && restoreKeptRaster()) return;
    fillBackground(pictureBackColour_);
    for (const CanvasOp& op : record_) rasterise(op);
    kept_ = false;
}

void Canvas::DrawLine(float x1, float y1, float x2, float y2) {
    DrawLine(x1, y1, x2, y2, penColour_);
}

void Canvas::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    CanvasOp op;
    op.kind = CanvasOp::Kind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.width = penWidth_;
    op.style = penStyle_;
    record_.push_back(op);
    paintRecorded();
}

void Canvas::DrawDot(float x, float y, Rgb colour) {
    if (!AllFinite({x, y})) return;
    CanvasOp op;
    op.kind = CanvasOp::Kind::Dot;
    op.x1 = x;
    op.y1 = y;
    op.colour = colour;
    op.width = penWidth_;
    record_.push_back(op);
    paintRecorded();
}

void Canvas::DrawText(const std::string& text) {
    if (IsBlank(text) || !AllFinite({textX_, textY_})) return;
    CanvasOp op;
    op.kind = CanvasOp::Kind::Text;
    op.x1 = textX_;
    op.y1 = textY_;
    op.colour = penColour_;
    op.text = text;
    op.fontName = faceOf(fontName_);
    op.fontSize = fontSize_;
    record_.push_back(op);
    paintRecorded();
}

void Canvas::replay() {
    // The raster is new, or the picture maps elsewhere: no kept part fits.
    deferring_ = false;
    kept_ = false;
    followsPrevious_ = false;
    if (!hasRaster()) return;
    fillBackground(pictureBackColour_);
    for (const CanvasOp& op : record_) rasterise(op);
}

void Canvas::paintFrom(std::size_t first) {
    for (std::size_t i = first; i < record_.size(); ++i) rasterise(record_[i]);
}

void Canvas::rasterise(const CanvasOp& op) {
    const DeviceRect area = interior();
    if (area.width <= 0 || area.height <= 0) return;
    const ScreenMapping map = mapping();
    DevicePoint a = map.toDevice(op.x1, op.y1);
    if (!IsFinite(a)) return;
    // A margin as wide as the pen keeps thick ends that reach in from outside.
    const double margin = op.width + 2.0;
    const double xMin = area.x - margin;
    const double yMin = area.y - margin;
    const double xMax = area.x + area.width + margin;
    const double yMax = area.y + area.height + margin;
    switch (op.kind) {
        case CanvasOp::Kind::Line: {
            DevicePoint b = map.toDevice(op.x2, op.y2);
            if (!IsFinite(b)) return;
            if (ClipToRect(a, b, xMin, yMin, xMax, yMax))
                strokeLine(a, b, op.colour, op.width, op.style);
            break;
        }
        case CanvasOp::Kind::Dot:
            if (a.x >= xMin && a.x <= xMax && a.y >= yMin && a.y <= yMax)
                fillDot(a, op.width, op.colour);
            break;
        case CanvasOp::Kind::Text:
            // A letter starts at its top-left corner; one far outside cannot show.
            if (a.x >= xMin - 1000 && a.x <= xMax && a.y >= yMin - 1000 && a.y <= yMax)
                paintText(a, op.text, op.fontName, op.fontSize, op.colour);
            break;
    }
}

}  // namespace toolkit
