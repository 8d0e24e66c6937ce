#include "web/WebControls.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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
template class WebControl<ListBox>;
template class WebControl<PictureBox>;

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

namespace {

// The page sets readings in a band over each line of words: the readings'
// own em, half the words', with a tenth of the words' em over and under it
// (shell.html's .read rules). From the first line's readings to a tenth of
// an em under the last line's words, in pixels; each line under the one
// before by the band and the lines' own spacing in ems.
double ReadLinesHeight(std::size_t lines, double points, double spacing) {
    const double em = points * 96 / 72, band = (kRubyScale + 0.2) * em;
    return band + static_cast<double>(lines - 1) * (band + spacing * em) + 1.1 * em;
}

// The largest size from `points` down, in quarter points, at which lines with
// readings stand no taller than `room`; the floor where none does.
double ReadLinesPoints(std::size_t lines, double points, double floor, double spacing,
                       double room) {
    while (ReadLinesHeight(lines, points, spacing) > room && points - 0.25 >= floor)
        points -= 0.25;
    return points;
}

}  // namespace

WebLabel::WebLabel(std::string name, const FormScale& scale, ControlFont font, double openingTop,
                   double openingHeight)
    : WebControl(std::move(name), scale),
      font_(std::move(font)),
      top_(openingTop),
      openingHeight_(openingHeight) {}

void WebLabel::setCaption(const std::string& caption) {
    Page().call<void>("setCaption", name_, caption, PiecesOf(caption));
    fit();
}

std::string WebLabel::caption() const {
    return Page().call<std::string>("caption", name_);
}

void WebLabel::setTop(float units) {
    top_ = scale_.toPixelsY(units);
    fit();
}

// The words at the label's top, and its readings in a band above it. Where
// the band would reach onto a control above, the words come down under it;
// where it would rise past the form's top, the words shrink until the band
// and the words, from the form's top, end where the words end without
// readings.
void WebLabel::fit() {
    const auto sized = [this](double points, double minimumHeight) {
        Page().call<void>("setFontPoints", name_, points);
        const emscripten::val size = Page().call<emscripten::val>("sizeLabel", name_, minimumHeight);
        return std::pair{size[0].as<double>(), size[1].as<double>()};
    };
    auto [band, height] = sized(font_.points, openingHeight_);
    const double ceiling = band > 0 ? Page().call<double>("roomAbove", name_, top_) : 0;
    if (ceiling > 0) {
        place(kLeave, std::max(top_ - band, ceiling), kLeave, kLeave);
        return;
    }
    if (band > top_) {
        const double bottom = top_ + openingHeight_;
        double points = font_.points;
        while (height > bottom && points - 0.25 >= font_.floorPoints()) {
            points -= 0.25;
            std::tie(band, height) = sized(points, 0);
        }
        std::tie(band, height) = sized(points, std::max(0.0, bottom - band));
    }
    place(kLeave, std::max(0.0, top_ - band), kLeave, kLeave);
}

WebCommandButton::WebCommandButton(std::string name, const FormScale& scale, ControlFont font,
                                   double width, double height)
    : WebControl(std::move(name), scale), font_(std::move(font)), width_(width), height_(height) {}

void WebCommandButton::setCaption(const std::string& caption) {
    // Two pixels of the frame on either side, as on the desktop.
    const FittedCaption fitted =
        FitCaption(caption, font_.points, font_.floorPoints(), width_ - 4, font_.widthOf());
    std::string lines;
    for (const std::string& line : fitted.lines) lines += (lines.empty() ? "" : "\n") + line;
    // The page's buttons space their lines 1.15 em apart, inside a pixel of
    // frame above and below.
    const double points =
        HasRuby(lines) ? ReadLinesPoints(fitted.lines.size(), fitted.points, font_.floorPoints(),
                                         1.15, height_ - 2)
                       : fitted.points;
    Page().call<void>("showCaption", name_, caption, lines, PiecesOf(lines), points);
}

std::string WebCommandButton::caption() const {
    return Page().call<std::string>("caption", name_);
}

void WebCommandButton::place(double x, double y, double width, double height) {
    WebControl::place(x, y, width, height);
    if (height != kLeave) height_ = height;
    if (width != kLeave) width_ = width;
    if (width != kLeave || height != kLeave) setCaption(caption());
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

// The room for the words: the width less the page's box of 1 em, the gap
// of a quarter em after it and the 2-pixel padding before it, and a pixel
// for the page's rounding of what the canvas measures.
template <typename Interface>
void WebBoxedCaption<Interface>::setCaption(const std::string& caption) {
    caption_ = caption;
    Page().call<void>("setOptionCaption", this->name_, caption, PiecesOf(caption));
    const TextWidth words = font_.widthOf();
    const auto withBox = [words](const std::string& text, double points) {
        return words(text, points) + 1.25 * points * 96 / 72 + 2 + 1;
    };
    const double wide =
        FittingPointSize({caption}, font_.points, font_.floorPoints(), width_, withBox);
    const double points =
        HasRuby(caption) ? ReadLinesPoints(1, wide, font_.floorPoints(), 1, height_) : wide;
    Page().call<void>("setFontPoints", this->name_, points);
}

template <typename Interface>
void WebBoxedCaption<Interface>::place(double x, double y, double width, double height) {
    WebControl<Interface>::place(x, y, width, height);
    const bool wider = width != this->kLeave && width != width_;
    const bool taller = height != this->kLeave && height != height_;
    if (wider) width_ = width;
    if (taller) height_ = height;
    if (wider || taller) setCaption(caption_);
}

template <typename Interface>
std::string WebBoxedCaption<Interface>::caption() const {
    return Page().call<std::string>("caption", this->name_);
}

template <typename Interface>
bool WebBoxedCaption<Interface>::value() const {
    return Page().call<bool>("checked", this->name_);
}

template <typename Interface>
void WebBoxedCaption<Interface>::turnOff() {
    Page().call<void>("turnOff", this->name_);
}

template <typename Interface>
void WebBoxedCaption<Interface>::turnOn() {
    Page().call<void>("turnOn", this->name_);
}

void WebListBox::setItems(const std::vector<std::string>& items, int picked) {
    emscripten::val list = emscripten::val::array();
    for (const std::string& item : items) list.call<void>("push", item);
    Page().call<void>("setListItems", name_, list, picked);
    if (items == items_) return;
    items_ = items;
    refit();
}

// The room for the words: the width less the page's arrow of about 20
// pixels, its 2-pixel padding a side and its frame.
void WebListBox::refit() {
    std::vector<std::string> texts{prompt_};
    texts.insert(texts.end(), items_.begin(), items_.end());
    Page().call<void>(
        "setFontPoints", name_,
        FittingPointSize(texts, font_.points, font_.floorPoints(), width_ - 26, font_.widthOf()));
}

void WebListBox::place(double x, double y, double width, double height) {
    WebControl::place(x, y, width, height);
    if (width == kLeave || width == width_) return;
    width_ = width;
    refit();
}

int WebListBox::picked() const {
    return Page().call<int>("listPicked", name_);
}

template class WebBoxedCaption<CheckBox>;
template class WebBoxedCaption<OptionButton>;

}  // namespace toolkit::web
