/*
 * Builds the window from a table of control definitions and ties its Qt events to the handlers.
 * Each table row becomes a widget plus a wrapper registered by name; the wrappers are gathered
 * into a window::Controls, which one window::Form1 holds for all handlers. Signals are connected
 * once that Form1 exists, and Form_Load then lays the controls out. Resizes are passed on only
 * after that, and the first show builds the scene. The event pump lets a handler wait while other
 * events go on running.
 */
#include "window/toolkit/qt/QtForm1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "exercise/Drag.h"
#include "exercise/EdgeChoice.h"
#include "net/Unfold.h"
#include "net/ViewSwitch.h"
#include "window/EdgeLengths.h"
#include "window/InitialScreen.h"
#include "window/Layout.h"
#include "window/Startup.h"
#include "window/ViewAngles.h"

namespace toolkit::qt {

namespace {

const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kGothic = "ＭＳ ゴシック";

}  // namespace

// The window's controls with their look as the window opens; the places are
// pixels of the client area. Labels size themselves to their text.
enum class ControlKind { Label, TextBox, HScrollBar, VScrollBar, Button, Option, Canvas };

// One row of the control table. Fields a row leaves out take the defaults below: Command2 names
// only four and so gets 8.25 points, no bold, no colours, and is shown. Alignment is read for
// labels and text boxes only, maximum and value for scroll bars only.
struct ControlDefinition {
    const char* name;
    ControlKind kind;
    const char* caption;  // caption or text
    // Left, top, width and height. For a label the width is replaced by that of its text and the
    // height is a minimum.
    QRect opening;
    const char* face = kPGothic;
    double points = 8.25;
    bool bold = false;
    QColor background{};  // invalid: the style's own colours
    // Takes effect only with a valid background, because createControl skips SetColours otherwise.
    QColor text{};
    Qt::Alignment alignment = Qt::AlignLeft;
    bool shown = true;
    int maximum = 0;
    int value = 0;
};

namespace {

using Kind = ControlKind;

QFont WindowFont(const char* face, double points, bool bold = false) {
    QFont font(QString::fromUtf8(face));
    // Sizes such as 8.25 are fractional, hence the floating-point setter.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The widget's own roles only, so nothing spreads to the controls around it.
void SetColours(QWidget& widget, QColor background, QColor text = QColor()) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), background);
    if (text.isValid()) palette.setColor(widget.foregroundRole(), text);
    widget.setPalette(palette);
    // A child widget does not fill its own background by default, so the colour would not show
    // without this.
    widget.setAutoFillBackground(true);
}

// Painted by the window itself rather than set in its palette, which every
// control would inherit.
const QColor kWindowBackground(255, 224, 192);

// Shared by the Option1 buttons and the Label5 texts.
const QColor kHintBackground(255, 255, 192);

// Rows are created in this order, so where two controls overlap the later one lies on top. The
// names are lookup keys: controls(), threeOf() and setFocusOrder() spell them exactly as here,
// with the index in brackets for members of a control array. The bars' opening values need not
// match the angle boxes (HScroll1 has 25, Text1 has 50), since Form_Activate sets the bars from
// the boxes.
const ControlDefinition kControls[] = {
    {.name = "w",
     .kind = Kind::Label,
     .caption = "直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい",
     .opening = {8, 8, 677, 19},
     .points = 14.25,
     .bold = true,
     .background = {255, 192, 192},
     .alignment = Qt::AlignCenter},
    {.name = "Label2",
     .kind = Kind::Label,
     .caption = "視点切替",
     .opening = {0, 40, 68, 16},
     .face = kGothic,
     .points = 12,
     .bold = true,
     .background = {255, 128, 128}},
    {.name = "Label3",
     .kind = Kind::Label,
     .caption = "θ",
     .opening = {0, 56, 17, 16},
     .face = kGothic,
     .points = 12,
     .bold = true,
     .background = {255, 128, 0}},
    {.name = "Label4",
     .kind = Kind::Label,
     .caption = "φ",
     .opening = {0, 72, 17, 16},
     .face = kGothic,
     .points = 12,
     .bold = true,
     .background = {255, 128, 0}},
    {.name = "Text1",
     .kind = Kind::TextBox,
     .caption = "50",
     .opening = {16, 56, 25, 16},
     .bold = true,
     .alignment = Qt::AlignRight},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .caption = "16",
     .opening = {16, 72, 25, 16},
     .bold = true,
     .alignment = Qt::AlignRight},
    {.name = "HScroll1",
     .kind = Kind::HScrollBar,
     .caption = "",
     .opening = {64, 56, 513, 17},
     .maximum = 180,
     .value = 25},
    {.name = "VScroll1",
     .kind = Kind::VScrollBar,
     .caption = "",
     .opening = {48, 72, 17, 401},
     .maximum = 90},
    {.name = "Picture1(1)",
     .kind = Kind::Canvas,
     .caption = "",
     .opening = {64, 72, 513, 401},
     .points = 9},
    {.name = "Command3",
     .kind = Kind::Button,
     .caption = "初期画面に戻る",
     .opening = {584, 56, 73, 81},
     .points = 9.75,
     .bold = true},
    {.name = "Label6(0)",
     .kind = Kind::Label,
     .caption = "AE=",
     .opening = {584, 144, 46, 27},
     .points = 20.25,
     .background = {255, 224, 192}},
    {.name = "Text3(0)",
     .kind = Kind::TextBox,
     .caption = "3",
     .opening = {584, 168, 49, 33},
     .points = 20.25,
     .alignment = Qt::AlignCenter},
    {.name = "Label6(1)",
     .kind = Kind::Label,
     .caption = "EF=",
     .opening = {584, 216, 44, 27},
     .points = 20.25,
     .background = {255, 224, 192}},
    {.name = "Text3(1)",
     .kind = Kind::TextBox,
     .caption = "4",
     .opening = {584, 240, 49, 33},
     .points = 20.25,
     .alignment = Qt::AlignCenter},
    {.name = "Label6(2)",
     .kind = Kind::Label,
     .caption = "FG=",
     .opening = {584, 288, 47, 27},
     .points = 20.25,
     .background = {255, 224, 192}},
    {.name = "Text3(2)",
     .kind = Kind::TextBox,
     .caption = "5",
     .opening = {584, 312, 49, 33},
     .points = 20.25,
     .alignment = Qt::AlignCenter},
    {.name = "Command2", .kind = Kind::Button, .caption = "▲", .opening = {632, 168, 25, 17}},
    {.name = "Command4", .kind = Kind::Button, .caption = "▼", .opening = {632, 184, 25, 17}},
    {.name = "Command5", .kind = Kind::Button, .caption = "▲", .opening = {632, 240, 25, 19}},
    {.name = "Command6", .kind = Kind::Button, .caption = "▼", .opening = {632, 256, 25, 17}},
    {.name = "Command7", .kind = Kind::Button, .caption = "▲", .opening = {632, 312, 25, 17}},
    {.name = "Command8", .kind = Kind::Button, .caption = "▼", .opening = {632, 328, 25, 17}},
    {.name = "Command1",
     .kind = Kind::Button,
     .caption = "サイズ変更",
     .opening = {584, 352, 57, 49},
     .points = 11.25,
     .shown = false},
    {.name = "Command9",
     .kind = Kind::Button,
     .caption = "展開図へ視点切り替え",
     .opening = {584, 400, 81, 73},
     .points = 12,
     .shown = false},
    {.name = "Option1(0)",
     .kind = Kind::Option,
     .caption = "辺BF上",
     .opening = {88, 528, 73, 25},
     .points = 11.25,
     .background = kHintBackground,
     .text = {0, 0, 255}},
    {.name = "Option1(1)",
     .kind = Kind::Option,
     .caption = "辺BC上",
     .opening = {168, 528, 73, 25},
     .points = 11.25,
     .background = kHintBackground,
     .text = {0, 64, 0}},
    {.name = "Option1(2)",
     .kind = Kind::Option,
     .caption = "辺CD上",
     .opening = {248, 528, 73, 25},
     .points = 11.25,
     .background = kHintBackground,
     .text = {255, 0, 255}},
    {.name = "Label5(0)",
     .kind = Kind::Label,
     .caption = "ひもはどの辺上を通りますか？",
     .opening = {48, 504, 209, 16},
     .points = 12,
     .background = kHintBackground},
    {.name = "Label5(1)",
     .kind = Kind::Label,
     .caption = "ひもの長さはそれで本当に最短？",
     .opening = {384, 504, 228, 16},
     .points = 12,
     .background = kHintBackground,
     .shown = false},
    {.name = "Label5(2)",
     .kind = Kind::Label,
     .caption = "辺BF上のどこを通りますか？折れ曲がったところをドラッグしてみよう。",
     .opening = {88, 552, 471, 16},
     .points = 12,
     .background = kHintBackground,
     .text = {255, 0, 0},
     .shown = false},
    {.name = "Text6",
     .kind = Kind::TextBox,
     .caption = "Text6",
     .opening = {384, 520, 41, 17},
     .points = 9.75,
     .alignment = Qt::AlignCenter,
     .shown = false},
    {.name = "HScroll5",
     .kind = Kind::HScrollBar,
     .caption = "",
     .opening = {432, 520, 185, 17},
     .shown = false,
     .maximum = 90},
};

}  // namespace

QtEventPump::QtEventPump(const QtForm1& window) : window_(window) {
    clock_.start();
}

// Milliseconds since the pump was built. The cast keeps the low 32 bits, so the count wraps to 0
// after about 49.7 days; unsigned subtraction of two counts still gives the right difference
// across one wrap.
std::uint32_t QtEventPump::GetTickCount() {
    return static_cast<std::uint32_t>(clock_.elapsed());
}

// Sleeps in the event loop until the time is up, so the processor idles
// between the steps of an animation while events still run as they come.
void QtEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
    // A zero wait handles what is already queued and returns at once, with no timer.
    if (waitMs == 0) {
        QCoreApplication::processEvents();
        return;
    }
    // Handlers can run inside this nested loop, before the caller gets control back. The caller
    // must therefore expect changed controls, or a window closed in the meantime, after each wait.
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Qt's default coarse timer may be off by some percent, which would make short animation steps
    // uneven.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(waitMs));
    loop.exec();
}

// Becomes true in closeEvent, which can run during a wait in ProcessPendingEvents.
bool QtEventPump::windowClosed() const {
    return window_.closed();
}

// With a null pump the window builds and owns one itself; a pump passed in stays the caller's and
// must live as long as the window uses it.
QtForm1::QtForm1(EventPump* pump) : scale_(*this) {
    if (pump == nullptr) {
        ownPump_ = std::make_unique<QtEventPump>(*this);
        pump = ownPump_.get();
    }
    pump_ = pump;

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("立体の表面上の最短距離forMORUK"));
    setFont(WindowFont(kPGothic, 8.25));
    // Any resize event before Form_Load has run stops at the loaded_ check in resizeEvent, as the
    // Form1 may not exist yet.
    setGeometry(182, 167, 721, 596);
    // Narrower, VScroll1 runs into the angle boxes, which keep their pixels;
    // lower, the fixed-height ▲/▼ buttons of FG overlap. Found by shrinking
    // the window pixel by pixel until two controls met that do not meet at
    // the opening size.
    setMinimumSize(705, 569);

    // The order from here on matters. controls() looks up names that createControl has registered
    // and puts canvas_ into the Picture1 array, so both come before it; connectHandlers needs the
    // finished Form1, whose address its lambdas keep.
    for (const ControlDefinition& definition : kControls) createControl(definition);
    canvas_ = &find<QtPictureBox>("Picture1(1)");
    system_ = std::make_unique<window::Form1>(window::Form1{scene::Scene{}, controls(), *pump_});

    connectHandlers();
    setFocusOrder();
    window::Form_Load(*system_);
    // From now on a resize runs Form_Resize.
    loaded_ = true;
}

// Defaulted here, where window::Form1 is a complete type, as destroying a unique_ptr to it
// requires.
QtForm1::~QtForm1() = default;

// Fails loudly: at() throws for a name that is not registered, and the reference cast throws
// std::bad_cast for a control of another type. As the lookups run in the constructor, a mismatch
// with kControls shows at start-up.
template <typename T>
T& QtForm1::find(const std::string& name) const {
    return dynamic_cast<T&>(*byName_.at(name));
}

// For "Label6" this gathers "Label6(0)", "Label6(1)" and "Label6(2)", so all three rows must be in
// kControls.
template <typename T>
ControlArray<T> QtForm1::threeOf(const std::string& name) const {
    return ControlArray<T>(
        0, {&find<T>(name + "(0)"), &find<T>(name + "(1)"), &find<T>(name + "(2)")});
}

window::Controls QtForm1::controls() {
    // The values are matched by position, so their order must be that of the members of Controls.
    // Two neighbours of the same type, such as Command1 and Command2, could be swapped without a
    // compile error, and handlers would then reach the wrong control. Picture1 starts at index 1,
    // as in its name and in the mouse handlers' calls.
    return window::Controls{*this,
                            find<Label>("w"),
                            find<Label>("Label2"),
                            find<Label>("Label3"),
                            find<Label>("Label4"),
                            find<TextBox>("Text1"),
                            find<TextBox>("Text2"),
                            find<ScrollBar>("HScroll1"),
                            find<ScrollBar>("VScroll1"),
                            ControlArray<PictureBox>(1, {canvas_}),
                            find<CommandButton>("Command3"),
                            threeOf<Label>("Label6"),
                            threeOf<TextBox>("Text3"),
                            find<CommandButton>("Command1"),
                            find<CommandButton>("Command2"),
                            find<CommandButton>("Command4"),
                            find<CommandButton>("Command5"),
                            find<CommandButton>("Command6"),
                            find<CommandButton>("Command7"),
                            find<CommandButton>("Command8"),
                            find<CommandButton>("Command9"),
                            threeOf<OptionButton>("Option1"),
                            threeOf<Label>("Label5"),
                            find<TextBox>("Text6"),
                            find<ScrollBar>("HScroll5")};
}

// Makes the bare widget and registers its wrapper under the row's name. The window is the widget's
// Qt parent and deletes it; the wrapper belongs to controls_. Look, place and visibility are left
// to createControl.
QWidget* QtForm1::createWidget(const ControlDefinition& definition) {
    const QString caption = QString::fromUtf8(definition.caption);
    switch (definition.kind) {
        case Kind::Label: {
            auto* label = new ClickableLabel(caption, this);
            label->setAlignment(definition.alignment);
            adopt(definition.name, std::make_unique<QtLabel>(label, scale_));
            return label;
        }
        case Kind::TextBox: {
            auto* edit = new FittingLineEdit(caption, this);
            edit->setAlignment(definition.alignment | Qt::AlignVCenter);
            edit->setTextMargins(0, 0, 0, 0);
            adopt(definition.name, std::make_unique<QtTextBox>(edit, scale_));
            return edit;
        }
        case Kind::HScrollBar:
        case Kind::VScrollBar: {
            auto* bar = new KeyedScrollBar(
                definition.kind == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, this);
            // The range comes before the value, because setValue clamps to the current range and a
            // new Qt slider ends at 99.
            bar->setRange(0, definition.maximum);
            bar->setSingleStep(1);
            // A click in the trough moves the bar by one, the same as an arrow.
            bar->setPageStep(1);
            bar->setValue(definition.value);
            // The picture follows the thumb when it is released, not while dragging.
            bar->setTracking(false);
            // The bars are part of the Tab order that setFocusOrder lays down, so they must accept
            // focus by Tab as well as by click.
            bar->setFocusPolicy(Qt::StrongFocus);
            adopt(definition.name, std::make_unique<QtScrollBar>(bar, scale_));
            return bar;
        }
        case Kind::Button: {
            auto* button = new WrappingButton(this);
            button->setCaption(caption);
            adopt(definition.name, std::make_unique<QtCommandButton>(button, scale_));
            return button;
        }
        case Kind::Option: {
            auto* option = new QRadioButton(caption, this);
            adopt(definition.name, std::make_unique<QtOptionButton>(option, scale_));
            return option;
        }
        case Kind::Canvas: {
            auto* widget = new CanvasWidget(this);
            auto canvas = std::make_unique<QtPictureBox>(widget, scale_);
            canvas->setFontName(definition.face);
            canvas->setFontSize(definition.points);
            canvas->setBackColour({255, 255, 255});
            adopt(definition.name, std::move(canvas));
            return widget;
        }
    }
    // Reached only by a kind with no case above. createControl uses the result without a check, so
    // every ControlKind needs its case.
    return nullptr;
}

// Applies the rest of the row to the new widget. The casts below rely on createWidget making a
// FittingLineEdit for each TextBox and a ClickableLabel for each Label.
void QtForm1::createControl(const ControlDefinition& definition) {
    QWidget* widget = createWidget(definition);
    // setFocusOrder finds the widgets by this object name.
    widget->setObjectName(QString::fromUtf8(definition.name));
    widget->setGeometry(definition.opening);
    widget->setFont(WindowFont(definition.face, definition.points, definition.bold));
    if (definition.kind == Kind::TextBox)
        static_cast<FittingLineEdit*>(widget)->setFullPointSize(definition.points);
    if (definition.background.isValid())
        SetColours(*widget, definition.background, definition.text);
    // Must follow setFont, since both the text width and the least height come from the font. For
    // "w", 14.25 points at 96 dpi make 19 pixels, just the height its row gives.
    if (definition.kind == Kind::Label)
        static_cast<ClickableLabel*>(widget)->sizeToText(definition.opening.height());
    // Hiding a child explicitly keeps it hidden when the window itself is shown; otherwise show()
    // would bring it up with the rest.
    widget->setVisible(definition.shown);
}

// controls_ owns the wrapper while byName_ holds a plain pointer for lookup, taken before the move
// empties the unique_ptr. Names must be unique: a repeated one would make byName_ point to the
// later control only.
void QtForm1::adopt(const char* name, std::unique_ptr<Control> control) {
    byName_[name] = control.get();
    controls_.push_back(std::move(control));
}

// Ties widget signals to the handlers. The lambdas keep a reference to the Form1 in system_, so
// that object must not be replaced once this has run.
void QtForm1::connectHandlers() {
    window::Form1& f = *system_;
    window::Controls& ui = f.ui;
    // The downcasts in these helpers hold because createWidget builds each wrapper with exactly
    // the Qt class for its kind.
    auto bar = [](toolkit::ScrollBar& control) {
        return static_cast<QtScrollBar&>(control).widget();
    };
    auto button = [](toolkit::CommandButton& control) {
        return static_cast<QtCommandButton&>(control).widget();
    };
    // valueChanged is raised only when the value differs from the old one, and with tracking off a
    // dragged thumb raises it on release.
    connect(bar(ui.HScroll1), &QScrollBar::valueChanged, this,
            [&f] { window::HScroll1_Change(f); });
    connect(bar(ui.VScroll1), &QScrollBar::valueChanged, this,
            [&f] { window::VScroll1_Change(f); });
    connect(bar(ui.HScroll5), &QScrollBar::valueChanged, this, [&f] { net::HScroll5_Change(f); });

    const std::pair<toolkit::CommandButton*, void (*)(window::Form1&)> clicks[] = {
        {&ui.Command1, window::Command1_Click}, {&ui.Command2, window::Command2_Click},
        {&ui.Command3, window::Command3_Click}, {&ui.Command4, window::Command4_Click},
        {&ui.Command5, window::Command5_Click}, {&ui.Command6, window::Command6_Click},
        {&ui.Command7, window::Command7_Click}, {&ui.Command8, window::Command8_Click},
        {&ui.Command9, net::Command9_Click},
    };
    // The handler pointer is copied into the lambda, because the table and the loop's binding are
    // gone by the time a click arrives.
    for (const auto& [control, handler] : clicks)
        connect(button(*control), &QPushButton::clicked, this, [&f, handler] { handler(f); });

    for (int i = 0; i <= 2; ++i) {
        auto* option = static_cast<QtOptionButton&>(ui.Option1(i)).widget();
        // clicked comes from the user's action and not from setChecked, so turning an option off
        // in code does not start Option1_Click; toggled would be raised in both cases.
        connect(option, &QRadioButton::clicked, this, [&f, i] { exercise::Option1_Click(f, i); });
        static_cast<QtLabel&>(ui.Label5(i)).widget()->onClick = [&f, i] {
            exercise::Label5_Click(f, i);
        };
    }

    CanvasWidget* canvas = canvas_->widget();
    // Mouse positions arrive in widget pixels, while the handlers work in the canvas's own
    // coordinates. The conversion runs anew for each event, just before the handler is called.
    auto toUser = [this](QPointF position) {
        const UserPoint p = canvas_->fromDevice(position.x(), position.y());
        return std::pair<float, float>(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    canvas->onMouseDown = [&f, toUser](int button, int shift, QPointF position) {
        const auto [x, y] = toUser(position);
        // The 1 is the canvas's index in the Picture1 array.
        exercise::Picture1_MouseDown(f, 1, button, shift, x, y);
    };
    canvas->onMouseMove = [&f, toUser](int button, int shift, QPointF position) {
        const auto [x, y] = toUser(position);
        exercise::Picture1_MouseMove(f, 1, button, shift, x, y);
    };
    canvas->onMouseUp = [&f, toUser](int button, int shift, QPointF position) {
        const auto [x, y] = toUser(position);
        exercise::Picture1_MouseUp(f, 1, button, shift, x, y);
    };
}

// Links each widget to the one named before it, so the 22 names give 21 setTabOrder calls. Without
// this Tab would follow the order of creation in kControls. Hidden controls keep their place in
// the chain and are passed over until they are shown.
void QtForm1::setFocusOrder() {
    const char* order[] = {"HScroll1",   "Text1",    "Text2",       "VScroll1",   "Text6",
                           "HScroll5",   "Command3", "Picture1(1)", "Option1(0)", "Option1(1)",
                           "Option1(2)", "Text3(0)", "Text3(1)",    "Text3(2)",   "Command1",
                           "Command2",   "Command4", "Command5",    "Command6",   "Command7",
                           "Command8",   "Command9"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* next = findChild<QWidget*>(QString::fromUtf8(name));
        if (previous != nullptr) setTabOrder(previous, next);
        previous = next;
    }
    // The keyboard starts on HScroll1, so its keys can turn the view straight away.
    findChild<QWidget*>(QStringLiteral("HScroll1"))->setFocus();
}

// The width is in units across the present client area: with 40 units over the opening 721 pixels,
// one unit is about 18 pixels.
void QtForm1::setScaleWidth(float width) {
    scale_.scale().setScaleWidth(width, scale_.client());
}

void QtForm1::setScaleHeight(float height) {
    scale_.scale().setScaleHeight(height, scale_.client());
}

float QtForm1::scaleWidth() const {
    return static_cast<float>(scale_.scale().scaleWidth(scale_.client()));
}

float QtForm1::scaleHeight() const {
    return static_cast<float>(scale_.scale().scaleHeight(scale_.client()));
}

void QtForm1::SetScale(float left, float top, float right, float bottom) {
    scale_.scale().SetScale(left, top, right, bottom);
}

// Qt's repaint() paints before it returns, where update() would only queue it. Form_Resize thus
// has the background renewed before it moves the controls and draws.
void QtForm1::Repaint() {
    repaint();
}

void QtForm1::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kWindowBackground);
}

void QtForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base class comes first; the layout then works from the new client size.
    if (loaded_) window::Form_Resize(*system_);
}

// Qt raises activation whenever the user comes back from another program; the
// scene is built on activation only when the window is first shown.
void QtForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_) return;
    // Set before the call, so a further show event raised while the scene is being built would not
    // build it twice.
    activated_ = true;
    window::Form_Activate(*system_);
}

// Restoring a minimised window lays it out and draws it again, as every other
// change of its size does; Qt keeps the size while minimised, so it raises no
// resize for it.
void QtForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !loaded_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // oldState() is the state before the change and isMinimized() the one after it. Going from
    // minimised to normal or maximised passes both tests; minimising fails them, and normal to
    // maximised is left to resizeEvent.
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (wasMinimised && !isMinimized()) window::Form_Resize(*system_);
}

void QtForm1::closeEvent(QCloseEvent* event) {
    // Kept for windowClosed(), so that code waiting in the pump's nested loop can learn that the
    // window has gone. Nothing here sets it back.
    closed_ = true;
    event->accept();
}

}  // namespace toolkit::qt
