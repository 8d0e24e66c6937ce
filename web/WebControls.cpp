#include "web/WebControls.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Ruby.h"
#include "toolkit/TextFitting.h"
#include "web/WebPage.h"

namespace toolkit::web {

namespace {

double Given(double pixels) {
    return pixels <= -1e299 ? std::nan("") : pixels;
}

}  // namespace

TextWidth ControlFont::widthOf() const {
    return [face = face, bold = bold](const std::string& text, double size) {
        return TextWidthIn(face, size, bold, text);
    };
}

double ControlFont::floorPoints() const {
    return std::min(points, kReadableFloorPoints);
}

double TextWidthIn(const std::string& face, double points, bool bold, const std::string& text) {
    return Page().call<double>("measure", face, points, bold, text);
}

template <typename Interface>
void WebControl<Interface>::place(double x, double y, double width, double height) {
    Page().call<void>("place", name_, Given(x), Given(y), Given(width), Given(height));
}

template <typename Interface>
void WebControl<Interface>::setVisible(bool shown) {
    Page().call<void>("setVisible", name_, shown);
}

template <typename Interface>
void WebControl<Interface>::setSpokenName(const std::string& name) {
    Page().call<void>("setSpokenName", name_, name);
}

template <typename Interface>
bool WebControl<Interface>::visible() const {
    return Page().call<bool>("visible", name_);
}

template class WebControl<Label>;
template class WebControl<CommandButton>;
template class WebControl<TextBox>;
template class WebControl<ScrollBar>;
template class WebControl<OptionButton>;
template class WebControl<CheckBox>;
template class WebControl<PictureBox>;

namespace {

// A caption's pieces for the page, each [word, reading]; none without
// readings.
emscripten::val PiecesOf(const std::string& caption) {
    emscripten::val pieces = emscripten::val::array();
    if (!HasRuby(caption)) return pieces;
    for (const RubyPiece& piece : RubyPieces(caption)) {
        emscripten::val pair = emscripten::val::array();
        pair.call<void>("push", piece.word);
        pair.call<void>("push", piece.reading);
        pieces.call<void>("push", pair);
    }
    return pieces;
}

}  // namespace

void WebLabel::setCaption(const std::string& caption) {
    Page().call<void>("setCaption", name_, caption, PiecesOf(caption));
    sizeToText(minimumHeight_);
}

std::string WebLabel::caption() const {
    return Page().call<std::string>("caption", name_);
}

void WebLabel::sizeToText(int minimumHeight) {
    minimumHeight_ = minimumHeight;
    Page().call<void>("sizeLabel", name_, minimumHeight);
}

WebCommandButton::WebCommandButton(std::string name, const FormScale& scale, ControlFont font,
                                   double width)
    : WebControl(std::move(name), scale), font_(std::move(font)), width_(width) {}

void WebCommandButton::setCaption(const std::string& caption) {
    // Two pixels of the frame on either side, as on the desktop.
    const FittedCaption fitted =
        FitCaption(caption, font_.points, font_.floorPoints(), width_ - 4, font_.widthOf());
    std::string lines;
    for (const std::string& line : fitted.lines) lines += (lines.empty() ? "" : "\n") + line;
    Page().call<void>("showCaption", name_, caption, lines, PiecesOf(lines), fitted.points);
}

std::string WebCommandButton::caption() const {
    return Page().call<std::string>("caption", name_);
}

void WebCommandButton::place(double x, double y, double width, double height) {
    WebControl::place(x, y, width, height);
    if (width != kLeave) {
        width_ = width;
        setCaption(caption());
    }
}

WebTextBox::WebTextBox(std::string name, const FormScale& scale, ControlFont font)
    : WebControl(std::move(name), scale), font_(std::move(font)) {}

void WebTextBox::setText(const std::string& text) {
    Page().call<void>("setText", name_, text);
    fitText();
}

std::string WebTextBox::text() const {
    return Page().call<std::string>("text", name_);
}

void WebTextBox::setVisible(bool shown) {
    WebControl::setVisible(shown);
    if (shown) fitText();
}

// The room for text inside the frame, in pixels of the window.
void WebTextBox::fitText() {
    const double room = Page().call<double>("textRoom", name_);
    const double points =
        FittingPointSize({text()}, font_.points, font_.floorPoints(), room, font_.widthOf());
    Page().call<void>("setFontPoints", name_, points);
}

void WebScrollBar::setValue(std::int16_t value) {
    if (Page().call<bool>("setBarValue", name_, value) && onChange) onChange();
}

std::int16_t WebScrollBar::value() const {
    return static_cast<std::int16_t>(Page().call<int>("barValue", name_));
}

void WebCheckBox::setCaption(const std::string& caption) {
    Page().call<void>("setOptionCaption", name_, caption, PiecesOf(caption));
}

std::string WebCheckBox::caption() const {
    return Page().call<std::string>("caption", name_);
}

bool WebCheckBox::value() const {
    return Page().call<bool>("checked", name_);
}

void WebCheckBox::turnOff() {
    Page().call<void>("turnOff", name_);
}

void WebCheckBox::turnOn() {
    Page().call<void>("turnOn", name_);
}

WebOptionButton::WebOptionButton(std::string name, const FormScale& scale, ControlFont font,
                                 double width)
    : WebControl(std::move(name), scale), font_(std::move(font)), width_(width) {}

// The room for the words: the width less the page's round box of 1 em, the
// gap of a quarter em after it and the 2-pixel padding before it, and a
// pixel for the page's rounding of what the canvas measures.
void WebOptionButton::setCaption(const std::string& caption) {
    caption_ = caption;
    Page().call<void>("setOptionCaption", name_, caption, PiecesOf(caption));
    const TextWidth words = font_.widthOf();
    const auto withBox = [words](const std::string& text, double points) {
        return words(text, points) + 1.25 * points * 96 / 72 + 2 + 1;
    };
    Page().call<void>(
        "setFontPoints", name_,
        FittingPointSize({caption}, font_.points, font_.floorPoints(), width_, withBox));
}

void WebOptionButton::place(double x, double y, double width, double height) {
    WebControl::place(x, y, width, height);
    if (width == kLeave || width == width_) return;
    width_ = width;
    setCaption(caption_);
}

std::string WebOptionButton::caption() const {
    return Page().call<std::string>("caption", name_);
}

bool WebOptionButton::value() const {
    return Page().call<bool>("checked", name_);
}

void WebOptionButton::turnOff() {
    Page().call<void>("turnOff", name_);
}

void WebOptionButton::turnOn() {
    Page().call<void>("turnOn", name_);
}

}  // namespace toolkit::web
