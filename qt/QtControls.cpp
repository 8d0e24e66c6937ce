#include "qt/QtControls.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "toolkit/TextFitting.h"

namespace toolkit::qt {

namespace {

TextWidth WidthIn(const QFont& font) {
    return [font](const std::string& text, double points) {
        QFont sized(font);
        sized.setPointSizeF(points);
        return QFontMetricsF(sized).horizontalAdvance(QString::fromStdString(text));
    };
}

}  // namespace

void KeyedScrollBar::keyPressEvent(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left;
    const bool right = event->key() == Qt::Key_Right;
    if (!left && !right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // → raises the value on every bar, as on the page; only a horizontal bar
    // turns round in a right-to-left layout.
    const bool mirrored = orientation() == Qt::Horizontal && isRightToLeft();
    const bool raise = right != mirrored;
    triggerAction(raise ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent), shown_(new QLabel(this)) {
    shown_->setAlignment(Qt::AlignCenter);
    shown_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WrappingButton::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    fitCaption();
}

void WrappingButton::fitCaption() {
    const QRect area = rect().adjusted(2, 2, -2, -2);
    shown_->setGeometry(area);
    const double points = font().pointSizeF();
    const FittedCaption fitted =
        FitCaption(caption_.toStdString(), points, std::min(points, kReadableFloorPoints),
                   area.width(), WidthIn(font()));
    QStringList lines;
    for (const std::string& line : fitted.lines) lines << QString::fromStdString(line);
    QFont shownFont(font());
    shownFont.setPointSizeF(fitted.points);
    shown_->setFont(shownFont);
    shown_->setText(lines.join(QLatin1Char('\n')));
}

void WrappingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitCaption();
}

void WrappingButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitCaption();
}

FittingLineEdit::FittingLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
}

void FittingLineEdit::setFullPointSize(double points) {
    fullPoints_ = points;
    fitText();
}

void FittingLineEdit::showText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

// The room for text inside the frame, less the two-pixel margins that
// QLineEdit keeps on either side.
void FittingLineEdit::fitText() {
    if (fullPoints_ <= 0) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    const double available = contents.width() - margins.left() - margins.right() - 2 * 2;
    const double points =
        FittingPointSize({text().toStdString()}, fullPoints_,
                         std::min(fullPoints_, kReadableFloorPoints), available, WidthIn(font()));
    if (points == font().pointSizeF()) return;
    QFont fitted(font());
    fitted.setPointSizeF(points);
    setFont(fitted);
}

void FittingLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void FittingLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

void ClickableLabel::sizeToText(int minimumHeight) {
    const int em = static_cast<int>(std::ceil(font().pointSizeF() * logicalDpiY() / 72.0));
    const int lines = static_cast<int>(text().count(QLatin1Char('\n')));
    resize(sizeHint().width(), std::max(minimumHeight, em + lines * fontMetrics().lineSpacing()));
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
