// The operations the window needs of its windowing toolkit. Everything but the
// front ends (qt/, web/) works only through these interfaces, so each front
// end supplies them without touching the handlers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

namespace toolkit {

// Place and size in the units of the form's scale (window units once
// Form_Load has run). A caption may carry readings in 《》 after its words
// (toolkit/Ruby.h), which the control sets small above them.
class Control {
  public:
    virtual ~Control() = default;
    virtual void setLeft(float units) = 0;
    virtual void setTop(float units) = 0;
    virtual void setWidth(float units) = 0;
    virtual void setHeight(float units) = 0;
    virtual void setVisible(bool shown) = 0;
    virtual bool visible() const = 0;
    // What a screen reader calls it, where its caption does not say.
    virtual void setSpokenName(const std::string& name) = 0;
};

class Label : public virtual Control {
  public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
};

class CommandButton : public virtual Control {
  public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
};

class TextBox : public virtual Control {
  public:
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

// Setting a different value runs the Change handler at once, nested in the
// call; setting the value it already holds runs nothing.
class ScrollBar : public virtual Control {
  public:
    virtual void setValue(std::int16_t value) = 0;
    virtual std::int16_t value() const = 0;
};

// Only the pupil turns an option button on; code only turns it off, which
// raises no Click.
class OptionButton : public virtual Control {
  public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    virtual bool value() const = 0;
    virtual void turnOff() = 0;
    // As a task's link sets the pupil's choice; raises no Click.
    virtual void turnOn() = 0;
};

// Clicking toggles it and raises Click.
class CheckBox : public virtual Control {
  public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    virtual bool value() const = 0;
    // Clears the tick without raising Click.
    virtual void turnOff() = 0;
    // Ticks it without raising Click, as a task's link does.
    virtual void turnOn() = 0;
};

// A list that opens to show its items and closes on the pupil's pick, which
// raises Click. With none picked it shows its prompt.
class ListBox : public virtual Control {
  public:
    // The items anew, with the one shown picked; -1 for none.
    virtual void setItems(const std::vector<std::string>& items, int picked) = 0;
    // The item the pupil picked, from 0; -1 for none.
    virtual int picked() const = 0;
};

class PictureBox : public virtual Control, public Canvas {
  public:
    // The picture in words, for screen readers.
    virtual void setDescription(const std::string& text) = 0;
};

// A card of the pupil's work laid out as one picture, in pixels: texts in one
// face hanging from their top-left corners, and the room where the canvas's
// picture goes at its own size.
struct CardText {
    double x = 0, y = 0;
    std::string text;
    double pixels = 0;
    bool bold = false;
};

struct Card {
    double width = 0, height = 0;
    std::string face;
    std::vector<CardText> texts;
    DeviceRect figure;
    std::string words;  // what it says, carried in the file for whoever cannot see it
};

// 共有 as the sheet shows it.
struct ShareSheet {
    std::string site;          // the class's site, as its box shows it
    bool siteIsPage = false;   // the page's own address, which the box only shows
    std::string task;          // the task's text, for copying
    std::string address;       // what the QR code holds; empty: no code
    std::string problem;       // what the teacher must know, in Japanese
};

// The white border round the sheet's QR code, in modules: the standard's
// quiet zone, which readers need to find the code.
inline constexpr int kQrQuietZone = 4;

// The address of the class's site, where the pupils' tablets open tasks.
struct Site {
    std::string address;
    bool isPage = false;  // the page's own, as it is served
};

// The client area of the window.
class Form {
  public:
    virtual ~Form() = default;
    virtual void setScaleWidth(float width) = 0;
    virtual void setScaleHeight(float height) = 0;
    virtual float scaleWidth() const = 0;
    virtual float scaleHeight() const = 0;
    virtual void SetScale(float left, float top, float right, float bottom) = 0;
    virtual void Repaint() = 0;
    // The canvas's figure for a worksheet: to the clipboard, or into a file
    // that the user picks, as PNG from the toolkit's raster and as this SVG.
    virtual void CopyFigure(const std::string& svg) = 0;
    virtual void SaveFigure(const std::string& svg) = 0;
    // The task as a link, shown with its QR code for the classroom's screen;
    // a sheet already open shows the new one.
    virtual void ShowShare(const ShareSheet& sheet) = 0;
    // The class's site as the front end knows it: the page's own address
    // where it is served, else the one the teacher gave last, kept between
    // starts.
    virtual Site SiteAddress() = 0;
    virtual void RememberSiteAddress(const std::string& address) = 0;
    // Words the pupil must read, without stopping the lesson.
    virtual void Notify(const std::string& text) = 0;
    // The menu's item, by name, ticked as the one shown, where the window has
    // that menu.
    virtual void TickMenuItem(const std::string& name) = 0;
    // A menu item that is a switch, shown on or off.
    virtual void CheckMenuItem(const std::string& name, bool on) = 0;
    // A menu item's words, changed.
    virtual void CaptionMenuItem(const std::string& name, const std::string& caption) = 0;
    // The front end's own words, its menus' among them, with their readings
    // while ふりがな is on, or without.
    virtual void ShowReadings(bool on) = 0;
    // The pupil's work as one PNG to hand in, with the canvas's picture in it.
    virtual void SaveCard(const Card& card) = 0;
    // How wide a text is in a face at a size in pixels, bold or not, as
    // SaveCard paints it.
    virtual double cardTextWidth(const std::string& text, const std::string& face, double pixels,
                                 bool bold) const = 0;
    // Every text of the window, the canvas's too, in a universal-design face,
    // or back in the faces the window asks for.
    virtual void UseUdFace(bool on) = 0;
};

// The clock and the event queue, used only by the timed pause.
class EventPump {
  public:
    virtual ~EventPump() = default;
    // Milliseconds as a 32-bit count that wraps around.
    virtual std::uint32_t GetTickCount() = 0;
    // Runs the window events waiting in the queue; when waitMs > 0 it goes on
    // running events as they arrive until waitMs have passed, idling between.
    virtual void ProcessPendingEvents(std::uint32_t waitMs) = 0;
    // True once the window has been closed: nothing may draw after that.
    virtual bool windowClosed() const = 0;
};

// A control array with its own lower bound, so Text3(0) and Picture1(1) read
// as they are named.
template <typename T>
class ControlArray {
  public:
    ControlArray(int lowerBound, std::vector<T*> items) : lowerBound_(lowerBound), items_(items) {}
    T& operator()(int index) const {
        return *items_.at(static_cast<std::size_t>(index - lowerBound_));
    }

  private:
    int lowerBound_;
    std::vector<T*> items_;
};

}  // namespace toolkit
