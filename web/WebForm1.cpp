/*
 * Builds the window out of real page elements and carries traffic both ways between them and the
 * system's handlers. The constructor creates the menus and controls from the window's tables,
 * binds them into a Form1 and loads it; show() must follow once to raise the first events. From
 * then on the page's events come in through runQueuedEvents, which passes each one to dispatch,
 * and dispatch raises the matching window event on system_. What the handlers ask for goes out as
 * calls on the page object, with colours packed into integers and texts cut into pieces that carry
 * their readings while scene.ruby is set.
 */
#include "web/WebForm1.h"

#include <emscripten.h>

#include "exercise/Keyboard.h"
#include "exercise/Readings.h"
#include "program/Events.h"
#include "toolkit/Faces.h"
#include "web/WebPage.h"
#include "window/Layout.h"
#include "window/Startup.h"

// The await suspends the C++ call that is under way until the page's promise settles, so the
// browser can paint and collect input in the meantime.
EM_ASYNC_JS(void, WaitForTimeOrEvent, (double ms), { await SurfacePath.wait(ms); });

namespace toolkit::web {

namespace {

using window::ControlKind;

ControlFont FontOf(const window::ControlDefinition& d) {
    return {d.face, d.points, d.bold};
}

// Canvas leaves the switch for the final return, so there is a result on every path. With no
// default case, a compiler that checks switches can point out a newly added kind.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "text";
        case ControlKind::HScrollBar:
            return "hscroll";
        case ControlKind::VScrollBar:
            return "vscroll";
        case ControlKind::Button:
            return "button";
        case ControlKind::Option:
            return "option";
        case ControlKind::CheckBox:
            return "check";
        case ControlKind::List:
            return "list";
        case ControlKind::Canvas:
            break;
    }
    return "canvas";
}

const char* AlignName(window::TextAlign alignment) {
    switch (alignment) {
        case window::TextAlign::Centre:
            return "center";
        case window::TextAlign::Right:
            return "right";
        case window::TextAlign::Left:
            break;
    }
    return "left";
}

// -1 where the toolkit's own colour stays.
int Packed(const std::optional<Rgb>& colour) {
    // With channels of 0 to 255 a packed colour runs from 0 to 16777215, which is white, so -1
    // can't be mistaken for a colour.
    return colour ? PackedColour(*colour) : -1;
}

}  // namespace

std::uint32_t WebEventPump::GetTickCount() {
    // The milliseconds go through 64 bits first because converting a double too large for 32 bits
    // is undefined. The second cast then wraps: 4294967297.5 becomes 4294967297 and then 1, so the
    // count starts again after about 49.7 days.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(emscripten_get_now()));
}

// The queue is emptied on both sides of the sleep: events already there do not wait for it, and
// one that arrived during it is handled before the caller goes on. With 0 the sleep is skipped.
void WebEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
    form_.runQueuedEvents();
    if (waitMs == 0) return;
    WaitForTimeOrEvent(waitMs);
    form_.runQueuedEvents();
}

// The lambda is there because the base class needs the client size before the body can run; the
// device rectangle is that size with its corner at 0, 0. pump_ only stores the reference to this
// object, so it may receive it while construction is still going on.
WebForm1::WebForm1()
    : ScaledForm([] {
          const window::PixelRect client = window::Form1Definition().client;
          return DeviceRect{0, 0, static_cast<double>(client.width),
                            static_cast<double>(client.height)};
      }),
      pump_(*this) {
    handInputCodes();
    // The font families go over before any control is created, since the style call of each
    // control names its face.
    for (const FaceFamily& family : FaceFamilies())
        Page().call<void>("setFamily", std::string(family.face), CssFamily(family.face));
    const window::WindowDefinition& window = window::Form1Definition();
    Page().call<void>("formLook", std::string(window.title), Packed(window.background),
                      window.client.width, window.client.height);
    createMenu(window::SolidMenu());
    createMenu(window::LessonMenu());
    createMenu(window::ClassicsMenu());
    for (const window::ControlDefinition& definition : window.controls) createControl(definition);
    // at() fails on a name that has no control, so the loop above must have created every control
    // that BindControls looks up.
    const window::ControlFinder find = [this](const std::string& name) -> Control& {
        return *controls_.at(name);
    };
    // The scroll bars' handlers and piecesOf dereference system_, which is null up to here. No bar
    // may raise a change, and no text may go through piecesOf, before this assignment.
    system_ = std::make_unique<window::Form1>(
        window::Form1{scene::Scene{}, window::BindControls(*this, find), pump_});
    emscripten::val order = emscripten::val::array();
    for (const char* name : window.readingOrder) order.call<void>("push", std::string(name));
    Page().call<void>("focusOrder", order);
    Page().call<void>("focus", std::string(window.focusOrder.front()));
    // Loading comes last because it places the controls through the bindings made above.
    window::Form_Load(*system_);
}

// Each item travels as a pair of name and caption. The name is what the page later uses to ask
// about an item or to tick it. Captions go over plain, as piecesOf can't be used this early.
void WebForm1::createMenu(const window::MenuDefinition& menu) {
    emscripten::val items = emscripten::val::array();
    for (const window::MenuItem& item : menu.items) {
        emscripten::val entry = emscripten::val::array();
        entry.call<void>("push", std::string(item.name));
        entry.call<void>("push", std::string(item.caption));
        items.call<void>("push", entry);
    }
    // A menu kind other than OneTicked or Switches is passed as "commands".
    const char* kind = menu.kind == window::MenuKind::OneTicked  ? "ticked"
                       : menu.kind == window::MenuKind::Switches ? "switches"
                                                                 : "commands";
    Page().call<void>("menu", std::string(menu.title), items, std::string(kind));
}

// Makes the page element first and then the C++ control that drives it under the same name. That
// name is also the key in controls_, by which dispatch finds the control again.
void WebForm1::createControl(const window::ControlDefinition& d) {
    const std::string name = d.name;
    // The arguments are positional, so their order has to match the page's create function. The
    // accessible name and the enter target may be null in the table and are replaced, because a
    // std::string must not be built from a null pointer.
    Page().call<void>("create", std::string(KindName(d.kind)), name, std::string(d.caption),
                      d.opening.x, d.opening.y, d.opening.width, d.opening.height, d.shown,
                      d.maximum, d.value, std::string(AlignName(d.alignment)),
                      std::string(d.accessibleName ? d.accessibleName : ""), d.showsOnly,
                      std::string(d.enterClicks ? d.enterClicks : ""));
    Page().call<void>("style", name, std::string(d.face), d.points, d.bold, Packed(d.background),
                      Packed(d.text));
    const FormScale& scale = formScale();
    switch (d.kind) {
        case ControlKind::Label: {
            auto label = std::make_unique<WebLabel>(name, scale, FontOf(d), d.opening.y,
                                                    d.opening.height);
            label->setCaption(d.caption);
            controls_[name] = std::move(label);
            break;
        }
        case ControlKind::TextBox: {
            auto box = std::make_unique<WebTextBox>(name, scale, FontOf(d));
            box->setText(d.caption);
            controls_[name] = std::move(box);
            break;
        }
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto bar = std::make_unique<WebScrollBar>(name, scale);
            // The name is captured by value because the handler outlives this call. system_ is
            // reached through this when the handler runs, since it is still null at this point.
            bar->onChange = [this, name] { window::RaiseChange(*system_, name); };
            controls_[name] = std::move(bar);
            break;
        }
        case ControlKind::Button: {
            auto button = std::make_unique<WebCommandButton>(name, scale, FontOf(d),
                                                             d.opening.width, d.opening.height);
            button->setCaption(d.caption);
            controls_[name] = std::move(button);
            break;
        }
        case ControlKind::Option: {
            auto option = std::make_unique<WebOptionButton>(name, scale, FontOf(d),
                                                            d.opening.width, d.opening.height);
            option->setCaption(d.caption);
            controls_[name] = std::move(option);
            break;
        }
        case ControlKind::CheckBox: {
            auto box = std::make_unique<WebCheckBox>(name, scale, FontOf(d), d.opening.width,
                                                     d.opening.height);
            box->setCaption(d.caption);
            controls_[name] = std::move(box);
            break;
        }
        case ControlKind::List:
            // A list takes its caption text through the constructor, not through setCaption as the
            // labels and buttons do.
            controls_[name] =
                std::make_unique<WebListBox>(name, scale, FontOf(d), d.caption, d.opening.width);
            break;
        case ControlKind::Canvas: {
            auto canvas =
                std::make_unique<WebPictureBox>(name, scale, d.opening.width, d.opening.height);
            canvas->setFontName(d.face);
            canvas->setFontSize(d.points);
            canvas->setBackColour({255, 255, 255});
            canvas->refitRaster();
            // The first canvas in the table becomes the one that mouse events and canvas() refer
            // to. canvas_ and canvases_ only borrow: controls_ owns the object, and moving the
            // unique_ptr below does not move the object itself, so these pointers stay valid.
            if (canvas_ == nullptr) canvas_ = canvas.get();
            canvases_.push_back(canvas.get());
            controls_[name] = std::move(canvas);
            break;
        }
    }
}

void WebForm1::CopyFigure(const std::string& svg) {
    // Drawing may still be waiting to be shown, so the canvases are brought up to date before the
    // page takes the figure.
    showPictures();
    Page().call<void>("copyFigure", svg);
}

void WebForm1::SaveFigure(const std::string& svg) {
    showPictures();
    Page().call<void>("saveFigure", svg);
}

void WebForm1::ShowShare(const ShareSheet& sheet) {
    emscripten::val shown = emscripten::val::object();
    shown.set("site", sheet.site);
    shown.set("siteIsPage", sheet.siteIsPage);
    shown.set("task", sheet.task);
    shown.set("address", sheet.address);
    shown.set("quietZone", kQrQuietZone);
    // The problem goes over twice, as plain text and as pieces that may carry readings.
    shown.set("problem", sheet.problem);
    shown.set("problemPieces", piecesOf(sheet.problem));
    Page().call<void>("share", shown);
}

Site WebForm1::SiteAddress() {
    const emscripten::val site = Page().call<emscripten::val>("siteAddress");
    return {site["address"].as<std::string>(), site["isPage"].as<bool>()};
}

void WebForm1::RememberSiteAddress(const std::string& address) {
    Page().call<void>("rememberSiteAddress", address);
}

void WebForm1::TickMenuItem(const std::string& name) {
    Page().call<void>("tickMenuItem", name);
}

void WebForm1::CheckMenuItem(const std::string& name, bool on) {
    Page().call<void>("checkMenuItem", name, on);
}

void WebForm1::CaptionMenuItem(const std::string& name, const std::string& caption) {
    Page().call<void>("captionMenuItem", name, caption, piecesOf(caption));
}

// The page's texts follow the scene's ふりがな, which it was just given.
void WebForm1::ShowReadings(bool) { showPageReadings(); }

// Turns the card into plain page objects, one per text plus one for the figure's rectangle. The
// property names are the contract with the page's saveCard, so a rename has to be made on both
// sides.
void WebForm1::SaveCard(const Card& card) {
    showPictures();
    emscripten::val texts = emscripten::val::array();
    for (const CardText& text : card.texts) {
        emscripten::val shown = emscripten::val::object();
        shown.set("x", text.x);
        shown.set("y", text.y);
        shown.set("text", text.text);
        shown.set("pixels", text.pixels);
        shown.set("bold", text.bold);
        texts.call<void>("push", shown);
    }
    emscripten::val laidOut = emscripten::val::object();
    laidOut.set("width", card.width);
    laidOut.set("height", card.height);
    laidOut.set("face", card.face);
    laidOut.set("texts", texts);
    emscripten::val figure = emscripten::val::object();
    figure.set("x", card.figure.x);
    figure.set("y", card.figure.y);
    figure.set("width", card.figure.width);
    figure.set("height", card.figure.height);
    laidOut.set("figure", figure);
    laidOut.set("words", card.words);
    Page().call<void>("saveCard", laidOut);
}

// The page measures in points, 96 pixels to 72 of them.
double WebForm1::cardTextWidth(const std::string& text, const std::string& face, double pixels,
                               bool bold) const {
    // A text of 16 pixels, for example, is measured at 16 * 72 / 96 = 12 points.
    return TextWidthIn(face, pixels * 72 / 96, bold, text);
}

void WebForm1::UseUdFace(bool on) {
    Page().call<void>("useFaceForAll", std::string(on ? kUdFace : ""));
    // Labels are as wide as their text, and option buttons, check boxes,
    // lists and text boxes fit theirs, in the new face.
    for (const auto& [name, control] : controls_) {
        // Setting the caption it already has makes the label take its width again.
        if (auto* label = dynamic_cast<WebLabel*>(control.get()))
            label->setCaption(label->caption());
        if (auto* option = dynamic_cast<WebOptionButton*>(control.get())) option->refit();
        if (auto* box = dynamic_cast<WebCheckBox*>(control.get())) box->refit();
        if (auto* list = dynamic_cast<WebListBox*>(control.get())) list->refit();
        if (auto* box = dynamic_cast<WebTextBox*>(control.get())) box->fitText();
    }
}

void WebForm1::Notify(const std::string& text) {
    Page().call<void>("notify", text, piecesOf(text));
}

// The readings are added before the text is cut up, and only while scene.ruby is set at the time
// of the call.
emscripten::val WebForm1::piecesOf(const std::string& text) const {
    return PiecesOf(system_->scene.ruby ? exercise::WithReadings(text) : text);
}

void WebForm1::showPageReadings() {
    // pageReadings_ holds the state the page shows now, so this can run after every batch of
    // events and costs one comparison unless the setting has changed. It starts as false, so
    // nothing is sent until readings are first turned on.
    if (system_->scene.ruby == pageReadings_) return;
    pageReadings_ = system_->scene.ruby;
    const emscripten::val texts = Page().call<emscripten::val>("pageTexts");
    emscripten::val pieces = emscripten::val::array();
    const auto count = texts["length"].as<unsigned>();
    // pieces is filled in the order of texts, so entry i of one belongs to entry i of the other.
    for (unsigned i = 0; i < count; ++i)
        pieces.call<void>("push", piecesOf(texts[i].as<std::string>()));
    Page().call<void>("readPageTexts", texts, pieces);
}

// The order matters: the window is sized and activated, then the remembered lesson switches are
// restored in one call, and only then is a task from the page's address opened, so that it meets
// the switches already set.
void WebForm1::show() {
    window::RaiseResize(*system_);
    window::Form_Activate(*system_);
    std::vector<std::string> remembered;
    for (const window::MenuItem& item : window::LessonMenu().items)
        if (Page().call<bool>("remembered", std::string(item.name)))
            remembered.push_back(item.name);
    window::RaiseRememberedSwitches(*system_, remembered);
    const std::string task = Page().call<std::string>("hash");
    if (!task.empty()) window::RaiseTaskLink(*system_, task);
    showPageReadings();
}

// The page posts the picture's keys and the pointer's actions by the codes
// the system reads, so that both front ends raise the same events.
void WebForm1::handInputCodes() {
    // The action numbers come back in the "mouse" events, where dispatch casts them to MouseAction
    // again, so their values are defined in C++ alone.
    emscripten::val keys = emscripten::val::object();
    keys.set("ArrowLeft", exercise::kKeyLeft);
    keys.set("ArrowUp", exercise::kKeyUp);
    keys.set("ArrowRight", exercise::kKeyRight);
    keys.set("ArrowDown", exercise::kKeyDown);
    keys.set("Home", exercise::kKeyHome);
    keys.set("End", exercise::kKeyEnd);
    emscripten::val actions = emscripten::val::object();
    actions.set("down", static_cast<int>(window::MouseAction::Down));
    actions.set("move", static_cast<int>(window::MouseAction::Move));
    actions.set("up", static_cast<int>(window::MouseAction::Up));
    Page().call<void>("inputCodes", keys, actions);
}

// Whenever the browser gets the thread back, it shows what was drawn.
void WebForm1::runQueuedEvents() {
    // Events are fetched one at a time because a handler may wait through pump_, which enters this
    // function again. The inner loop then takes the next events from the same queue, and the outer
    // one goes on with what is left. The page must answer null, not undefined, once the queue is
    // empty.
    for (;;) {
        const emscripten::val event = Page().call<emscripten::val>("nextEvent");
        if (event.isNull()) break;
        dispatch(event);
    }
    showPageReadings();
    showPictures();
}

void WebForm1::showPictures() {
    for (WebPictureBox* canvas : canvases_) canvas->showPicture();
}

// The type decides which fields are read. Events that concern no named control return early,
// before the name is looked at.
void WebForm1::dispatch(const emscripten::val& event) {
    const std::string type = event["type"].as<std::string>();
    // The browser's size is only the zoom: the window keeps its own size, so a
    // rotation, a split view or an on-screen keyboard repaints the same
    // picture sharper or smaller and leaves the pupil's work as it is.
    if (type == "zoom") {
        for (const auto& [name, control] : controls_)
            if (auto* canvas = dynamic_cast<WebPictureBox*>(control.get())) canvas->refitRaster();
        return;
    }
    if (type == "link") {
        window::RaiseTaskLink(*system_, event["text"].as<std::string>());
        return;
    }
    if (type == "site") {
        window::RaiseShareSite(*system_, event["text"].as<std::string>());
        return;
    }
    if (type == "key") {
        window::RaiseKey(*system_, event["key"].as<int>(), event["shift"].as<int>());
        return;
    }
    if (type == "shortcut") {
        // A shortcut other than "save" counts as copy.
        window::RaiseShortcut(*system_, event["which"].as<std::string>() == "save"
                                            ? window::Shortcut::SaveFigure
                                            : window::Shortcut::CopyFigure);
        return;
    }
    if (type == "mouse") {
        // The page sends device pixels and the handlers expect user coordinates. Halfway across
        // the canvas as first laid out, from -3.6 to 3.2, x is about -0.2.
        const UserPoint p = canvas_->fromDevice(event["x"].as<double>(), event["y"].as<double>());
        window::RaiseMouse(*system_, static_cast<window::MouseAction>(event["action"].as<int>()),
                           event["button"].as<int>(), event["shift"].as<int>(),
                           static_cast<float>(p.x), static_cast<float>(p.y));
        return;
    }
    const std::string name = event["name"].as<std::string>();
    // A menu's items are no controls.
    if (type == "click") {
        window::RaiseClick(*system_, name);
        return;
    }
    const auto control = controls_.find(name);
    // An event for a name without a control is dropped.
    if (control == controls_.end()) return;
    if (type == "value") {
        if (auto* bar = dynamic_cast<WebScrollBar*>(control->second.get()))
            bar->setValue(static_cast<std::int16_t>(event["value"].as<int>()));
    } else if (type == "input") {
        // Typing only refits the text and raises no window event; handlers read the box when they
        // need its content.
        if (auto* box = dynamic_cast<WebTextBox*>(control->second.get())) box->fitText();
    }
}

}  // namespace toolkit::web
