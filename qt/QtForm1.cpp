#include "qt/QtForm1.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <qrcodegen/qrcodegen.hpp>

#include "exercise/Readings.h"
#include "form/ControlTable.h"
#include "program/Events.h"
#include "toolkit/Faces.h"
#include "toolkit/Ruby.h"
#include "window/Layout.h"
#include "window/Startup.h"

namespace toolkit::qt {

namespace {

// Qt's menus set no readings over their words; while ふりがな is on each
// word is followed by its reading in brackets, 立体（りったい）, as books
// for young readers write them where ruby cannot go.
QString MenuText(const std::string& caption, bool ruby) {
    if (!ruby) return QString::fromStdString(caption);
    std::string shown;
    for (const toolkit::RubyPiece& piece : toolkit::RubyPieces(exercise::WithReadings(caption))) {
        shown += piece.word;
        if (!piece.reading.empty()) shown += "（" + piece.reading + "）";
    }
    return QString::fromStdString(shown);
}

using window::ControlDefinition;
using Kind = window::ControlKind;

QFont WindowFont(const char* face, double points, bool bold = false) {
    QFont font(QString::fromUtf8(face));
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
    widget.setAutoFillBackground(true);
}

QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

Qt::Alignment ToQtAlignment(window::TextAlign alignment) {
    switch (alignment) {
        case window::TextAlign::Centre:
            return Qt::AlignHCenter;
        case window::TextAlign::Right:
            return Qt::AlignRight;
        case window::TextAlign::Left:
            break;
    }
    return Qt::AlignLeft;
}

QRect ToQRect(window::PixelRect rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QFont CardFont(const std::string& face, double pixels, bool bold) {
    QFont font(QString::fromStdString(face));
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

}  // namespace

QtEventPump::QtEventPump(const QtForm1& window) : window_(window) {
    clock_.start();
}

std::uint32_t QtEventPump::GetTickCount() {
    lastTickAt_ = clock_.nsecsElapsed();
    return static_cast<std::uint32_t>(lastTickAt_ / 1'000'000);
}

// Sleeps in the event loop until waitMs have passed since the counter was
// last read, which is where the caller's wait began, so the processor idles
// between the steps of an animation while events still run as they come.
// The timer alone wakes up to a millisecond late, and events cut its waits
// short, so the last stretch is slept out in one nap, and the events that
// came meanwhile run after it.
void QtEventPump::ProcessPendingEvents(std::uint32_t waitMs) {
    QCoreApplication::processEvents();
    if (waitMs == 0) return;
    const qint64 deadline = lastTickAt_ + static_cast<qint64>(waitMs) * 1'000'000;
    constexpr qint64 kNapFrom = 2'000'000;  // nanoseconds
    for (;;) {
        const qint64 left = deadline - clock_.nsecsElapsed();
        if (left <= 0) return;
        if (left > kNapFrom) {
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(static_cast<int>((left - kNapFrom) / 1'000'000) + 1);
            loop.exec();
        } else {
            QThread::usleep(static_cast<unsigned long>(left / 1000));
            QCoreApplication::processEvents();
        }
    }
}

bool QtEventPump::windowClosed() const {
    return window_.closed();
}

QtForm1::QtForm1(EventPump* pump)
    : ScaledForm([this] {
          return DeviceRect{0, 0, static_cast<double>(width()), static_cast<double>(height())};
      }) {
    if (pump == nullptr) {
        ownPump_ = std::make_unique<QtEventPump>(*this);
        pump = ownPump_.get();
    }
    pump_ = pump;

    const window::WindowDefinition& window = window::Form1Definition();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(window.title));
    setFont(WindowFont(window.face, window.points));
    setGeometry(ToQRect(window.client));
    setMinimumSize(window.minimumWidth, window.minimumHeight);

    for (const ControlDefinition& definition : window.controls) createControl(definition);
    canvas_ = &dynamic_cast<QtPictureBox&>(*byName_.at("Picture1(1)"));
    const window::ControlFinder find = [this](const std::string& name) -> Control& {
        return *byName_.at(name);
    };
    system_ = std::make_unique<window::Form1>(
        window::Form1{scene::Scene{}, window::BindControls(*this, find), *pump_});

    connectHandlers();
    setFocusOrder();
    window::Form_Load(*system_);
    loaded_ = true;
}

QtForm1::~QtForm1() = default;

QWidget* QtForm1::createWidget(const ControlDefinition& definition) {
    const QString caption = QString::fromUtf8(definition.caption);
    switch (definition.kind) {
        case Kind::Label: {
            auto* label = new ClickableLabel(caption, this);
            label->setAlignment(ToQtAlignment(definition.alignment));
            adopt(definition.name,
                  std::make_unique<QtLabel>(label, formScale(), definition.opening.y,
                                            definition.opening.height));
            return label;
        }
        case Kind::TextBox: {
            auto* edit = new FittingLineEdit(caption, this);
            edit->setAlignment(ToQtAlignment(definition.alignment) | Qt::AlignVCenter);
            edit->setTextMargins(0, 0, 0, 0);
            adopt(definition.name, std::make_unique<QtTextBox>(edit, formScale()));
            return edit;
        }
        case Kind::HScrollBar:
        case Kind::VScrollBar: {
            auto* bar = new KeyedScrollBar(
                definition.kind == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, this);
            bar->setRange(0, definition.maximum);
            bar->setSingleStep(1);
            bar->setPageStep(1);
            bar->setValue(definition.value);
            // The picture follows the thumb when it is released, not while dragging.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            adopt(definition.name, std::make_unique<QtScrollBar>(bar, formScale()));
            return bar;
        }
        case Kind::Button: {
            auto* button = new WrappingButton(this);
            button->setCaption(caption);
            adopt(definition.name, std::make_unique<QtCommandButton>(button, formScale()));
            return button;
        }
        case Kind::CheckBox: {
            auto* box = new RubyCheckBox(caption, this);
            adopt(definition.name, std::make_unique<QtCheckBox>(box, formScale()));
            return box;
        }
        case Kind::Option: {
            auto* option = new FittingRadioButton(caption, this);
            adopt(definition.name, std::make_unique<QtOptionButton>(option, formScale()));
            return option;
        }
        case Kind::List: {
            auto* list = new FittingComboBox(this);
            adopt(definition.name, std::make_unique<QtListBox>(list, formScale(), caption));
            return list;
        }
        case Kind::Canvas: {
            auto* widget = new CanvasWidget(this);
            auto canvas = std::make_unique<QtPictureBox>(widget, formScale());
            canvas->setFontName(definition.face);
            canvas->setFontSize(definition.points);
            canvas->setBackColour({255, 255, 255});
            adopt(definition.name, std::move(canvas));
            return widget;
        }
    }
    return nullptr;
}

void QtForm1::createControl(const ControlDefinition& definition) {
    QWidget* widget = createWidget(definition);
    widget->setObjectName(QString::fromUtf8(definition.name));
    widget->setGeometry(ToQRect(definition.opening));
    widget->setFont(WindowFont(definition.face, definition.points, definition.bold));
    if (definition.kind == Kind::TextBox)
        static_cast<FittingLineEdit*>(widget)->setFullPointSize(definition.points);
    if (definition.background)
        SetColours(*widget, ToQColor(*definition.background),
                   definition.text ? ToQColor(*definition.text) : QColor());
    if (definition.kind == Kind::Label)
        static_cast<ClickableLabel*>(widget)->sizeToText(definition.opening.height);
    if (definition.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(definition.accessibleName));
    widget->setVisible(definition.shown);
}

void QtForm1::adopt(const char* name, std::unique_ptr<Control> control) {
    byName_[name] = control.get();
    controls_.push_back(std::move(control));
}

// Every control's events go to the handlers by the control's name.
void QtForm1::connectHandlers() {
    window::Form1& f = *system_;
    for (const auto& [name, control] : byName_) {
        if (auto* bar = dynamic_cast<QtScrollBar*>(control)) {
            connect(bar->widget(), &QScrollBar::valueChanged, this,
                    [&f, name = name] { window::RaiseChange(f, name); });
        } else if (auto* button = dynamic_cast<QtCommandButton*>(control)) {
            connect(button->widget(), &QPushButton::clicked, this,
                    [&f, name = name] { window::RaiseClick(f, name); });
        } else if (auto* option = dynamic_cast<QtOptionButton*>(control)) {
            connect(option->widget(), &QRadioButton::clicked, this,
                    [&f, name = name] { window::RaiseClick(f, name); });
        } else if (auto* list = dynamic_cast<QtListBox*>(control)) {
            connect(list->widget(), &QComboBox::activated, this,
                    [&f, name = name] { window::RaiseClick(f, name); });
        } else if (auto* box = dynamic_cast<QtCheckBox*>(control)) {
            connect(box->widget(), &QCheckBox::clicked, this,
                    [&f, name = name] { window::RaiseClick(f, name); });
        } else if (auto* label = dynamic_cast<QtLabel*>(control)) {
            label->widget()->onClick = [&f, name = name] { window::RaiseClick(f, name); };
        }
    }

    for (const ControlDefinition& definition : window::Form1Definition().controls) {
        if (definition.enterClicks == nullptr) continue;
        connect(
            findChild<QLineEdit*>(QString::fromUtf8(definition.name)), &QLineEdit::returnPressed,
            this,
            [&f, button = std::string(definition.enterClicks)] { window::RaiseClick(f, button); });
    }

    CanvasWidget* canvas = canvas_->widget();
    canvas->onMouse = [this, &f](window::MouseAction action, int button, int shift,
                                 QPointF position) {
        const UserPoint p = canvas_->fromDevice(position.x(), position.y());
        window::RaiseMouse(f, action, button, shift, static_cast<float>(p.x),
                           static_cast<float>(p.y));
    };
    canvas->onKey = [&f](int key, int shift) { window::RaiseKey(f, key, shift); };

    // A text box that has the focus takes Ctrl+C for its own text first.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [&f] { window::RaiseShortcut(f, window::Shortcut::CopyFigure); });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            [&f] { window::RaiseShortcut(f, window::Shortcut::SaveFigure); });
}

void QtForm1::CopyFigure(const std::string& svg) {
    auto* figure = new QMimeData;
    figure->setImageData(canvas_->widget()->raster());
    figure->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    QGuiApplication::clipboard()->setMimeData(figure);
}

// The file the pupil picks, with the chosen type's suffix; empty when the
// pupil cancels.
QString QtForm1::askWhereToSave(const QString& title, const QString& name, const QString& types) {
    QFileDialog dialog(this, title, name, types);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return WithChosenSuffix(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

void QtForm1::SaveFigure(const std::string& svg) {
    const QString path = askWhereToSave(QStringLiteral("図を保存"), QStringLiteral("図.png"),
                                        QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)"));
    if (path.isEmpty()) return;
    if (!WriteFigure(path, canvas_->widget()->raster(), svg))
        QMessageBox::warning(
            this, QStringLiteral("図を保存"),
            QStringLiteral("図を保存できませんでした。保存する場所を変えてください。"));
}

QImage QrCodeImage(const std::string& text, int pixelsPerModule) {
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int modules = code.getSize() + 2 * kQrQuietZone;
    QImage image(modules * pixelsPerModule, modules * pixelsPerModule, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code.getSize(); ++y)
        for (int x = 0; x < code.getSize(); ++x)
            if (code.getModule(x, y))
                painter.fillRect((x + kQrQuietZone) * pixelsPerModule,
                                 (y + kQrQuietZone) * pixelsPerModule, pixelsPerModule,
                                 pixelsPerModule, Qt::black);
    return image;
}

namespace {

// The sheet's part by name, made the first time.
template <typename T>
T* SheetPart(QDialog* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Beside the canvas, not over the picture: to its right where the screen
// has room, else to its left, else as near as the screen allows.
void PlaceBeside(QDialog* dialog, const QWidget* canvas) {
    const QRect picture(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    const QScreen* screen = canvas->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(picture.topLeft(), QSize(4000, 4000));
    const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
    constexpr int kGap = 8;
    int x = picture.right() + kGap;
    if (x + size.width() > room.right() && picture.left() - kGap - size.width() >= room.left())
        x = picture.left() - kGap - size.width();
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() - size.width()));
    const int y = std::clamp(picture.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
    dialog->move(x, y);
}

}  // namespace

// The link to copy or to give the program, its code to scan, and the class's
// site, which the code needs to open on a pupil's tablet.
void QtForm1::ShowShare(const ShareSheet& sheet) {
    auto* dialog = findChild<QDialog*>(QStringLiteral("share"));
    const bool opening = dialog == nullptr;
    if (opening) {
        dialog = new QDialog(this);
        dialog->setObjectName(QStringLiteral("share"));
        dialog->setWindowTitle(QStringLiteral("共有"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(dialog);
        auto* siteLabel = new QLabel(QStringLiteral("ページのアドレス"), dialog);
        layout->addWidget(siteLabel);
        auto* site = new QLineEdit(dialog);
        site->setObjectName(QStringLiteral("shareSite"));
        site->setPlaceholderText(QStringLiteral("https://school.example/math/"));
        siteLabel->setBuddy(site);
        layout->addWidget(site);
        connect(site, &QLineEdit::textEdited, this, [this](const QString& typed) {
            window::RaiseShareSite(*system_, typed.toStdString());
        });
        layout->addWidget(new QLabel(QStringLiteral("この課題のリンク"), dialog));
        auto* text = new QLineEdit(dialog);
        text->setObjectName(QStringLiteral("shareLink"));
        text->setReadOnly(true);
        layout->addWidget(text);
        auto* problem = new QLabel(dialog);
        problem->setObjectName(QStringLiteral("shareProblem"));
        problem->setWordWrap(true);
        problem->setMaximumWidth(420);
        layout->addWidget(problem);
        auto* code = new QLabel(dialog);
        code->setObjectName(QStringLiteral("shareCode"));
        code->setAccessibleName(QStringLiteral("この課題のQRコード"));
        layout->addWidget(code, 0, Qt::AlignHCenter);
        auto* buttons = new QDialogButtonBox(dialog);
        QPushButton* copy =
            buttons->addButton(QStringLiteral("リンクをコピー"), QDialogButtonBox::ActionRole);
        buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
        connect(copy, &QPushButton::clicked, dialog,
                [text] { QGuiApplication::clipboard()->setText(text->text()); });
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        layout->addWidget(buttons);
        dialog->setModal(false);
    }
    auto* site = SheetPart<QLineEdit>(dialog, "shareSite");
    if (site->text().toStdString() != sheet.site) site->setText(QString::fromStdString(sheet.site));
    auto* text = SheetPart<QLineEdit>(dialog, "shareLink");
    text->setText(QString::fromStdString(sheet.address.empty() ? sheet.task : sheet.address));
    // Its beginning, which names the site or the exercise, rather than its end.
    text->setCursorPosition(0);
    auto* problem = SheetPart<QLabel>(dialog, "shareProblem");
    problem->setText(QString::fromStdString(sheet.problem));
    problem->setVisible(!sheet.problem.empty());
    auto* code = SheetPart<QLabel>(dialog, "shareCode");
    if (sheet.address.empty()) {
        code->clear();
        code->hide();
    } else {
        code->setPixmap(QPixmap::fromImage(QrCodeImage(sheet.address, 6)));
        code->show();
    }
    dialog->adjustSize();
    if (opening) {
        PlaceBeside(dialog, canvas_->widget());
        dialog->show();
        site->setFocus();
    }
}

toolkit::Site QtForm1::SiteAddress() {
    if (!givenSite_.empty()) return {givenSite_, false};
    const QSettings settings;
    const QVariant remembered = settings.value(QStringLiteral("site"));
    if (remembered.isValid()) return {remembered.toString().toStdString(), false};
    return {SURFACE_PATH_SITE, false};
}

void QtForm1::RememberSiteAddress(const std::string& address) {
    givenSite_.clear();
    QSettings settings;
    settings.setValue(QStringLiteral("site"), QString::fromStdString(address));
}

namespace {

// A notice as the message box lays it out, its words said by the window's
// own label, which sets their readings above them as no message box can:
// Enter takes its button, Escape closes it, and the ear hears the words
// alone.
QDialog* NoticeWithReadings(QWidget* parent, const std::string& text) {
    auto* box = new QDialog(parent);
    box->setWindowTitle(QStringLiteral("お知らせ"));
    auto* layout = new QGridLayout(box);
    auto* icon = new QLabel(box);
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, box)
                        .pixmap(side, side));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    auto* words = new ClickableLabel(box);
    words->setCaption(QString::fromStdString(exercise::WithReadings(text)));
    words->setAccessibleName(QString::fromStdString(text));
    words->sizeToText(0);
    words->setMinimumSize(words->size());
    layout->addWidget(words, 0, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    return box;
}

}  // namespace

// A box the pupil closes when read; the lesson goes on meanwhile.
void QtForm1::Notify(const std::string& text) {
    lastNotice_ = text;
    QDialog* box = system_->scene.ruby
                       ? NoticeWithReadings(this, text)
                       : new QMessageBox(QMessageBox::Information, QStringLiteral("お知らせ"),
                                         QString::fromStdString(text), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    if (auto* ok = box->findChild<QDialogButtonBox*>()) ok->buttons().front()->setFocus();
}

// The menu belongs to the window that holds the form, if any.
void QtForm1::TickMenuItem(const std::string& name) {
    if (auto* item = window()->findChild<QAction*>(QString::fromStdString(name)))
        item->setChecked(true);
}

void QtForm1::CheckMenuItem(const std::string& name, bool on) {
    if (auto* item = window()->findChild<QAction*>(QString::fromStdString(name)))
        item->setChecked(on);
}

void QtForm1::CaptionMenuItem(const std::string& name, const std::string& caption) {
    if (auto* item = window()->findChild<QAction*>(QString::fromStdString(name))) {
        item->setProperty(kMenuCaption, QString::fromStdString(caption));
        item->setText(MenuText(caption, system_->scene.ruby));
    }
}

void QtForm1::ShowReadings(bool on) {
    for (QAction* item : window()->findChildren<QAction*>()) {
        const QVariant caption = item->property(kMenuCaption);
        if (caption.isValid()) item->setText(MenuText(caption.toString().toStdString(), on));
    }
}

void QtForm1::SaveCard(const Card& card) {
    const QImage image = CardImage(card, canvas_->widget()->raster());
    const QString path =
        askWhereToSave(QStringLiteral("カードにする"), QStringLiteral("カード.png"),
                       QStringLiteral("PNG 画像 (*.png)"));
    if (path.isEmpty()) return;
    if (!image.save(path, "PNG"))
        QMessageBox::warning(
            this, QStringLiteral("カードにする"),
            QStringLiteral("カードを保存できませんでした。保存する場所を変えてください。"));
}

double QtForm1::cardTextWidth(const std::string& text, const std::string& face, double pixels,
                              bool bold) const {
    return QFontMetricsF(CardFont(face, pixels, bold))
        .horizontalAdvance(QString::fromStdString(text));
}

// Each control keeps its size and weight; only the face changes.
void QtForm1::UseUdFace(bool on) {
    for (const ControlDefinition& definition : window::Form1Definition().controls) {
        auto* widget = findChild<QWidget*>(QString::fromUtf8(definition.name));
        QFont face = widget->font();
        face.setFamily(QString::fromUtf8(on ? kUdFace : definition.face));
        widget->setFont(face);
    }
    QFont face = font();
    face.setFamily(QString::fromUtf8(on ? kUdFace : window::Form1Definition().face));
    setFont(face);
    // Labels are as wide as their text, which the new face changes.
    for (const auto& [name, control] : byName_)
        if (auto* label = dynamic_cast<QtLabel*>(control)) label->setCaption(label->caption());
}

QImage CardImage(const Card& card, const QImage& figure) {
    QImage image(qCeil(card.width), qCeil(card.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (const CardText& text : card.texts) {
        const QFont font = CardFont(card.face, text.pixels, text.bold);
        painter.setFont(font);
        painter.drawText(QPointF(text.x, text.y + QFontMetricsF(font).ascent()),
                         QString::fromStdString(text.text));
    }
    painter.drawImage(QRectF(card.figure.x, card.figure.y, card.figure.width, card.figure.height),
                      figure);
    painter.end();
    image.setText(QStringLiteral("Description"), QString::fromStdString(card.words));
    return image;
}

QString WithChosenSuffix(const QString& path, const QString& nameFilter) {
    const QString suffix = nameFilter.contains(QStringLiteral("*.svg")) ? QStringLiteral(".svg")
                                                                        : QStringLiteral(".png");
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

bool WriteFigure(const QString& path, const QImage& raster, const std::string& svg) {
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(svg.data(), static_cast<qint64>(svg.size())) ==
                   static_cast<qint64>(svg.size());
    }
    return raster.save(path, "PNG");
}

void QtForm1::setFocusOrder() {
    QWidget* previous = nullptr;
    for (const char* name : window::Form1Definition().focusOrder) {
        QWidget* next = findChild<QWidget*>(QString::fromUtf8(name));
        if (previous != nullptr) setTabOrder(previous, next);
        previous = next;
    }
    // The length panel and its graph take no focus.
    for (const auto& [name, control] : byName_)
        if (auto* canvas = dynamic_cast<QtPictureBox*>(control); canvas && canvas != canvas_)
            canvas->widget()->setFocusPolicy(Qt::NoFocus);
}

void QtForm1::Repaint() {
    repaint();
}

// Painted by the window itself rather than set in its palette, which every
// control would inherit.
void QtForm1::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), ToQColor(window::Form1Definition().background));
}

void QtForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Qt delivers a resize held back while minimised or maximised when the
    // close hides the window: nothing may draw after the close.
    if (loaded_ && !closed_) window::RaiseResize(*system_);
}

// Qt raises activation whenever the user comes back from another program; the
// scene is built on activation only when the window is first shown.
void QtForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (activated_) return;
    activated_ = true;
    // Here rather than at the start: a focus set before the form went into
    // the main window was lost on the way.
    findChild<QWidget*>(QString::fromUtf8(window::Form1Definition().focusOrder.front()))
        ->setFocus();
    window::Form_Activate(*system_);
}

// Restoring a minimised window lays it out and draws it again, as every other
// change of its size does; Qt keeps the size while minimised, so it raises no
// resize for it.
void QtForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (wasMinimised && !isMinimized()) restored();
}

void QtForm1::restored() {
    if (loaded_ && !closed_) window::RaiseResize(*system_);
}

// Closing the window ends the program then and there, rather than when Qt
// next counts its windows: a glide's pause may be waiting in a loop of its
// own when the close comes.
void QtForm1::closeEvent(QCloseEvent* event) {
    closed_ = true;
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace toolkit::qt
