/*
 * Converts form units to pixels and adds what the plain Qt widgets lack: clickable labels,
 * wrapping button captions, options that can all be off. Positions go through the scale's mapping,
 * lengths through the ratio of client size to scale size.
 */
#include "window/toolkit/qt/QtControls.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace toolkit::qt {

namespace {

// Clamping comes before rounding, since a double too large for int has no usable conversion; NaN
// and infinities become 0.
int ToWholePixels(double pixels) {
    if (!std::isfinite(pixels)) return 0;
    constexpr double kFarthest = 1 << 20;
    if (pixels > kFarthest) return static_cast<int>(kFarthest);
    if (pixels < -kFarthest) return static_cast<int>(-kFarthest);
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

DeviceRect FormScale::client() const {
    return {0, 0, static_cast<double>(client_.width()), static_cast<double>(client_.height())};
}

int FormScale::toPixelsX(float units) const {
    return ToWholePixels(scale_.mapping(client()).toDevice(units, 0).x);
}

int FormScale::toPixelsY(float units) const {
    return ToWholePixels(scale_.mapping(client()).toDevice(0, units).y);
}

// A length ignores the scale's origin: 10 units of a 40-unit width on 800 pixels give 10 / 40 *
// 800 = 200. A zero width gives 0 instead of a division by zero.
int FormScale::lengthToPixelsX(float units) const {
    const double width = scale_.scaleWidth(client());
    return ToWholePixels(width == 0 ? 0 : units / width * client().width);
}

int FormScale::lengthToPixelsY(float units) const {
    const double height = scale_.scaleHeight(client());
    return ToWholePixels(height == 0 ? 0 : units / height * client().height);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent), caption_(new QLabel(this)) {
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setWordWrap(true);
    // Without this the caption would take the clicks meant for the button beneath it.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WrappingButton::setCaption(const QString& caption) {
    caption_->setText(caption);
    // The button's own text stays empty, so screen readers need the caption here.
    setAccessibleName(caption);
}

QString WrappingButton::caption() const {
    return caption_->text();
}

void WrappingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    caption_->setGeometry(rect().adjusted(2, 2, -2, -2));
}

void WrappingButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) caption_->setFont(font());
}

void ClickableLabel::sizeToText(int minimumHeight) {
    // 72 points make an inch: 12 points at 96 dpi are 16 pixels.
    const int em = static_cast<int>(std::ceil(font().pointSizeF() * logicalDpiY() / 72.0));
    resize(sizeHint().width(), std::max(minimumHeight, em));
}

void QtLabel::setCaption(const std::string& caption) {
    widget_->setText(QString::fromStdString(caption));
    widget_->sizeToText(widget_->height());
}

// An exclusive group refuses to have none of its buttons on; the exclusivity
// is lifted for the moment of turning this one off.
void QtOptionButton::turnOff() {
    widget_->setAutoExclusive(false);
    widget_->setChecked(false);
    widget_->setAutoExclusive(true);
}

}  // namespace toolkit::qt
