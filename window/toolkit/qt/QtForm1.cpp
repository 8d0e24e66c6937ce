#include "window/toolkit/qt/QtForm1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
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

QFont WindowFont(const char* face, double points, bool bold = false) {
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget& widget, QColor background, QColor text = QColor()) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

QtEventPump::QtEventPump(const QtForm1& window) : window_(window) {
    clock_.start();
}

std::uint32_t QtEventPump::GetTickCount() {
    return static_cast<std::uint32_t>(clock_.elapsed());
}

// Sleeps in the event loop until the time is up, so the processor idles
// between the steps of an animation while events still run as they come.
void QtEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
    if (waitMs == 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(waitMs));
    loop.exec();
}

bool QtEventPump::windowClosed() const {
    return window_.closed();
}

QtForm1::QtForm1(EventPump* pump) : scale_(*this) {
    if (pump == nullptr) {
        ownPump_ = std::make_unique<QtEventPump>(*this);
        pump = ownPump_.get();
    }
    pump_ = pump;

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("立体の表面上の最短距離forMORUK"));
    setFont(WindowFont(kPGothic, 8.25));
    SetColours(*this, QColor(255, 224, 192));
    setGeometry(182, 167, 721, 596);

    QtLabel& w =
        addLabel("w", "直方体の頂点AからGまで表面上にひもをかけ,ひもの長さをできるだけ短くしたい",
                 {8, 8, 677, 19}, true);
    w.widget()->setFont(WindowFont(kPGothic, 14.25, true));
    w.widget()->setAlignment(Qt::AlignCenter);
    w.widget()->adjustSize();
    SetColours(*w.widget(), QColor(255, 192, 192));

    QtLabel& label2 = addLabel("Label2", "視点切替", {0, 40, 68, 16}, true);
    QtLabel& label3 = addLabel("Label3", "θ", {0, 56, 17, 16}, true);
    QtLabel& label4 = addLabel("Label4", "φ", {0, 72, 17, 16}, true);
    label2.widget()->setFont(WindowFont(kGothic, 12, true));
    label3.widget()->setFont(WindowFont(kGothic, 12, true));
    label4.widget()->setFont(WindowFont(kGothic, 12, true));
    SetColours(*label2.widget(), QColor(255, 128, 128));
    SetColours(*label3.widget(), QColor(255, 128, 0));
    SetColours(*label4.widget(), QColor(255, 128, 0));
    for (QtLabel* label : {&label2, &label3, &label4}) label->widget()->adjustSize();

    QtTextBox& text1 = addTextBox("Text1", "50", {16, 56, 25, 16}, Qt::AlignRight);
    QtTextBox& text2 = addTextBox("Text2", "16", {16, 72, 25, 16}, Qt::AlignRight);
    text1.widget()->setFont(WindowFont(kPGothic, 8.25, true));
    text2.widget()->setFont(WindowFont(kPGothic, 8.25, true));

    QtScrollBar& hScroll1 = addScrollBar("HScroll1", Qt::Horizontal, 180, 25, {64, 56, 513, 17});
    QtScrollBar& vScroll1 = addScrollBar("VScroll1", Qt::Vertical, 90, 0, {48, 72, 17, 401});

    canvas_ = &addCanvas("Picture1(1)", {64, 72, 513, 401});
    canvas_->setFontName(kPGothic);
    canvas_->setFontSize(9);

    QtCommandButton& command3 = addButton("Command3", "初期画面に戻る", {584, 56, 73, 81});
    command3.widget()->setFont(WindowFont(kPGothic, 9.75, true));

    const char* lengthNames[3] = {"AE=", "EF=", "FG="};
    const char* lengthTexts[3] = {"3", "4", "5"};
    const int label6Widths[3] = {46, 44, 47};
    std::vector<Label*> label6;
    std::vector<TextBox*> text3;
    for (int i = 0; i < 3; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        QtLabel& label = addLabel(("Label6" + index).c_str(), lengthNames[i],
                                  {584, 144 + 72 * i, label6Widths[i], 27}, true);
        label.widget()->setFont(WindowFont(kPGothic, 20.25));
        label.widget()->adjustSize();
        SetColours(*label.widget(), QColor(255, 224, 192));
        label6.push_back(&label);
        QtTextBox& box = addTextBox(("Text3" + index).c_str(), lengthTexts[i],
                                    {584, 168 + 72 * i, 49, 33}, Qt::AlignCenter);
        box.widget()->setFont(WindowFont(kPGothic, 20.25));
        text3.push_back(&box);
    }

    QtCommandButton& command2 = addButton("Command2", "▲", {632, 168, 25, 17});
    QtCommandButton& command4 = addButton("Command4", "▼", {632, 184, 25, 17});
    QtCommandButton& command5 = addButton("Command5", "▲", {632, 240, 25, 19});
    QtCommandButton& command6 = addButton("Command6", "▼", {632, 256, 25, 17});
    QtCommandButton& command7 = addButton("Command7", "▲", {632, 312, 25, 17});
    QtCommandButton& command8 = addButton("Command8", "▼", {632, 328, 25, 17});

    QtCommandButton& command1 = addButton("Command1", "サイズ変更", {584, 352, 57, 49});
    command1.widget()->setFont(WindowFont(kPGothic, 11.25));
    command1.setVisible(false);
    QtCommandButton& command9 = addButton("Command9", "展開図へ視点切り替え", {584, 400, 81, 73});
    command9.widget()->setFont(WindowFont(kPGothic, 12));
    command9.setVisible(false);

    const char* optionCaptions[3] = {"辺BF上", "辺BC上", "辺CD上"};
    const QColor optionColours[3] = {QColor(0, 0, 255), QColor(0, 64, 0), QColor(255, 0, 255)};
    std::vector<OptionButton*> option1;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Option1(" + std::to_string(i) + ")";
        option1.push_back(&addOption(name.c_str(), optionCaptions[i], {88 + 80 * i, 528, 73, 25},
                                     optionColours[i]));
    }

    const char* hintNames[3] = {"Label5(0)", "Label5(1)", "Label5(2)"};
    const char* hintCaptions[3] = {
        "ひもはどの辺上を通りますか？", "ひもの長さはそれで本当に最短？",
        "辺BF上のどこを通りますか？折れ曲がったところをドラッグしてみよう。"};
    const QRect hintPlaces[3] = {{48, 504, 209, 16}, {384, 504, 228, 16}, {88, 552, 471, 16}};
    std::vector<Label*> label5;
    for (int i = 0; i < 3; ++i) {
        QtLabel& hint = addLabel(hintNames[i], hintCaptions[i], hintPlaces[i], true);
        hint.widget()->setFont(WindowFont(kPGothic, 12));
        SetColours(*hint.widget(), QColor(255, 255, 192), i == 2 ? QColor(255, 0, 0) : QColor());
        hint.widget()->adjustSize();
        hint.setVisible(i == 0);
        label5.push_back(&hint);
    }

    QtTextBox& text6 = addTextBox("Text6", "Text6", {384, 520, 41, 17}, Qt::AlignCenter);
    text6.widget()->setFont(WindowFont(kPGothic, 9.75));
    text6.setVisible(false);
    QtScrollBar& hScroll5 = addScrollBar("HScroll5", Qt::Horizontal, 90, 0, {432, 520, 185, 17});
    hScroll5.setVisible(false);

    window::Controls controls{*this,
                              w,
                              label2,
                              label3,
                              label4,
                              text1,
                              text2,
                              hScroll1,
                              vScroll1,
                              ControlArray<PictureBox>(1, {canvas_}),
                              command3,
                              ControlArray<Label>(0, label6),
                              ControlArray<TextBox>(0, text3),
                              command1,
                              command2,
                              command4,
                              command5,
                              command6,
                              command7,
                              command8,
                              command9,
                              ControlArray<OptionButton>(0, option1),
                              ControlArray<Label>(0, label5),
                              text6,
                              hScroll5};
    system_ = std::make_unique<window::Form1>(window::Form1{scene::Scene{}, controls, *pump_});

    connectHandlers();
    setFocusOrder();
    window::Form_Load(*system_);
    loaded_ = true;
}

QtForm1::~QtForm1() = default;

ClickableLabel* QtForm1::makeLabel(const char* name, const char* caption, QRect opening) {
    auto* label = new ClickableLabel(QString::fromUtf8(caption), this);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(opening);
    return label;
}

QtLabel& QtForm1::addLabel(const char* name, const char* caption, QRect opening, bool sizedToText) {
    auto control =
        std::make_unique<QtLabel>(makeLabel(name, caption, opening), scale_, sizedToText);
    QtLabel& label = *control;
    controls_.push_back(std::move(control));
    return label;
}

QtTextBox& QtForm1::addTextBox(const char* name, const char* text, QRect opening,
                               Qt::Alignment alignment) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), this);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setGeometry(opening);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    edit->setTextMargins(0, 0, 0, 0);
    auto control = std::make_unique<QtTextBox>(edit, scale_);
    QtTextBox& box = *control;
    controls_.push_back(std::move(control));
    return box;
}

QtScrollBar& QtForm1::addScrollBar(const char* name, Qt::Orientation orientation, int maximum,
                                   int value, QRect opening) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setObjectName(QString::fromUtf8(name));
    bar->setGeometry(opening);
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(value);
    // The picture follows the thumb when it is released, not while dragging.
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    auto control = std::make_unique<QtScrollBar>(bar, scale_);
    QtScrollBar& scrollBar = *control;
    controls_.push_back(std::move(control));
    return scrollBar;
}

QtCommandButton& QtForm1::addButton(const char* name, const char* caption, QRect opening) {
    auto* button = new WrappingButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(opening);
    button->setCaption(QString::fromUtf8(caption));
    auto control = std::make_unique<QtCommandButton>(button, scale_);
    QtCommandButton& commandButton = *control;
    controls_.push_back(std::move(control));
    return commandButton;
}

QtOptionButton& QtForm1::addOption(const char* name, const char* caption, QRect opening,
                                   QColor textColour) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), this);
    option->setObjectName(QString::fromUtf8(name));
    option->setGeometry(opening);
    option->setFont(WindowFont(kPGothic, 11.25));
    SetColours(*option, QColor(255, 255, 192), textColour);
    auto control = std::make_unique<QtOptionButton>(option, scale_);
    QtOptionButton& optionButton = *control;
    controls_.push_back(std::move(control));
    return optionButton;
}

QtPictureBox& QtForm1::addCanvas(const char* name, QRect opening) {
    auto* widget = new CanvasWidget(this);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(opening);
    auto control = std::make_unique<QtPictureBox>(widget, scale_);
    QtPictureBox& canvas = *control;
    controls_.push_back(std::move(control));
    return canvas;
}

void QtForm1::connectHandlers() {
    window::Form1& f = *system_;
    window::Controls& ui = f.ui;
    auto bar = [](toolkit::ScrollBar& control) {
        return static_cast<QtScrollBar&>(control).widget();
    };
    auto button = [](toolkit::CommandButton& control) {
        return static_cast<QtCommandButton&>(control).widget();
    };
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
    for (const auto& [control, handler] : clicks)
        connect(button(*control), &QPushButton::clicked, this, [&f, handler] { handler(f); });

    for (int i = 0; i <= 2; ++i) {
        auto* option = static_cast<QtOptionButton&>(ui.Option1(i)).widget();
        connect(option, &QRadioButton::clicked, this, [&f, i] { exercise::Option1_Click(f, i); });
        static_cast<QtLabel&>(ui.Label5(i)).widget()->onClick = [&f, i] {
            exercise::Label5_Click(f, i);
        };
    }

    CanvasWidget* canvas = canvas_->widget();
    auto toUser = [this](QPointF position) {
        const UserPoint p = canvas_->fromDevice(position.x(), position.y());
        return std::pair<float, float>(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    canvas->onMouseDown = [&f, toUser](int button, int shift, QPointF position) {
        const auto [x, y] = toUser(position);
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
    findChild<QWidget*>(QStringLiteral("HScroll1"))->setFocus();
}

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

void QtForm1::Repaint() {
    repaint();
}

void QtForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (loaded_) window::Form_Resize(*system_);
}

// Qt raises activation whenever the user comes back from another program; the
// scene is built on activation only when the window is first shown.
void QtForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_) return;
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
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (wasMinimised && !isMinimized()) window::Form_Resize(*system_);
}

void QtForm1::closeEvent(QCloseEvent* event) {
    closed_ = true;
    event->accept();
}

}  // namespace toolkit::qt
