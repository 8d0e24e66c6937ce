// The controls of the window as the page's own elements, read back rather
// than mirrored, placed in the units of the form's scale. Each element
// carries its control's name in data-name.
#pragma once

#include <functional>
#include <string>

#include "toolkit/FormScale.h"
#include "toolkit/TextFitting.h"
#include "toolkit/Toolkit.h"

namespace toolkit::web {

// The face, size and weight a control sets its words in, for the controls
// that shrink them to fit their width.
struct ControlFont {
    std::string face;
    double points;
    bool bold;
    // How wide words come out in this face and weight at a size.
    TextWidth widthOf() const;
    // As small as fitting may make them.
    double floorPoints() const;
};

template <typename Interface>
class WebControl : public Interface {
  public:
    WebControl(std::string name, const FormScale& scale) : name_(std::move(name)), scale_(scale) {}
    void setLeft(float units) override { place(scale_.toPixelsX(units), kLeave, kLeave, kLeave); }
    void setTop(float units) override { place(kLeave, scale_.toPixelsY(units), kLeave, kLeave); }
    void setWidth(float units) override {
        place(kLeave, kLeave, scale_.lengthToPixelsX(units), kLeave);
    }
    void setHeight(float units) override {
        place(kLeave, kLeave, kLeave, scale_.lengthToPixelsY(units));
    }
    void setVisible(bool shown) override;
    bool visible() const override;
    void setSpokenName(const std::string& name) override;
    const std::string& name() const { return name_; }

  protected:
    static constexpr double kLeave = -1e300;
    // Pixels of the window; kLeave keeps what the element has.
    virtual void place(double x, double y, double width, double height);

    std::string name_;
    const FormScale& scale_;
};

class WebLabel : public WebControl<Label> {
  public:
    using WebControl::WebControl;
    // The label keeps its size to its text.
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void sizeToText(int minimumHeight);

  private:
    int minimumHeight_ = 0;
};

// A push button whose caption goes onto two lines, broken between words, when
// the button is narrower than its text, and in a smaller font if need be.
class WebCommandButton : public WebControl<CommandButton> {
  public:
    WebCommandButton(std::string name, const FormScale& scale, ControlFont font, double width);
    void setCaption(const std::string& caption) override;
    std::string caption() const override;

  protected:
    void place(double x, double y, double width, double height) override;

  private:
    ControlFont font_;
    double width_ = 0;
};

// A text box that always shows the start of its text, and shrinks its font
// (down to a readable floor) when the text would not show whole.
class WebTextBox : public WebControl<TextBox> {
  public:
    WebTextBox(std::string name, const FormScale& scale, ControlFont font);
    void setText(const std::string& text) override;
    std::string text() const override;
    // A box hidden until now is fitted once it shows.
    void setVisible(bool shown) override;
    // After the pupil typed into it.
    void fitText();

  private:
    ControlFont font_;
};

class WebScrollBar : public WebControl<ScrollBar> {
  public:
    using WebControl::WebControl;
    // Runs the Change handler at once when the value really changes.
    std::function<void()> onChange;
    void setValue(std::int16_t value) override;
    std::int16_t value() const override;
};

class WebCheckBox : public WebControl<CheckBox> {
  public:
    using WebControl::WebControl;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    bool value() const override;
    void turnOff() override;
    void turnOn() override;
};

// Its caption shrinks its font (down to a readable floor) where the words
// would run past the button's edge.
class WebOptionButton : public WebControl<OptionButton> {
  public:
    WebOptionButton(std::string name, const FormScale& scale, ControlFont font, double width);
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    // Fitted again, as after a change of face.
    void refit() { setCaption(caption_); }
    bool value() const override;
    void turnOff() override;
    void turnOn() override;

  protected:
    void place(double x, double y, double width, double height) override;

  private:
    ControlFont font_;
    double width_;
    std::string caption_;
};

// How wide a text is in pixels of the window, in a face at a point size.
double TextWidthIn(const std::string& face, double points, bool bold, const std::string& text);

}  // namespace toolkit::web
