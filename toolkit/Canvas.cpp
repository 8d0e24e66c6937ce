#include "toolkit/Canvas.h"

#include <cmath>

namespace toolkit {

namespace {

bool IsFinite(DevicePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Liang-Barsky: cuts the segment to the rectangle; false when nothing of it
// lies inside. Keeps huge coordinates away from the painter.
bool ClipToRect(DevicePoint& a, DevicePoint& b, double xMin, double yMin, double xMax,
                double yMax) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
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
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const DevicePoint start{a.x + t0 * dx, a.y + t0 * dy};
    const DevicePoint end{a.x + t1 * dx, a.y + t1 * dy};
    a = start;
    b = end;
    return true;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void Canvas::SetScale(float left, float top, float right, float bottom) {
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

void Canvas::Clear() {
    record_.clear();
    pictureBackColour_ = backColour_;
    ++clearCount_;
    fillBackground(pictureBackColour_);
}

void Canvas::DrawLine(float x1, float y1, float x2, float y2) {
    DrawLine(x1, y1, x2, y2, penColour_);
}

void Canvas::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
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
    rasterise(op);
}

void Canvas::DrawDot(float x, float y, Rgb colour) {
    CanvasOp op;
    op.kind = CanvasOp::Kind::Dot;
    op.x1 = x;
    op.y1 = y;
    op.colour = colour;
    op.width = penWidth_;
    record_.push_back(op);
    rasterise(op);
}

void Canvas::DrawText(const std::string& text) {
    if (IsBlank(text)) return;
    CanvasOp op;
    op.kind = CanvasOp::Kind::Text;
    op.x1 = textX_;
    op.y1 = textY_;
    op.colour = penColour_;
    op.text = text;
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    record_.push_back(op);
    rasterise(op);
}

void Canvas::replay() {
    fillBackground(pictureBackColour_);
    for (const CanvasOp& op : record_) rasterise(op);
}

void Canvas::rasterise(const CanvasOp& op) {
    const DeviceRect area = interior();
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
