#include "qt/QtCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "exercise/Keyboard.h"

namespace toolkit::qt {

namespace {

constexpr int kBorder = 1;
// From this width on a solid line is stroked whole.
constexpr int kStrokedWidth = 3;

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
    endPainting();
    kept_ = QImage();
    const qreal ratio = devicePixelRatioF();
    const DeviceRect area = interior();
    raster_ = QImage(qRound(area.width * ratio), qRound(area.height * ratio),
                     QImage::Format_ARGB32_Premultiplied);
    raster_.setDevicePixelRatio(ratio);
    raster_.fill(Qt::white);
}

const QImage& CanvasWidget::raster() {
    if (!rasterFits()) allocateRaster();
    if (onFinishPicture) onFinishPicture();
    endPainting();
    return raster_;
}

void CanvasWidget::keepRaster() {
    kept_ = raster_.copy();
}

bool CanvasWidget::restoreKeptRaster() {
    if (kept_.size() != raster_.size() || kept_.devicePixelRatio() != raster_.devicePixelRatio())
        return false;
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), kept_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    changed();
    return true;
}

QPainter& CanvasWidget::painter() {
    if (!rasterFits()) allocateRaster();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&raster_);
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setRenderHint(QPainter::TextAntialiasing);
    }
    return *painter_;
}

void CanvasWidget::endPainting() {
    painter_.reset();
}

void CanvasWidget::changed() {
    if (updatePending_) return;
    updatePending_ = true;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    updatePending_ = false;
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
    const std::pair<int, int> keys[] = {
        {Qt::Key_Left, exercise::kKeyLeft}, {Qt::Key_Right, exercise::kKeyRight},
        {Qt::Key_Up, exercise::kKeyUp},     {Qt::Key_Down, exercise::kKeyDown},
        {Qt::Key_Home, exercise::kKeyHome}, {Qt::Key_End, exercise::kKeyEnd}};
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
    widget_->onFinishPicture = [this] { finishPicture(); };
}

void QtPictureBox::fillBackground(Rgb colour) {
    QPainter& painter = widget_->painter();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const DeviceRect area = interior();
    painter.fillRect(QRectF(0, 0, area.width, area.height), ToQColor(colour));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    widget_->changed();
}

const QImage& QtPictureBox::disc(double diameter, Rgb colour) {
    const double ratio = widget_->devicePixelRatioF();
    const auto key =
        std::make_tuple(static_cast<int>(diameter * 8), colour.r, colour.g, colour.b, ratio);
    auto found = discs_.find(key);
    if (found != discs_.end()) return found->second;
    // One pixel of room around the disc for its smoothed edge.
    const int side = static_cast<int>(std::ceil((diameter + 2) * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    const double centre = side / ratio / 2;
    painter.drawEllipse(QPointF(centre, centre), diameter / 2, diameter / 2);
    return discs_.emplace(key, image).first->second;
}

// Lines take Qt's fast path for one-pixel cosmetic lines where they can: a
// dotted one at one device pixel, a face edge as one-pixel strands laid
// across its width, overlapping so that its middle is fully covered, with a
// stamped disc at each end: the round-capped line that the general path
// stroker would draw at several times the cost. The string, the widest and
// only two lines a picture, is stroked whole, so it shows no strands.
void QtPictureBox::strokeLine(DevicePoint from, DevicePoint to, Rgb colour, int width,
                              PenStyle style) {
    QPainter& painter = widget_->painter();
    const QPointF a = OnRaster(from), b = OnRaster(to);
    const double ratio = widget_->devicePixelRatioF();
    const bool strands = style == PenStyle::Solid && width < kStrokedWidth;
    QPen pen(ToQColor(colour), strands || style == PenStyle::Dotted ? 0 : width);
    if (style == PenStyle::Dotted) {
        // A dot and two gaps of one pixel each, at every ratio.
        pen.setCosmetic(true);
        pen.setDashPattern({ratio, 2 * ratio});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(strands ? Qt::FlatCap : Qt::RoundCap);
    }
    painter.setPen(pen);
    if (strands) {
        drawStrands(painter, a, b, width, colour);
    } else {
        painter.drawLine(a, b);
    }
    widget_->changed();
}

void QtPictureBox::drawStrands(QPainter& painter, QPointF a, QPointF b, int width, Rgb colour) {
    const double ratio = widget_->devicePixelRatioF();
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const double span = width * ratio - 1;  // device pixels between the outer strands
    const int count = span > 0 ? static_cast<int>(std::lround(width * ratio)) + 1 : 1;
    if (length > 0) {
        const QPointF normal(-along.y() / length / ratio, along.x() / length / ratio);
        for (int i = 0; i < count; ++i) {
            const double across = count > 1 ? span * (i / (count - 1.0) - 0.5) : 0;
            painter.drawLine(a + normal * across, b + normal * across);
        }
    }
    if (width > 1) {
        const QImage& end = disc(width, colour);
        const QPointF half(end.width() / end.devicePixelRatio() / 2,
                           end.height() / end.devicePixelRatio() / 2);
        painter.drawImage(a - half, end);
        painter.drawImage(b - half, end);
    }
}

void QtPictureBox::fillDot(DevicePoint centre, int diameter, Rgb colour) {
    const QImage& dot = disc(diameter, colour);
    const QPointF half(dot.width() / dot.devicePixelRatio() / 2,
                       dot.height() / dot.devicePixelRatio() / 2);
    widget_->painter().drawImage(OnRaster(centre) - half, dot);
    widget_->changed();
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

double QtPictureBox::textAscent(const std::string& fontName, double fontSize) const {
    QFont font(QString::fromStdString(fontName));
    if (fontSize > 0) font.setPointSizeF(fontSize);
    return QFontMetricsF(font).ascent();
}

double QtPictureBox::textWidth(const std::string& text, const std::string& fontName,
                               double fontSize) const {
    QFont font(QString::fromStdString(fontName));
    if (fontSize > 0) font.setPointSizeF(fontSize);
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

// Each letter is laid out once in each face and then only drawn.
void QtPictureBox::paintText(DevicePoint topLeft, const std::string& text,
                             const std::string& fontName, double fontSize, Rgb colour) {
    QPainter& painter = widget_->painter();
    const QFont& font = fontFor(fontName, fontSize);
    painter.setFont(font);
    painter.setPen(ToQColor(colour));
    const auto key = std::make_pair(text, fontName + "/" + std::to_string(fontSize));
    auto found = letters_.find(key);
    if (found == letters_.end()) {
        QStaticText letter(QString::fromStdString(text));
        letter.setPerformanceHint(QStaticText::AggressiveCaching);
        letter.prepare(QTransform(), font);
        found = letters_.emplace(key, letter).first;
    }
    // Qt moves a text a fraction of a pixel down to the next whole row; put on
    // the nearest row, it stays within half a pixel of where it was asked to
    // hang, as other programs draw the figure. Across, Qt keeps fractions.
    const double ratio = widget_->devicePixelRatioF();
    const QPointF corner = OnRaster(topLeft);
    painter.drawStaticText(QPointF(corner.x(), std::round(corner.y() * ratio) / ratio),
                           found->second);
    widget_->changed();
}

}  // namespace toolkit::qt
