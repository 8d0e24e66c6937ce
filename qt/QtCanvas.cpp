/*
 * Draws a picture into an off-screen raster and shows it in a Qt widget, at about one paint per
 * screen frame. Drawing calls share a painter that is opened on demand and mark the widget
 * changed; the paint event then lets the picture finish, closes that painter and copies the raster
 * to the screen. A copy of the raster can be kept, so that later frames show the copy and repeat
 * only the drawing that comes after it. A new size or pixel ratio discards raster and copy, and
 * the picture is replayed. Keys and mouse events go out through callbacks.
 */
#include "qt/QtCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "exercise/Keyboard.h"

namespace toolkit::qt {

namespace {

constexpr int kBorder = 1;

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// One bit for each button, so buttons held together add up: left and middle give 1 + 4 = 5.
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
    // Qt no longer clears the widget first, so paintEvent has to cover the region it is given by
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    nextFrame_.setSingleShot(true);
    nextFrame_.setTimerType(Qt::PreciseTimer);
    connect(&nextFrame_, &QTimer::timeout, this, [this] { showChanges(); });
}

// Clamped at zero: a widget one pixel wide gives 0, not 1 - 2 = -1.
DeviceRect CanvasWidget::interior() const {
    const int w = width() - 2 * kBorder;
    const int h = height() - 2 * kBorder;
    return {static_cast<double>(kBorder), static_cast<double>(kBorder),
            static_cast<double>(w > 0 ? w : 0), static_cast<double>(h > 0 ? h : 0)};
}

// The ratio counts as well as the size, because moving to another screen can change it without a
// resize. An interior 400 wide needs 600 pixels at ratio 1.5.
bool CanvasWidget::rasterFits() const {
    const qreal ratio = devicePixelRatioF();
    const DeviceRect area = interior();
    return raster_.devicePixelRatio() == ratio && raster_.width() == qRound(area.width * ratio) &&
           raster_.height() == qRound(area.height * ratio);
}

// The painter must end before its image is replaced, and the kept copy goes too, since it has the
// old size. A fresh QImage holds arbitrary pixels, hence the white fill.
void CanvasWidget::allocateRaster() {
    endPainting();
    kept_ = QImage();
    showsKept_ = false;
    const qreal ratio = devicePixelRatioF();
    const DeviceRect area = interior();
    raster_ = QImage(qRound(area.width * ratio), qRound(area.height * ratio), QImage::Format_RGB32);
    raster_.setDevicePixelRatio(ratio);
    raster_.fill(Qt::white);
}

// The callback may draw and so open the painter again; it is closed only afterwards, so that the
// raster can be read.
void CanvasWidget::finishRaster() {
    if (!rasterFits()) allocateRaster();
    if (onFinishPicture) onFinishPicture();
    endPainting();
}

const QImage& CanvasWidget::raster() {
    finishRaster();
    // While the kept copy shows, the raster lags behind the screen and must catch up before it is
    // handed out.
    if (showsKept_) {
        copyKeptIntoRaster();
        endPainting();
    }
    return raster_;
}

void CanvasWidget::copyKeptIntoRaster() {
    showsKept_ = false;
    QPainter& p = painter();
    // Source mode replaces the old pixels; blending is restored because this painter stays open
    // for later drawing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), kept_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (onPaintOverKept) onPaintOverKept(p);
}

// Brings a lagging raster up to date first, then takes a deep copy that later drawing cannot
// alter.
void CanvasWidget::keepRaster() {
    if (showsKept_) copyKeptIntoRaster();
    kept_ = raster_.copy();
}

// Copies no pixels, only sets the flag that paintEvent reads. On false, after a reallocation for
// instance, nothing has changed and the caller still has to draw the full picture.
bool CanvasWidget::showKeptRaster() {
    if (kept_.size() != raster_.size() || kept_.devicePixelRatio() != raster_.devicePixelRatio())
        return false;
    showsKept_ = true;
    changed();
    return true;
}

// Stays open from one drawing call to the next until endPainting. Reallocating closes it, so the
// test below then opens one on the new image.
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

// Many changes between two paints lead to one update; paintEvent clears the flag.
void CanvasWidget::changed() {
    if (updatePending_) return;
    updatePending_ = true;
    // A screen that gives no likely rate is taken for 60 Hz.
    const qreal hertz = screen() != nullptr ? screen()->refreshRate() : 0;
    const qint64 frame = static_cast<qint64>(1e9 / (hertz >= 30 ? hertz : 60));
    // Before the first paint the clock is not valid, and the change is shown at once.
    const qint64 early = sinceShown_.isValid() ? frame - sinceShown_.nsecsElapsed() : 0;
    if (early <= 0) {
        showChanges();
    } else if (!nextFrame_.isActive()) {
        // Rounded up so as not to fire early: at 60 Hz, 10 ms after a paint, 6,666,666 ns remain
        // and become 7 ms. A timer still running also serves the newer change.
        nextFrame_.start(static_cast<int>((early + 999'999) / 1'000'000));
    }
}

void CanvasWidget::showChanges() {
    const DeviceRect area = interior();
    update(QRect(kBorder, kBorder, static_cast<int>(area.width), static_cast<int>(area.height)));
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    sinceShown_.start();
    // What finishing the picture changes is shown by this paint.
    updatePending_ = true;
    // The replay must come before finishRaster, which would otherwise leave a newly allocated
    // raster white.
    if (!rasterFits() && onRasterLost) onRasterLost();
    finishRaster();
    updatePending_ = false;
    QPainter painter(this);
    // A new picture repaints only the interior; the screen keeps the border,
    // which costs more to draw than many a line of the picture.
    if (!rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).contains(event->rect())) {
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(Qt::NoBrush);
        // Through the pixel centres, so the line fills just the outermost pixels: 0.5 to 99.5 for
        // a width of 100.
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
    if (showsKept_) {
        painter.drawImage(QPointF(kBorder, kBorder), kept_);
        painter.save();
        // Drawing over the copy uses raster coordinates, which start inside the border; the clip
        // keeps it off the border, and restore lifts both for the focus frame.
        painter.translate(kBorder, kBorder);
        painter.setClipRect(QRectF(QPointF(0, 0), raster_.deviceIndependentSize()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (onPaintOverKept) onPaintOverKept(painter);
        painter.restore();
    } else {
        painter.drawImage(QPointF(kBorder, kBorder), raster_);
    }
    // The keyboard moves the bend point while this frame shows.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Two wide and centred one pixel in, the frame covers the border and one pixel of the
        // interior.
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
    // Keys not taken here go to the base class, which lets them travel on to the parent.
    QWidget::keyPressEvent(event);
}

void CanvasWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The whole widget, since the focus frame also lies on the border, which showChanges leaves
    // out.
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

// A move reports the buttons held, 0 for none, while a press or release reports the one that
// changed.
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
    // These callbacks hold this box, so the widget must not call them once the box is gone.
    widget_->onRasterLost = [this] { replay(); };
    widget_->onFinishPicture = [this] { finishPicture(); };
    widget_->onPaintOverKept = [this](QPainter& painter) { paintOverKept(painter); };
}

QPainter& QtPictureBox::painter() {
    return paintingOver_ ? *paintingOver_ : widget_->painter();
}

// Tells a drawing method whether to draw at once. While the kept copy shows it answers false, and
// the drawing is left to paintOverKept at the next paint.
bool QtPictureBox::paintsNow() {
    if (paintingOver_) return true;
    widget_->changed();
    return !widget_->showsKeptRaster();
}

// For the length of this call the drawing methods go to the given painter, the widget's or the
// raster's; the pointer must not outlast it.
void QtPictureBox::paintOverKept(QPainter& painter) {
    paintingOver_ = &painter;
    paintFrom(overFrom_);
    paintingOver_ = nullptr;
}

void QtPictureBox::fillBackground(Rgb colour) {
    // The fill covers the whole raster, so the kept copy is no longer needed beneath, and drawing
    // goes straight to the raster again.
    widget_->leaveKeptRaster();
    QPainter& painter = widget_->painter();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const DeviceRect area = interior();
    painter.fillRect(QRectF(0, 0, area.width, area.height), ToQColor(colour));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    widget_->changed();
}

const QImage& QtPictureBox::disc(double diameter, Rgb colour) {
    const double ratio = widget_->devicePixelRatioF();
    // Diameters are told apart by eighths: 5.1 gives 40, as 5.0 does, and shares its image.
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
    // Back in logical units: diameter 7 at ratio 1.5 needs 13.5 pixels, so side is 14 and the
    // centre 4.67.
    const double centre = side / ratio / 2;
    painter.drawEllipse(QPointF(centre, centre), diameter / 2, diameter / 2);
    return discs_.emplace(key, image).first->second;
}

// Flat ends keep wide lines on Qt's fast rasteriser, many times cheaper than
// the general stroker that round caps need.
void QtPictureBox::strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                               PenStyle style) {
    if (!paintsNow()) return;
    onRaster_.clear();
    for (const DeviceLine& line : lines)
        onRaster_.emplace_back(OnRaster(line.from), OnRaster(line.to));
    QPen pen(ToQColor(colour), style == PenStyle::Dotted ? 0 : width);
    pen.setCapStyle(Qt::FlatCap);
    if (style == PenStyle::Dotted) {
        // A dot and two gaps of one pixel each, at every ratio.
        const double ratio = widget_->devicePixelRatioF();
        // A cosmetic pen counts dashes in device pixels, so at ratio 2 they are 2 on and 4 off.
        pen.setCosmetic(true);
        pen.setDashPattern({ratio, 2 * ratio});
    }
    QPainter& painter = this->painter();
    painter.setPen(pen);
    painter.drawLines(onRaster_.data(), static_cast<int>(onRaster_.size()));
}

void QtPictureBox::stampDisc(QPainter& painter, QPointF centre, double diameter, Rgb colour) {
    const QImage& image = disc(diameter, colour);
    // The image's width is in device pixels; dividing by its ratio puts its middle on the centre
    // asked for.
    const QPointF half(image.width() / image.devicePixelRatio() / 2,
                       image.height() / image.devicePixelRatio() / 2);
    painter.drawImage(centre - half, image);
}

void QtPictureBox::keepRaster() {
    widget_->keepRaster();
}

bool QtPictureBox::restoreKeptRaster() {
    if (!widget_->showKeptRaster()) return false;
    // The paint requested above only runs later, from the event loop, so this start is set before
    // paintOverKept reads it.
    overFrom_ = keptLength();
    return true;
}

void QtPictureBox::fillDot(DevicePoint centre, int diameter, Rgb colour) {
    if (!paintsNow()) return;
    stampDisc(painter(), OnRaster(centre), diameter, colour);
}

// Looking a face up costs far more than measuring in it, and laying a text
// out far more than looking its width up; the working and the map measure
// the same few texts in a few faces many times a picture.
QtPictureBox::Face& QtPictureBox::faceFor(const std::string& fontName, double fontSize) const {
    // A std::map never moves its elements, so the returned reference holds while further sizes are
    // added.
    std::map<double, Face>& sizes = faces_[fontName];
    auto found = sizes.find(fontSize);
    if (found == sizes.end()) {
        QFont font(QString::fromStdString(fontName));
        // A size of zero or less keeps the default size of the font.
        if (fontSize > 0) font.setPointSizeF(fontSize);
        found = sizes.emplace(fontSize, Face{font, QFontMetricsF(font), {}, {}}).first;
    }
    return found->second;
}

double QtPictureBox::textAscent(const std::string& fontName, double fontSize) const {
    return faceFor(fontName, fontSize).metrics.ascent();
}

double QtPictureBox::textWidth(const std::string& text, const std::string& fontName,
                               double fontSize) const {
    Face& face = faceFor(fontName, fontSize);
    auto found = face.widths.find(text);
    if (found == face.widths.end())
        found = face.widths
                    .emplace(text, face.metrics.horizontalAdvance(QString::fromStdString(text)))
                    .first;
    return found->second;
}

// Each letter is laid out once in each face and then only drawn.
void QtPictureBox::paintText(DevicePoint topLeft, const std::string& text,
                             const std::string& fontName, double fontSize, Rgb colour) {
    if (!paintsNow()) return;
    QPainter& painter = this->painter();
    Face& face = faceFor(fontName, fontSize);
    painter.setFont(face.font);
    painter.setPen(ToQColor(colour));
    auto found = face.letters.find(text);
    if (found == face.letters.end()) {
        QStaticText letter(QString::fromStdString(text));
        letter.setPerformanceHint(QStaticText::AggressiveCaching);
        // Prepared with the same font the painter has been given; with another, Qt would lay the
        // text out again when drawing.
        letter.prepare(QTransform(), face.font);
        found = face.letters.emplace(text, letter).first;
    }
    // Qt moves a text a fraction of a pixel down to the next whole row; put on
    // the nearest row, it stays within half a pixel of where it was asked to
    // hang, as other programs draw the figure. Across, Qt keeps fractions.
    const double ratio = widget_->devicePixelRatioF();
    const QPointF corner = OnRaster(topLeft);
    // At ratio 1.5 a top of 10.3 is row 15.45, which rounds to 15 and is drawn at 10.
    painter.drawStaticText(QPointF(corner.x(), std::round(corner.y() * ratio) / ratio),
                           found->second);
}

}  // namespace toolkit::qt
