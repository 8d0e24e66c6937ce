#include "qt/QtCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "exercise/Keyboard.h"

namespace toolkit::qt {

namespace {

constexpr int kBorder = 1;

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

int ButtonNumber(Qt::MouseButtons buttons) {
    int number = 0;
    if (buttons & Qt::LeftButton) number |= 1;
    if (buttons & Qt::RightButton) number |= 2;
    if (buttons & Qt::MiddleButton) number |= 4;
    return number;
}

int ShiftNumber(Qt::KeyboardModifiers modifiers) {
    int number = 0;
    if (modifiers & Qt::ShiftModifier) number |= 1;
    if (modifiers & Qt::ControlModifier) number |= 2;
    if (modifiers & Qt::AltModifier) number |= 4;
    return number;
}

// The raster covers the interior; device points are relative to the widget.
QPointF OnRaster(DevicePoint p) {
    return QPointF(p.x - kBorder, p.y - kBorder);
}

}  // namespace

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DeviceRect CanvasWidget::interior() const {
    const int w = width() - 2 * kBorder;
    const int h = height() - 2 * kBorder;
    return {static_cast<double>(kBorder), static_cast<double>(kBorder),
            static_cast<double>(w > 0 ? w : 0), static_cast<double>(h > 0 ? h : 0)};
}

bool CanvasWidget::rasterFits() const {
    const qreal ratio = devicePixelRatioF();
    const DeviceRect area = interior();
    return raster_.devicePixelRatio() == ratio && raster_.width() == qRound(area.width * ratio) &&
           raster_.height() == qRound(area.height * ratio);
}

void CanvasWidget::allocateRaster() {
    const qreal ratio = devicePixelRatioF();
    const DeviceRect area = interior();
    raster_ = QImage(qRound(area.width * ratio), qRound(area.height * ratio),
                     QImage::Format_ARGB32_Premultiplied);
    raster_.setDevicePixelRatio(ratio);
    raster_.fill(Qt::white);
}

QImage& CanvasWidget::raster() {
    if (!rasterFits()) allocateRaster();
    return raster_;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    if (!rasterFits() && onRasterLost) onRasterLost();
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    painter.drawImage(QPointF(kBorder, kBorder), raster());
    // The keyboard moves the bend point while this frame shows.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    }
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    const std::pair<int, int> keys[] = {{Qt::Key_Left, exercise::kKeyLeft},
                                        {Qt::Key_Right, exercise::kKeyRight},
                                        {Qt::Key_Home, exercise::kKeyHome},
                                        {Qt::Key_End, exercise::kKeyEnd}};
    for (const auto& [qtKey, key] : keys) {
        if (event->key() == qtKey && onKey) {
            onKey(key, ShiftNumber(event->modifiers()));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void CanvasWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CanvasWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onRasterLost) onRasterLost();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(window::MouseAction::Down, ButtonNumber(event->button()),
                ShiftNumber(event->modifiers()), event->position());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(window::MouseAction::Move, ButtonNumber(event->buttons()),
                ShiftNumber(event->modifiers()), event->position());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (onMouse)
        onMouse(window::MouseAction::Up, ButtonNumber(event->button()),
                ShiftNumber(event->modifiers()), event->position());
}

QtPictureBox::QtPictureBox(CanvasWidget* widget, const FormScale& scale)
    : QtControl(widget, scale) {
    widget_->onRasterLost = [this] { replay(); };
}

void QtPictureBox::fillBackground(Rgb colour) {
    widget_->raster().fill(ToQColor(colour));
    widget_->update();
}

void QtPictureBox::strokeLine(DevicePoint from, DevicePoint to, Rgb colour, int width,
                              PenStyle style) {
    QPainter painter(&widget_->raster());
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ToQColor(colour), width);
    if (style == PenStyle::Dotted) {
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    painter.setPen(pen);
    painter.drawLine(OnRaster(from), OnRaster(to));
    widget_->update();
}

void QtPictureBox::fillDot(DevicePoint centre, int diameter, Rgb colour) {
    QPainter painter(&widget_->raster());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    const double radius = diameter / 2.0;
    painter.drawEllipse(OnRaster(centre), radius, radius);
    widget_->update();
}

const QFont& QtPictureBox::fontFor(const std::string& name, double points) {
    if (name != fontName_ || points != fontSize_) {
        font_ = QFont(QString::fromStdString(name));
        if (points > 0) font_.setPointSizeF(points);
        fontName_ = name;
        fontSize_ = points;
    }
    return font_;
}

void QtPictureBox::paintText(DevicePoint topLeft, const std::string& text,
                             const std::string& fontName, double fontSize, Rgb colour) {
    QPainter painter(&widget_->raster());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fontFor(fontName, fontSize));
    painter.setPen(ToQColor(colour));
    const QPointF corner = OnRaster(topLeft);
    painter.drawText(QRectF(corner, QSizeF(1000, 1000)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text));
    widget_->update();
}

}  // namespace toolkit::qt
