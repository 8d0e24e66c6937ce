#include "qt/QtControls.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "toolkit/Ruby.h"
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

WrappingButton::WrappingButton(QWidget* parent)
    : QPushButton(parent), shown_(new ClickableLabel(this)) {
    shown_->setAlignment(Qt::AlignCenter);
    shown_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WrappingButton::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(QString::fromStdString(RubyWords(caption.toStdString())));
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
    shown_->setCaption(lines.join(QLatin1Char('\n')));
    // Readings make the lines taller: smaller still, until they stand whole.
    for (double smaller = fitted.points - 0.25;
         shown_->rubyHeight() > area.height() && smaller >= kReadableFloorPoints; smaller -= 0.25) {
        shownFont.setPointSizeF(smaller);
        shown_->setFont(shownFont);
    }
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

// Qt repaints a line edit given the text it already holds; the handlers set
// every box of a state anew, most of them unchanged.
void FittingLineEdit::showText(const QString& text) {
    if (text == this->text() && cursorPosition() == 0 && !hasSelectedText()) return;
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

// Another face, such as the UD face, is wider or narrower.
void FittingLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitText();
}

void FittingLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

void RubyLines::setCaption(const QString& caption) {
    lines_.clear();
    const std::string text = caption.toStdString();
    if (!HasRuby(text)) return;
    lines_.emplace_back();
    for (const RubyPiece& piece : RubyPieces(text)) {
        // A piece without a reading may hold the break between two lines.
        const QStringList parts = QString::fromStdString(piece.word).split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (k > 0) lines_.emplace_back();
            if (!parts[k].isEmpty())
                lines_.back().push_back({parts[k], QString::fromStdString(piece.reading)});
        }
    }
}

QString RubyLines::words() const {
    QStringList lines;
    for (const std::vector<Piece>& line : lines_) {
        QString words;
        for (const Piece& piece : line) words += piece.word;
        lines << words;
    }
    return lines.join(QLatin1Char('\n'));
}

QFont RubyLines::readingFont(const QFont& font) {
    QFont small(font);
    small.setPointSizeF(font.pointSizeF() * kRubyScale);
    return small;
}

constexpr double kReadingMargin = 0.1;  // words' ems

double RubyLines::em(const QFont& font) {
    return font.pointSizeF() * QFontMetricsF(font).fontDpi() / 72;
}

// From the top of a font's em box to its baseline: the em box stands in the
// middle of the font's height, as the Japanese faces draw their ideographs.
double RubyLines::baselineBelowEmTop(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.ascent() - (metrics.height() - em(font)) / 2;
}

// The readings' em box with a tenth of the words' em over it and under it,
// where the kana reach a little past it: the readings are never cut, nor
// touch their words.
int RubyLines::band(const QFont& font) const {
    if (lines_.empty()) return 0;
    return static_cast<int>(std::ceil(em(readingFont(font)) + 2 * kReadingMargin * em(font)));
}

// The last line's words with a tenth of an em under their em box, where the
// ideographs reach a little below it.
int RubyLines::height(const QFont& font) const {
    const double pitch = band(font) + QFontMetricsF(font).height();
    const double last = band(font) + 1.1 * em(font);
    return static_cast<int>(std::ceil(pitch * static_cast<double>(lines_.size() - 1) + last));
}

// The words start after the overhang, as paint sets them from the left.
int RubyLines::width(const QFont& font) const {
    const QFontMetricsF words(font);
    double widest = 0;
    for (const std::vector<Piece>& line : lines_) {
        double total = 0;
        for (const Piece& piece : line) total += words.horizontalAdvance(piece.word);
        widest = std::max(widest, total);
    }
    return static_cast<int>(std::ceil(widest + 2 * std::ceil(overhang(font))));
}

// Each word keeps its own width: a reading reaches over the kana beside it,
// as a textbook sets it; at the ends of a line it needs this much room.
double RubyLines::overhang(const QFont& font) const {
    const QFontMetricsF words(font), readings(readingFont(font));
    double most = 0;
    for (const std::vector<Piece>& line : lines_)
        for (const Piece& piece : line)
            most = std::max(most, (readings.horizontalAdvance(piece.reading) -
                                   words.horizontalAdvance(piece.word)) /
                                      2);
    return most;
}

// The lines centred down the area, but never above the control's top, where
// the readings would be cut; each line's readings in its band, its words'
// em box under them, the font's own line gap between one line and the next.
void RubyLines::paint(QPainter& painter, const QFont& font, const QRectF& area,
                      bool centred) const {
    const QFont small = readingFont(font);
    const QFontMetricsF words(font), readings(small);
    const double band = this->band(font);
    const double pitch = band + words.height();
    double top = std::max(0.0, area.top() + (area.height() - height(font)) / 2);
    for (const std::vector<Piece>& line : lines_) {
        double total = 0;
        for (const Piece& piece : line) total += words.horizontalAdvance(piece.word);
        double x = centred ? area.left() + (area.width() - total) / 2
                           : area.left() + std::ceil(overhang(font));
        const double baseline = top + band + baselineBelowEmTop(font);
        for (const Piece& piece : line) {
            const double wide = words.horizontalAdvance(piece.word);
            painter.setFont(font);
            painter.drawText(QPointF(x, baseline), piece.word);
            if (!piece.reading.isEmpty()) {
                painter.setFont(small);
                painter.drawText(QPointF(x + (wide - readings.horizontalAdvance(piece.reading)) / 2,
                                         top + kReadingMargin * em(font) + baselineBelowEmTop(small)),
                                 piece.reading);
            }
            x += wide;
        }
        top += pitch;
    }
}

void ClickableLabel::sizeToText(int minimumHeight) {
    const int em = static_cast<int>(std::ceil(font().pointSizeF() * logicalDpiY() / 72.0));
    const int lines = static_cast<int>(text().count(QLatin1Char('\n')));
    const int width = sizeHint().width() + 2 * static_cast<int>(std::ceil(ruby_.overhang(font())));
    const int words = em + lines * fontMetrics().lineSpacing();
    resize(width, ruby_.empty() ? std::max(minimumHeight, words)
                                : std::max(minimumHeight + readingBand(), ruby_.height(font())));
}

int ClickableLabel::readingBand() const {
    return ruby_.band(font());
}

void ClickableLabel::setCaption(const QString& caption) {
    caption_ = caption;
    ruby_.setCaption(caption);
    setText(ruby_.empty() ? caption : ruby_.words());
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    if (ruby_.empty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    ruby_.paint(painter, font(), rect(), (alignment() & Qt::AlignHCenter) != 0);
}

void QtLabel::setCaption(const std::string& caption) {
    widget_->setCaption(QString::fromStdString(caption));
    place();
}

void QtLabel::setTop(float units) {
    top_ = units;
    placed_ = true;
    place();
}

void QtLabel::place() {
    if (fullPoints_ == 0) fullPoints_ = widget_->font().pointSizeF();
    const int at = placed_ ? scale_.toPixelsY(top_) : openingTop_;
    QFont font(widget_->font());
    font.setPointSizeF(fullPoints_);
    widget_->setFont(font);
    widget_->sizeToText(openingHeight_);
    const int top = ceiling(at);
    if (widget_->readingBand() > at - top) {
        const int room = at + openingHeight_ - top;
        for (double points = fullPoints_;; points -= 0.25) {
            font.setPointSizeF(points);
            widget_->setFont(font);
            widget_->sizeToText(0);
            if (widget_->height() <= room || points <= kReadableFloorPoints) break;
        }
        widget_->sizeToText(std::max(0, room - widget_->readingBand()));
    }
    widget_->move(widget_->x(), std::max(top, at - widget_->readingBand()));
}

int QtLabel::ceiling(int at) const {
    const int left = widget_->x();
    const int right = left + widget_->width();
    int lowest = 0;
    for (const QWidget* other : widget_->parentWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (other == widget_ || other->isHidden()) continue;
        const QRect area = other->geometry();
        const int foot = area.y() + area.height();
        // A control reaching into the words' line is the layout's to keep clear.
        if (area.right() < left || area.left() >= right || foot > at) continue;
        lowest = std::max(lowest, foot);
    }
    return lowest;
}

FittingRadioButton::FittingRadioButton(const QString& caption, QWidget* parent)
    : RubyButton(caption, parent), fullFont_(font()) {}

void FittingRadioButton::setCaption(const QString& caption) {
    setRubyCaption(caption);
    fitCaption();
}

// The room for the words: the width less the round box and the gap after it.
void FittingRadioButton::fitCaption() {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
                          style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    const double points = fullFont_.pointSizeF();
    const double floor = std::min(points, kReadableFloorPoints);
    double fitted = FittingPointSize({text().toStdString()}, points, floor, width() - indicator,
                                     WidthIn(fullFont_));
    QFont shown(fullFont_);
    shown.setPointSizeF(fitted);
    // Readings make the words taller, and reach past their ends: smaller
    // still, until they stand whole.
    while ((rubyHeight(shown) > height() || rubyWidth(shown) > width() - indicator) &&
           fitted - 0.25 >= floor) {
        fitted -= 0.25;
        shown.setPointSizeF(fitted);
    }
    if (fitted == font().pointSizeF()) return;
    fitting_ = true;
    setFont(shown);
    fitting_ = false;
}

void FittingRadioButton::resizeEvent(QResizeEvent* event) {
    RubyButton::resizeEvent(event);
    fitCaption();
}

// A new font from the form, such as the UD face or a larger window's, is the
// one to fit from.
void FittingRadioButton::changeEvent(QEvent* event) {
    RubyButton::changeEvent(event);
    if (event->type() != QEvent::FontChange || fitting_) return;
    fullFont_ = font();
    fitCaption();
}

// An exclusive group refuses to have none of its buttons on; the exclusivity
// is lifted for the moment of turning this one off.
void QtOptionButton::turnOff() {
    widget_->setAutoExclusive(false);
    widget_->setChecked(false);
    widget_->setAutoExclusive(true);
}

void FittingComboBox::fitItems() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int room =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
            .width();
    std::vector<std::string> items{placeholderText().toStdString()};
    for (int i = 0; i < count(); ++i) items.push_back(itemText(i).toStdString());
    const double points = fullFont_.pointSizeF();
    QFont shown(fullFont_);
    shown.setPointSizeF(FittingPointSize(items, points, std::min(points, kReadableFloorPoints),
                                         room, WidthIn(fullFont_)));
    if (shown == font()) return;
    fitting_ = true;
    setFont(shown);
    fitting_ = false;
}

void FittingComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    fitItems();
}

void FittingComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() != QEvent::FontChange || fitting_) return;
    fullFont_ = font();
    fitItems();
}

// Code sets the items without a Click: only the pupil's pick raises one.
void QtListBox::setItems(const std::vector<std::string>& items, int picked) {
    const QSignalBlocker quiet(widget_);
    widget_->clear();
    for (const std::string& item : items) widget_->addItem(QString::fromStdString(item));
    widget_->setCurrentIndex(picked >= 0 && picked < widget_->count() ? picked : -1);
    widget_->fitItems();
}

}  // namespace toolkit::qt
