// The controls of the window as the page's own elements, read back rather
// than mirrored, placed in the units of the form's scale. Each element
// carries its control's name in data-name.
#pragma once

#include <emscripten/val.h>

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

// A label keeps its size to its text, its words at its place and their
// readings above them; under a control that the readings would reach, the
// words come down below the readings, and where the readings would rise past
// the form's top, the label starts there and its words shrink until they end
// where they end without readings.
class WebLabel : public WebControl<Label> {
  public:
    // The opening top and height in pixels of the window, its place until
    // it is placed.
    WebLabel(std::string name, const FormScale& scale, ControlFont font, double openingTop,
             double openingHeight);
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setTop(float units) override;

  private:
    void fit();

    ControlFont font_;
    double top_;
    double openingHeight_;
};

// A push button whose caption goes onto two lines, broken between words, when
// the button is narrower than its text, and in a smaller font if need be.
// Readings make the lines taller: smaller still, until they stand inside.
class WebCommandButton : public WebControl<CommandButton> {
  public:
    WebCommandButton(std::string name, const FormScale& scale, ControlFont font, double width,
                     double height);
    void setCaption(const std::string& caption) override;
    std::string caption() const override;

  protected:
    void place(double x, double y, double width, double height) override;

  private:
    ControlFont font_;
    double width_;
    double height_;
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

// An option button or a check box: its caption shrinks its font (down to a
// readable floor) where the words would run past the control's edge, or its
// readings and words stand taller than the control.
template <typename Interface>
class WebBoxedCaption : public WebControl<Interface> {
  public:
    WebBoxedCaption(std::string name, const FormScale& scale, ControlFont font, double width,
                    double height)
        : WebControl<Interface>(std::move(name), scale),
          font_(std::move(font)),
          width_(width),
          height_(height) {}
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
    double height_;
    std::string caption_;
};

using WebCheckBox = WebBoxedCaption<CheckBox>;
using WebOptionButton = WebBoxedCaption<OptionButton>;

// A list as the page's own select, its prompt a first item that the pupil
// cannot pick. Its items shrink its font (down to a readable floor) where
// the widest would run past the edge.
class WebListBox : public WebControl<ListBox> {
  public:
    WebListBox(std::string name, const FormScale& scale, ControlFont font, std::string prompt,
               double width)
        : WebControl(std::move(name), scale),
          font_(std::move(font)),
          prompt_(std::move(prompt)),
          width_(width) {}
    void setItems(const std::vector<std::string>& items, int picked) override;
    int picked() const override;
    // Fitted again, as after a change of face.
    void refit();

  protected:
    void place(double x, double y, double width, double height) override;

  private:
    ControlFont font_;
    std::string prompt_;
    double width_;
    std::vector<std::string> items_;
};

// A caption's pieces for the page, each [word, reading]; none without
// readings.
emscripten::val PiecesOf(const std::string& caption);

// How wide a text is in pixels of the window, in a face at a point size.
double TextWidthIn(const std::string& face, double points, bool bold, const std::string& text);

}  // namespace toolkit::web
