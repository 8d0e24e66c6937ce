// The controls of the window as real Qt widgets, read back rather than
// mirrored, placed in the units of the form's scale.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/FormScale.h"
#include "toolkit/Toolkit.h"

namespace toolkit::qt {

template <typename Interface, typename Widget>
class QtControl : public Interface {
  public:
    QtControl(Widget* widget, const FormScale& scale) : widget_(widget), scale_(scale) {}
    void setLeft(float units) override { widget_->move(scale_.toPixelsX(units), widget_->y()); }
    void setTop(float units) override { widget_->move(widget_->x(), scale_.toPixelsY(units)); }
    void setWidth(float units) override {
        widget_->resize(scale_.lengthToPixelsX(units), widget_->height());
    }
    void setHeight(float units) override {
        widget_->resize(widget_->width(), scale_.lengthToPixelsY(units));
    }
    void setVisible(bool shown) override { widget_->setVisible(shown); }
    bool visible() const override { return !widget_->isHidden(); }
    void setSpokenName(const std::string& name) override {
        widget_->setAccessibleName(QString::fromStdString(name));
    }
    Widget* widget() const { return widget_; }

  protected:
    Widget* widget_;
    const FormScale& scale_;
};

// A caption's words line by line, each word with its reading where the
// caption gives one (in 《》, toolkit/Ruby.h), as the controls paint them:
// the readings small in a band above their words, reaching over the kana
// beside them rather than spreading the words apart.
class RubyLines {
  public:
    void setCaption(const QString& caption);
    bool empty() const { return lines_.empty(); }
    // The words alone, the lines joined by "\n".
    QString words() const;
    static QFont readingFont(const QFont& font);
    // How far a line's readings reach above its words, and past its ends.
    int band(const QFont& font) const;
    double overhang(const QFont& font) const;
    // From the first line's readings to the last line's words, in pixels.
    int height(const QFont& font) const;
    // The widest line's words with the overhang at either end, in pixels.
    int width(const QFont& font) const;
    // The lines centred down the area, each centred across it or from its
    // left, less the overhang.
    void paint(QPainter& painter, const QFont& font, const QRectF& area, bool centred) const;

  private:
    // A font's em in pixels.
    static double em(const QFont& font);
    static double baselineBelowEmTop(const QFont& font);

    struct Piece {
        QString word, reading;
    };
    std::vector<std::vector<Piece>> lines_;  // empty without readings
};

// A label that raises Click, and sizes itself to its text.
class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    // As wide as its text and one em high a line (at least minimumHeight),
    // with the band of its readings above: the line spacing of the Japanese
    // faces would otherwise make neighbouring labels overlap and cut off each
    // other's glyphs.
    void sizeToText(int minimumHeight);
    // The caption, with readings written in 《》 after their words, which
    // stand small above them; the label's text is the words alone.
    void setCaption(const QString& caption);
    QString caption() const { return caption_.isNull() ? text() : caption_; }
    // How far the readings reach above the words, in pixels; 0 without.
    int readingBand() const;
    // From the first line's readings to the last line's words; 0 without.
    int rubyHeight() const { return ruby_.empty() ? 0 : ruby_.height(font()); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    RubyLines ruby_;
};

class QtLabel : public QtControl<Label, ClickableLabel> {
  public:
    // The opening top and height in pixels, its place until it is placed.
    QtLabel(ClickableLabel* widget, const FormScale& scale, int openingTop, int openingHeight)
        : QtControl(widget, scale), openingTop_(openingTop), openingHeight_(openingHeight) {}
    // The label keeps its size to its text; its readings stand above its
    // place.
    void setCaption(const std::string& caption) override;
    std::string caption() const override { return widget_->caption().toStdString(); }
    void setTop(float units) override;

  private:
    // Sized to its text, the words at its place and the readings above them;
    // where they would rise past the form's top or into a control above, the
    // label starts there and its font shrinks until its words end where they
    // end without readings.
    void place();
    // The lowest foot of the shown controls above the words' place, across
    // from the label, or the form's top where there are none.
    int ceiling(int at) const;

    int openingTop_;
    int openingHeight_;
    double fullPoints_ = 0;  // the label's size before any shrinking
    float top_ = 0;
    bool placed_ = false;
};

// A push button whose caption goes onto two lines, broken between words, when
// the button is narrower than its text, and in a smaller font if need be.
class WrappingButton : public QPushButton {
  public:
    explicit WrappingButton(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // The lines as they are shown.
    QLabel& shownCaption() const { return *shown_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitCaption();

    QString caption_;
    ClickableLabel* shown_;
};

// A text box that always shows the start of its text, and shrinks its font
// (down to a readable floor) when the text would not show whole.
class FittingLineEdit : public QLineEdit {
  public:
    FittingLineEdit(const QString& text, QWidget* parent);
    // The size the box's font has when its text fits.
    void setFullPointSize(double points);
    // Text set by the program: shown from its start.
    void showText(const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void fitText();

    double fullPoints_ = 0;
};

class QtCommandButton : public QtControl<CommandButton, WrappingButton> {
  public:
    using QtControl::QtControl;
    void setCaption(const std::string& caption) override {
        widget_->setCaption(QString::fromStdString(caption));
    }
    std::string caption() const override { return widget_->caption().toStdString(); }
};

class QtTextBox : public QtControl<TextBox, FittingLineEdit> {
  public:
    using QtControl::QtControl;
    void setText(const std::string& text) override {
        widget_->showText(QString::fromStdString(text));
    }
    std::string text() const override { return widget_->text().toStdString(); }
};

// Qt's scroll bars step the wrong way under ← and →: → must raise the value
// and ← lower it, on the vertical bar as on the horizontal ones.
class KeyedScrollBar : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class QtScrollBar : public QtControl<ScrollBar, KeyedScrollBar> {
  public:
    using QtControl::QtControl;
    void setValue(std::int16_t value) override { widget_->setValue(value); }
    std::int16_t value() const override { return static_cast<std::int16_t>(widget_->value()); }
};

// A round or square box before a caption that may carry readings; its text
// is the words alone.
template <typename Button, QStyle::ControlElement kButton, QStyle::SubElement kContents>
class RubyButton : public Button {
  public:
    using Button::Button;
    void setRubyCaption(const QString& caption) {
        caption_ = caption;
        ruby_.setCaption(caption);
        this->setText(ruby_.empty() ? caption : ruby_.words());
        this->update();
    }
    QString caption() const { return caption_.isNull() ? this->text() : caption_; }
    // From the readings' top to the words' foot in a font; 0 without readings.
    int rubyHeight(const QFont& font) const { return ruby_.empty() ? 0 : ruby_.height(font); }
    // The words and the readings past their ends in a font; 0 without readings.
    int rubyWidth(const QFont& font) const { return ruby_.empty() ? 0 : ruby_.width(font); }

  protected:
    // The box as the style draws it without words, then the words and their
    // readings where the style puts the words.
    void paintEvent(QPaintEvent* event) override {
        if (ruby_.empty()) {
            Button::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QRect contents = this->style()->subElementRect(kContents, &option, this);
        option.text.clear();
        this->style()->drawControl(kButton, &option, &painter, this);
        painter.setPen(this->palette().color(this->foregroundRole()));
        ruby_.paint(painter, this->font(), contents, false);
    }

  private:
    QString caption_;
    RubyLines ruby_;
};

using RubyCheckBox = RubyButton<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;

class QtCheckBox : public QtControl<CheckBox, RubyCheckBox> {
  public:
    using QtControl::QtControl;
    void setCaption(const std::string& caption) override {
        widget_->setRubyCaption(QString::fromStdString(caption));
    }
    std::string caption() const override { return widget_->caption().toStdString(); }
    bool value() const override { return widget_->isChecked(); }
    void turnOff() override { widget_->setChecked(false); }
    void turnOn() override { widget_->setChecked(true); }
};

// An option button whose caption shrinks its font (down to a readable floor)
// where the words would run past the button's edge.
class FittingRadioButton
    : public RubyButton<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents> {
  public:
    FittingRadioButton(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitCaption();

    QFont fullFont_;  // the font the form gave it, before any fitting
    bool fitting_ = false;
};

class QtOptionButton : public QtControl<OptionButton, FittingRadioButton> {
  public:
    using QtControl::QtControl;
    void setCaption(const std::string& caption) override {
        widget_->setCaption(QString::fromStdString(caption));
    }
    std::string caption() const override { return widget_->caption().toStdString(); }
    bool value() const override { return widget_->isChecked(); }
    void turnOff() override;
    void turnOn() override { widget_->setChecked(true); }
};

// A combo box whose items shrink its font (down to a readable floor) where
// the widest would run past the box's edge.
class FittingComboBox : public QComboBox {
  public:
    using QComboBox::QComboBox;
    void fitItems();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QFont fullFont_;  // the font the form gave it, before any fitting
    bool fitting_ = false;
};

// The list's prompt is the combo box's placeholder, shown with none picked.
class QtListBox : public QtControl<ListBox, FittingComboBox> {
  public:
    QtListBox(FittingComboBox* widget, const FormScale& scale, const QString& prompt)
        : QtControl(widget, scale) {
        widget_->setPlaceholderText(prompt);
    }
    void setItems(const std::vector<std::string>& items, int picked) override;
    int picked() const override { return widget_->currentIndex(); }
};

}  // namespace toolkit::qt
