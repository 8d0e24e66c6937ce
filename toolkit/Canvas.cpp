#include "toolkit/Canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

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

// The boundaries, left, right, top and bottom, where a segment cut to a
// rectangle enters and leaves it; -1 for an end inside.
struct Cut {
    int enter = -1, leave = -1;
};

// Liang-Barsky: where the segment from a to b enters and leaves the
// rectangle; none when nothing of it lies inside.
std::optional<Cut> CutToRect(DevicePoint a, DevicePoint b, double xMin, double yMin,
                             double xMax, double yMax) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    Cut cut;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - xMin, xMax - a.x, a.y - yMin, yMax - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) {
                t0 = t;
                cut.enter = i;
            }
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) {
                t1 = t;
                cut.leave = i;
            }
        }
    }
    return cut;
}

// Cuts the segment to the rectangle; false when nothing of it lies inside.
// Keeps huge coordinates away from the painter. An end inside stays as it
// is; a cut end is put on its boundary exactly.
bool ClipToRect(DevicePoint& a, DevicePoint& b, double xMin, double yMin, double xMax,
                double yMax) {
    const std::optional<Cut> cut = CutToRect(a, b, xMin, yMin, xMax, yMax);
    if (!cut) return false;
    const int enter = cut->enter, leave = cut->leave;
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

bool Before(DevicePoint a, DevicePoint b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool Same(DevicePoint a, DevicePoint b) {
    return a.x == b.x && a.y == b.y;
}

// Two faces share each edge, so most edges come twice: each line once, in
// either direction and in any order, as they are all of one pen.
void OnceEach(std::vector<DeviceLine>& lines) {
    for (DeviceLine& line : lines)
        if (Before(line.to, line.from)) std::swap(line.from, line.to);
    std::sort(lines.begin(), lines.end(), [](const DeviceLine& a, const DeviceLine& b) {
        if (!Same(a.from, b.from)) return Before(a.from, b.from);
        return Before(a.to, b.to);
    });
    const auto same = [](const DeviceLine& a, const DeviceLine& b) {
        return Same(a.from, b.from) && Same(a.to, b.to);
    };
    lines.erase(std::unique(lines.begin(), lines.end(), same), lines.end());
}

// Two pieces of a curve that meet running on almost straight leave no gap
// at their flat ends worth a round one: under a fifth of a pixel for a
// 4-pixel line turning 10°.
bool RunsOnStraight(DevicePoint away, DevicePoint otherAway) {
    constexpr double kCosineOf170Degrees = -0.98480775301220806;
    const double lengths = std::hypot(away.x, away.y) * std::hypot(otherAway.x, otherAway.y);
    if (!(lengths > 0)) return false;
    return (away.x * otherAway.x + away.y * otherAway.y) / lengths < kCosineOf170Degrees;
}

}  // namespace

bool SegmentMeetsRect(DevicePoint a, DevicePoint b, DeviceRect r) {
    return CutToRect(a, b, r.x, r.y, r.x + r.width, r.y + r.height).has_value();
}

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
    // A picture never painted is dropped; the raster still holds the one
    // painted before it.
    if (!waiting_) painted_.swap(record_);
    record_.clear();
    pictureBackColour_ = backColour_;
    ++clearCount_;
    if (!hasRaster()) return;
    if (keepsRaster()) {
        waitForFinish();
    } else {
        dropWaitingLines();
        fillBackground(pictureBackColour_);
    }
}

void Canvas::waitForFinish() {
    waiting_ = true;
    pictureWaits();
}

// The part the picture shares with the one painted before comes from the
// kept raster where that holds it; otherwise the picture is painted whole,
// and the shared part kept for the next one.
void Canvas::finishPicture() {
    if (!waiting_) {
        strokeWaitingLines();
        return;
    }
    waiting_ = false;
    // Shrunk to nothing since: a raster to come is painted whole.
    if (!hasRaster()) return;
    std::size_t common = 0;
    while (common < record_.size() && common < painted_.size() &&
           record_[common] == painted_[common])
        ++common;
    dropWaitingLines();
    if (keptLength_ > 0 && keptBack_ == pictureBackColour_ && common >= keptLength_ &&
        !splitsRun(keptLength_) && restoreKeptRaster())
        return;
    keptLength_ = 0;
    fillBackground(pictureBackColour_);
    std::size_t keep = common;
    while (splitsRun(keep)) --keep;
    paintRange(0, keep);
    if (keep > 0 && keep < record_.size()) {
        strokeWaitingLines();
        keepRaster();
        keptLength_ = keep;
        keptBack_ = pictureBackColour_;
    }
    paintFrom(keep);
}

// A run of lines of one colour is stroked together, each line once. A kept
// raster that ended
// inside such a run would have the run's lines before it stroked apart from
// those after it, and an edge shared across the end drawn twice, heavier.
bool Canvas::splitsRun(std::size_t at) const {
    if (at == 0 || at >= record_.size()) return false;
    const CanvasOp& before = record_[at - 1];
    const CanvasOp& after = record_[at];
    return before.kind == CanvasOp::Kind::Line && after.kind == CanvasOp::Kind::Line &&
           before.colour == after.colour;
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
    if (!waiting_) rasterise(record_.back());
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
    if (!waiting_) rasterise(record_.back());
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
    if (!waiting_) rasterise(record_.back());
}

void Canvas::replay() {
    // The raster is new, or the picture maps elsewhere: no kept part fits.
    keptLength_ = 0;
    painted_.clear();
    if (!hasRaster()) return;
    if (keepsRaster()) {
        waitForFinish();
        return;
    }
    dropWaitingLines();
    fillBackground(pictureBackColour_);
    paintFrom(0);
}

void Canvas::paintFrom(std::size_t first) {
    paintRange(first, record_.size());
    strokeWaitingLines();
}

void Canvas::paintRange(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) rasterise(record_[i]);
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
                addWaitingLine({a, b}, op.colour, op.width, op.style);
            // A canvas that keeps no raster paints each operation as it comes.
            if (!keepsRaster()) strokeWaitingLines();
            break;
        }
        case CanvasOp::Kind::Dot:
            strokeWaitingLines();
            if (a.x >= xMin && a.x <= xMax && a.y >= yMin && a.y <= yMax)
                fillDot(a, op.width, op.colour);
            break;
        case CanvasOp::Kind::Text:
            strokeWaitingLines();
            // A letter starts at its top-left corner; one far outside cannot show.
            if (a.x >= xMin - 1000 && a.x <= xMax && a.y >= yMin - 1000 && a.y <= yMax)
                paintText(a, op.text, op.fontName, op.fontSize, op.colour);
            break;
    }
}

void Canvas::addWaitingLine(DeviceLine line, Rgb colour, int width, PenStyle style) {
    if (pensWaiting_ > 0 && waitingColour_ != colour) strokeWaitingLines();
    waitingColour_ = colour;
    std::size_t pen = 0;
    while (pen < pensWaiting_ && !(pens_[pen].width == width && pens_[pen].style == style)) ++pen;
    if (pen == pensWaiting_) {
        if (pen == pens_.size()) pens_.emplace_back();
        pens_[pen].width = width;
        pens_[pen].style = style;
        pens_[pen].lines.clear();
        ++pensWaiting_;
    }
    pens_[pen].lines.push_back(line);
}

void Canvas::strokeWaitingLines() {
    for (std::size_t pen = 0; pen < pensWaiting_; ++pen) {
        WaitingPen& lines = pens_[pen];
        OnceEach(lines.lines);
        strokeLines(lines.lines, waitingColour_, lines.width, lines.style);
        if (lines.style == PenStyle::Solid && lines.width > 1)
            roundEnds(lines.lines, waitingColour_, lines.width);
    }
    pensWaiting_ = 0;
}

// A fill or a kept raster covers whatever still waits.
void Canvas::dropWaitingLines() {
    pensWaiting_ = 0;
}

// A round end at each end of a line and at each corner where lines meet,
// but none where two pieces of a curve run on almost straight.
void Canvas::roundEnds(const std::vector<DeviceLine>& lines, Rgb colour, int width) {
    ends_.clear();
    for (const DeviceLine& line : lines) {
        ends_.push_back({line.from, {line.to.x - line.from.x, line.to.y - line.from.y}});
        ends_.push_back({line.to, {line.from.x - line.to.x, line.from.y - line.to.y}});
    }
    std::sort(ends_.begin(), ends_.end(),
              [](const LineEnd& a, const LineEnd& b) { return Before(a.at, b.at); });
    for (std::size_t first = 0; first < ends_.size();) {
        std::size_t last = first + 1;
        while (last < ends_.size() && Same(ends_[last].at, ends_[first].at)) ++last;
        if (!(last - first == 2 && RunsOnStraight(ends_[first].away, ends_[first + 1].away)))
            fillDot(ends_[first].at, width, colour);
        first = last;
    }
}

}  // namespace toolkit
