// The speed figures, each a median over repeated runs in one process or a
// ratio measured side by side, as one table. Run: make bench
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "exercise/Drag.h"
#include "exercise/StringLength.h"
#include "lesson/RouteMap.h"
#include "program/Events.h"
#include "qt/QtApplication.h"
#include "qt/QtForm1.h"
#include "qt/QtMainWindow.h"
#include "scene/Projection.h"
#include "twopoints/Routes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Seconds of one call, over a batch of calls.
double BatchSeconds(const std::function<void()>& work, int perBatch) {
    const auto start = Clock::now();
    for (int i = 0; i < perBatch; ++i) work();
    return Seconds(Clock::now() - start) / perBatch;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median seconds of one call, over batches.
double MedianOf(const std::function<void()>& work, int batches = 15, int perBatch = 40) {
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) times.push_back(BatchSeconds(work, perBatch));
    return Median(times);
}

struct SideBySide {
    double first, second;
};

// Median seconds of one call of each, over batches taken in turns, so that
// a busy spell of the machine falls on both alike.
SideBySide MediansSideBySide(const std::function<void()>& first,
                             const std::function<void()>& second, int batches = 15,
                             int perBatch = 40) {
    std::vector<double> firstTimes, secondTimes;
    for (int b = 0; b < batches; ++b) {
        firstTimes.push_back(BatchSeconds(first, perBatch));
        secondTimes.push_back(BatchSeconds(second, perBatch));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

struct Window {
    Window() {
        form.show();
        QCoreApplication::processEvents();
        form.findChild<QRadioButton*>("Option1(0)")->click();
        QCoreApplication::processEvents();
    }
    QScrollBar* bar(const char* name) { return form.findChild<QScrollBar*>(name); }
    // One full redraw: a step of the view-angle bar, painted.
    void redraw() {
        step_ = !step_;
        bar("HScroll1")->setValue(step_ ? 51 : 50);
        painted();
    }
    void clear() {
        form.canvas().Clear();
        painted();
    }
    // The canvas paints a picture only as it is shown or read.
    void painted() { form.canvas().widget()->raster(); }
    void resizeCanvasTo(int width, int height) {
        form.setMinimumSize(0, 0);
        form.resize(width * 40 / 30 + 1, height * 27 / 20 + 1);
        QCoreApplication::processEvents();
    }
    toolkit::qt::QtForm1 form;
    bool step_ = false;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This program again, in a mode, with the settings added to its environment.
QByteArray ChildOutput(const char* mode, const QStringList& environment) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(mode)});
    child.waitForFinished(120000);
    return child.readAllStandardOutput();
}

// A figure that needs a process of its own: this program again, in a mode.
double FromChild(const char* mode, const QStringList& environment = {}) {
    return ChildOutput(mode, environment).trimmed().toDouble();
}

void Row(const char* figure, const std::string& measured, const char* target) {
    std::printf("| %s | %s | %s |\n", figure, measured.c_str(), target);
}

std::string Ratio(double value, const char* detail = "") {
    char text[128];
    std::snprintf(text, sizeof text, "%.2f%s", value, detail);
    return text;
}

long long MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// A private X server for the figures that need a real one.
class XServer {
  public:
    XServer() {
        for (int n = 150; n < 250; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            display_ = QStringLiteral(":%1").arg(n);
            server_.start(QStringLiteral("Xvfb"),
                          {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
            for (int wait = 0; wait < 100 && !QFile::exists(socket()); ++wait) QThread::msleep(50);
            return;
        }
    }
    ~XServer() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    bool running() const { return !display_.isEmpty() && QFile::exists(socket()); }
    QStringList environment() const {
        return {QStringLiteral("DISPLAY=") + display_, QStringLiteral("QT_QPA_PLATFORM=xcb")};
    }

  private:
    QString socket() const { return QStringLiteral("/tmp/.X11-unix/X") + display_.mid(1); }
    QString display_;
    QProcess server_;
};

// The least a window can do for a mouse move or press: clear its image and
// copy it to the screen.
class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(QSize size) : image_(size, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }
    void clearImage() {
        image_.fill(Qt::white);
        update();
    }

  protected:
    void mouseMoveEvent(QMouseEvent*) override { clearImage(); }
    void mousePressEvent(QMouseEvent*) override { clearImage(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

  private:
    QImage image_;
};

void SendMouse(QWidget* target, QEvent::Type type, QPointF at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

constexpr int kGestures = 360;

// The processor time of this process per gesture, in microseconds, and how
// many pictures the window painted meanwhile: the canvas paints at most one
// a frame of the screen.
struct Gestures {
    double microseconds = 0;
    int painted = 0;
};

// Runs the event loop, as the program's own does, until the time comes.
void RunEventsUntil(Clock::time_point until) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    timer.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count())));
    loop.exec();
}

// Gestures at 120 a second, each handled and what it painted sent to the X
// server before the next, the events running meanwhile.
Gestures ProcessorPerGesture(QWidget* target, const std::function<void(int)>& gesture) {
    struct PaintCount : QObject {
        int painted = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++painted;
            return false;
        }
    } count;
    const auto interval = std::chrono::microseconds(8333);
    for (int warm = 0; warm < 2; ++warm) QCoreApplication::processEvents();
    target->installEventFilter(&count);
    const double before = ProcessorSeconds();
    auto next = Clock::now();
    for (int i = 0; i < kGestures; ++i) {
        gesture(i);
        QCoreApplication::processEvents();
        next += interval;
        RunEventsUntil(next);
    }
    const double seconds = ProcessorSeconds() - before;
    target->removeEventFilter(&count);
    return {seconds / kGestures * 1e6, count.painted};
}

// Mouse moves there and back between two points, 24 moves each way.
Gestures ProcessorPerMove(QWidget* target, QPointF from, QPointF to) {
    return ProcessorPerGesture(target, [&](int i) {
        const double t = (i % 24) / 23.0;
        SendMouse(target, QEvent::MouseMove, from + (to - from) * (i / 24 % 2 ? 1 - t : t));
    });
}

// A press and a release, by turns on one point and the other.
Gestures ProcessorPerTap(QWidget* target, QPointF one, QPointF other) {
    return ProcessorPerGesture(target, [&](int i) {
        const QPointF at = i % 2 ? other : one;
        SendMouse(target, QEvent::MouseButtonPress, at);
        SendMouse(target, QEvent::MouseButtonRelease, at);
    });
}

// Where the canvas shows a point of the box, in the canvas widget's pixels.
QPointF OnCanvas(toolkit::qt::QtForm1& form, int point) {
    const window::Form1& f = form.system();
    const toolkit::DevicePoint p = form.canvas().toDevice(static_cast<float>(f.scene.scrX[point]),
                                                          static_cast<float>(f.scene.scrY[point]));
    return QPointF(p.x, p.y);
}

Gestures DragOnX() {
    Window w;
    QWidget* canvas = w.form.canvas().widget();
    const QPointF b = OnCanvas(w.form, 2), f = OnCanvas(w.form, 6);
    const QPointF start = f + (b - f) * 0.3, end = f + (b - f) * 0.7;
    SendMouse(canvas, QEvent::MouseButtonPress, start);
    return ProcessorPerMove(canvas, start, end);
}

// Two points on the box: P dragged from A over the top face, each move
// finding the routes anew.
Gestures PointDragOnX() {
    Window w;
    window::Form1& f = w.form.system();
    window::RaiseClick(f, "mnuSolid(3)");
    QCoreApplication::processEvents();
    const auto device = [&](scene::SpacePoint p) {
        const scene::ScreenPoint on = scene::Projected(f.scene, p);
        const toolkit::DevicePoint d =
            w.form.canvas().toDevice(static_cast<float>(on.x), static_cast<float>(on.y));
        return QPointF(d.x, d.y);
    };
    QWidget* canvas = w.form.canvas().widget();
    const QPointF start = device({1.25, -1, 0.75}), end = device({-0.5, 0.5, 0.75});
    SendMouse(canvas, QEvent::MouseButtonPress, start);
    return ProcessorPerMove(canvas, start, end);
}

// Where the canvas shows a point of the scene, in the canvas widget's pixels.
QPointF OnCanvas(toolkit::qt::QtForm1& form, scene::SpacePoint p) {
    const scene::ScreenPoint on = scene::Projected(form.system().scene, p);
    const toolkit::DevicePoint d =
        form.canvas().toDevice(static_cast<float>(on.x), static_cast<float>(on.y));
    return QPointF(d.x, d.y);
}

constexpr const char* kWoundFourTimes = "ex=cylinder&dims=1,4,4";

// The cylinder wound four times: P dragged up and down the line opposite AB,
// from 1/5 to 4/5 of the height. The scene is in half lengths, the axis on z.
Gestures CylinderDragOnX() {
    Window w;
    window::RaiseTaskLink(w.form.system(), kWoundFourTimes);
    QCoreApplication::processEvents();
    QWidget* canvas = w.form.canvas().widget();
    const QPointF low = OnCanvas(w.form, {-0.5, 0, -0.6}), high = OnCanvas(w.form, {-0.5, 0, 0.6});
    SendMouse(canvas, QEvent::MouseButtonPress, high);
    const Gestures moves = ProcessorPerMove(canvas, high, low);
    // A drag that moved nothing would measure nothing.
    if (w.form.system().scene.placeOfP == 0.8) std::abort();
    return moves;
}

// The solids whose P moves along a line of their own, opened by their
// links, for the drag of P on each.
constexpr const char* kLineSolids[] = {"ex=cylinder", "ex=cone", "ex=prism", "ex=tetrahedron",
                                       "ex=pyramid"};

// P dragged on the solid of the task named in SURFACE_PATH_BENCH_TASK, up
// and down its line from 0.2 to 0.8 of the way, the panel shown so that
// every move works out its lengths anew.
Gestures SolidDragOnX() {
    Window w;
    window::Form1& f = w.form.system();
    const std::string task = std::getenv("SURFACE_PATH_BENCH_TASK");
    // Where the canvas shows P, its dot the last before its letter.
    const auto pAt = [&](const char* place) {
        window::RaiseTaskLink(f, task + "&panel=show&p=" + place);
        QCoreApplication::processEvents();
        const std::vector<toolkit::CanvasOp>& ops = w.form.canvas().record();
        const toolkit::CanvasOp* dot = nullptr;
        for (const toolkit::CanvasOp& op : ops) {
            if (op.kind == toolkit::CanvasOp::Kind::Dot) dot = &op;
            if (op.kind == toolkit::CanvasOp::Kind::Text && op.text == "P" && dot != nullptr) break;
        }
        if (dot == nullptr) std::abort();
        const toolkit::DevicePoint d = w.form.canvas().toDevice(dot->x1, dot->y1);
        return QPointF(d.x, d.y);
    };
    const QPointF low = pAt("0.2"), high = pAt("0.8");
    QWidget* canvas = w.form.canvas().widget();
    SendMouse(canvas, QEvent::MouseButtonPress, high);
    const Gestures moves = ProcessorPerMove(canvas, high, low);
    // A drag that moved nothing would measure nothing.
    if (f.scene.placeOfP == 0.8) std::abort();
    return moves;
}

// The solids with two points of the pupil's own on their side, for the drag
// of Q on each.
constexpr const char* kPointSolids[] = {"ex=cylinderpoints", "ex=conepoints", "ex=prismpoints",
                                        "ex=tetrahedronpoints", "ex=pyramidpoints"};

// Q dragged on the side of the task named in SURFACE_PATH_BENCH_TASK, from
// where it starts half way to P, the panel shown so that every move works
// out its routes and lengths anew.
Gestures SurfaceDragOnX() {
    Window w;
    window::Form1& f = w.form.system();
    window::RaiseTaskLink(f, std::string(std::getenv("SURFACE_PATH_BENCH_TASK")) + "&panel=show");
    QCoreApplication::processEvents();
    // Where the canvas shows a point, its dot the last before its letter.
    const auto at = [&](const char* letter) {
        const toolkit::CanvasOp* dot = nullptr;
        for (const toolkit::CanvasOp& op : w.form.canvas().record()) {
            if (op.kind == toolkit::CanvasOp::Kind::Dot) dot = &op;
            if (op.kind == toolkit::CanvasOp::Kind::Text && op.text == letter && dot != nullptr)
                break;
        }
        if (dot == nullptr) std::abort();
        const toolkit::DevicePoint d = w.form.canvas().toDevice(dot->x1, dot->y1);
        return QPointF(d.x, d.y);
    };
    const QPointF q = at("Q"), p = at("P");
    const scene::SpacePoint before = f.scene.endOnBox;
    QWidget* canvas = w.form.canvas().widget();
    SendMouse(canvas, QEvent::MouseButtonPress, q);
    const Gestures moves = ProcessorPerMove(canvas, q, (q + p) / 2);
    // A drag that moved nothing would measure nothing.
    if (f.scene.endOnBox.x == before.x && f.scene.endOnBox.y == before.y) std::abort();
    return moves;
}

// Taps on the box's map, by turns on two places that give the box other
// lengths, each tap drawing the box and its map anew.
Gestures MapTapOnX() {
    Window w;
    window::Form1& f = w.form.system();
    window::RaiseTaskLink(f, "ex=box&map=on");
    QCoreApplication::processEvents();
    const toolkit::DeviceRect area = w.form.canvas().area();
    const QPointF one(area.x + area.width * 0.15, area.y + area.height * 0.6);
    const QPointF other(area.x + area.width * 0.4, area.y + area.height * 0.3);
    const auto lengthsAt = [&](QPointF at) {
        const toolkit::UserPoint p = w.form.canvas().fromDevice(at.x(), at.y());
        return lesson::MapLengthsAt(w.form.canvas(), exercise::DrawnBox(f.scene), p.x, p.y);
    };
    const auto a = lengthsAt(one), b = lengthsAt(other);
    if (!f.scene.mapShown || !a || !b || (a->EF == b->EF && a->FG == b->FG)) std::abort();
    return ProcessorPerTap(w.form.canvas().widget(), one, other);
}

// The floor window as large as the canvas, under the same moves or taps.
Gestures FloorOnX(bool taps) {
    Window w;
    FloorWindow floor(w.form.canvas().widget()->size());
    floor.show();
    QCoreApplication::processEvents();
    if (taps) return ProcessorPerTap(&floor, QPointF(10, 10), QPointF(200, 100));
    return ProcessorPerMove(&floor, QPointF(10, 10), QPointF(200, 100));
}

// The floor window's processor share over a glide's 89 pauses of 40 ms,
// cleared and copied at each, as the glide paints a picture at each.
double FloorGlideOnX() {
    Window w;
    FloorWindow floor(w.form.canvas().widget()->size());
    floor.show();
    for (int warm = 0; warm < 5; ++warm) QCoreApplication::processEvents();
    const double cpu = ProcessorSeconds();
    const auto start = Clock::now();
    auto next = start;
    for (int i = 0; i < 89; ++i) {
        floor.clearImage();
        QCoreApplication::processEvents();
        next += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(next);
    }
    return (ProcessorSeconds() - cpu) / Seconds(Clock::now() - start) * 100;
}

// The glide's processor share, its wall time against its 89 pauses of
// 40 ms, and the shortest and the median time between two of its pictures.
// Each of its three stretches begins with a pause at the current value,
// which changes no picture. The box's glide, or that of a task's exercise.
void GlideOnX(const char* task) {
    Window w;
    if (task != nullptr) window::RaiseTaskLink(w.form.system(), task);
    std::vector<long long> painted;
    struct PaintClock : QObject {
        std::vector<long long>* times = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) times->push_back(MonotonicNanoseconds());
            return false;
        }
    } paintClock;
    paintClock.times = &painted;
    w.form.canvas().widget()->installEventFilter(&paintClock);
    for (int warm = 0; warm < 5; ++warm) QCoreApplication::processEvents();
    painted.clear();
    const double cpu = ProcessorSeconds();
    const auto start = Clock::now();
    w.form.findChild<QPushButton*>("Command9")->click();
    const double wall = Seconds(Clock::now() - start);
    const double busy = (ProcessorSeconds() - cpu) / wall;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < painted.size(); ++i)
        gaps.push_back((painted[i] - painted[i - 1]) / 1e6);
    std::sort(gaps.begin(), gaps.end());
    if (gaps.empty()) gaps.push_back(0);
    std::printf("%f %f %f %f %zu\n", busy * 100, wall / (89 * 0.040), gaps.front(),
                gaps[gaps.size() / 2], painted.size());
}

// The time from the parent's start of this process to the first picture of
// a window flushed to the X server, as the monotonic clock reads it.
class FirstPicture : public QObject {
  public:
    explicit FirstPicture(QWidget* watched) { watched->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void ReportFirstPicture(QWidget* window, QWidget* watched) {
    FirstPicture first(watched);
    window->show();
    while (!first.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint is flushed to the server in the same pass of the loop.
    QCoreApplication::processEvents();
    std::printf("%lld\n", MonotonicNanoseconds());
}

// Milliseconds from starting a child in a mode to its first picture.
double StartupOnX(const char* mode, const XServer& x) {
    const long long started = MonotonicNanoseconds();
    const long long shown = ChildOutput(mode, x.environment()).trimmed().toLongLong();
    return (shown - started) / 1e6;
}

void PrintGestures(Gestures gestures) {
    std::printf("%f %d\n", gestures.microseconds, gestures.painted);
}

// The run of median processor time among a child's runs of a mode.
Gestures MedianGestures(std::vector<Gestures> runs) {
    std::sort(runs.begin(), runs.end(),
              [](Gestures a, Gestures b) { return a.microseconds < b.microseconds; });
    return runs[runs.size() / 2];
}


std::vector<double> Numbers(const QByteArray& text) {
    std::vector<double> numbers;
    for (const QByteArray& word : text.simplified().split(' ')) numbers.push_back(word.toDouble());
    return numbers;
}

Gestures GesturesFromChild(const char* mode, const QStringList& environment) {
    const std::vector<double> numbers = Numbers(ChildOutput(mode, environment));
    if (numbers.size() != 2) return {};
    return {numbers[0], static_cast<int>(numbers[1])};
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    const std::string mode = argc > 1 ? argv[1] : "";

    if (mode == "--startup") {
        toolkit::qt::QtForm1 form;
        ReportFirstPicture(&form, form.canvas().widget());
        return 0;
    }
    if (mode == "--empty-window") {
        QWidget empty;
        empty.resize(800, 600);
        ReportFirstPicture(&empty, &empty);
        return 0;
    }
    if (mode == "--program-startup") {
        toolkit::qt::QtMainWindow window;
        ReportFirstPicture(&window, window.form().canvas().widget());
        return 0;
    }
    if (mode == "--empty-main-window") {
        // The program's menu titles, none of its items or controls.
        QMainWindow empty;
        empty.menuBar()->addMenu(QString::fromUtf8(window::SolidMenu().title));
        empty.menuBar()->addMenu(QString::fromUtf8(window::LessonMenu().title));
        empty.resize(800, 600);
        ReportFirstPicture(&empty, &empty);
        return 0;
    }
    if (mode == "--redraw") {
        Window w;
        const auto [redraw, clear] = MediansSideBySide([&] { w.redraw(); }, [&] { w.clear(); });
        std::printf("%f\n", redraw / clear);
        return 0;
    }
    if (mode == "--drag") {
        PrintGestures(DragOnX());
        return 0;
    }
    if (mode == "--point-drag") {
        PrintGestures(PointDragOnX());
        return 0;
    }
    if (mode == "--cylinder-drag") {
        PrintGestures(CylinderDragOnX());
        return 0;
    }
    if (mode == "--solid-drag") {
        PrintGestures(SolidDragOnX());
        return 0;
    }
    if (mode == "--surface-drag") {
        PrintGestures(SurfaceDragOnX());
        return 0;
    }
    if (mode == "--map-tap") {
        PrintGestures(MapTapOnX());
        return 0;
    }
    if (mode == "--floor" || mode == "--floor-taps") {
        PrintGestures(FloorOnX(mode == "--floor-taps"));
        return 0;
    }
    if (mode == "--floor-glide") {
        std::printf("%f\n", FloorGlideOnX());
        return 0;
    }
    if (mode == "--glide" || mode == "--cylinder-glide") {
        GlideOnX(mode == "--glide" ? nullptr : kWoundFourTimes);
        return 0;
    }

    Window w;
    std::printf("| figure | measured | target |\n|---|---|---|\n");
    const auto [redraw, clear] = MediansSideBySide([&] { w.redraw(); }, [&] { w.clear(); });
    Row("full redraw at the opening size ÷ clearing the same canvas",
        Ratio(redraw / clear, (" (" + std::to_string(int(redraw * 1e6)) + " µs)").c_str()), "≤ 9");

    {
        // The round solids picked from the menu, each redrawn as the box is,
        // by a step of the view-angle bar through the window's handlers.
        window::Form1& f = w.form.system();
        const double boxRedraw = MedianOf([&] { w.redraw(); });
        window::RaiseClick(f, "mnuSolid(1)");
        const double cylinderRedraw = MedianOf([&] { w.redraw(); });
        window::RaiseClick(f, "mnuSolid(2)");
        const double coneRedraw = MedianOf([&] { w.redraw(); });
        window::RaiseClick(f, "mnuSolid(0)");
        w.form.findChild<QRadioButton*>("Option1(0)")->click();
        char text[96];
        std::snprintf(text, sizeof text, "%.2f and %.2f", cylinderRedraw / boxRedraw,
                      coneRedraw / boxRedraw);
        Row("redraw of the cylinder and of the cone ÷ the box's", text, "≤ 1.5");

        // The lesson's pictures, each redrawn by the same step of the bar:
        // the box's net with the check's triangle and working, and the map
        // drawn over the box's picture.
        window::RaiseClick(f, "mnuLesson(0)");
        w.form.findChild<QRadioButton*>("Option1(0)")->click();
        w.form.findChild<QLineEdit*>("predictionBox")->setText(QStringLiteral("9"));
        window::RaiseClick(f, "checkButton");
        const double checkRedraw = MedianOf([&] { w.redraw(); });
        window::RaiseClick(f, "mnuLesson(0)");
        window::RaiseClick(f, "Command3");
        window::RaiseClick(f, "mnuLesson(1)");
        const double mapRedraw = MedianOf([&] { w.redraw(); });
        window::RaiseClick(f, "mnuLesson(1)");
        w.form.findChild<QRadioButton*>("Option1(0)")->click();
        std::snprintf(text, sizeof text, "%.2f and %.2f", checkRedraw / boxRedraw,
                      mapRedraw / boxRedraw);
        Row("redraw with the check on the net, and with the map, ÷ the box's", text,
            "≤ 1.5 and ≤ 2.5");
    }

    Row("full redraw ÷ clearing, at device pixel ratio 2",
        Ratio(FromChild("--redraw", {"QT_SCALE_FACTOR=2"})), "≤ 6");

    {
        Window big;
        big.resizeCanvasTo(3840, 2160);
        const auto [bigRedraw, bigClear] =
            MediansSideBySide([&] { big.redraw(); }, [&] { big.clear(); }, 9, 10);
        Row("full redraw on a 3840 × 2160 canvas ÷ clearing it", Ratio(bigRedraw / bigClear),
            "≤ 1.5");
    }

    {
        window::Form1& f = w.form.system();
        const float x = static_cast<float>((f.scene.scrX[2] + f.scene.scrX[6]) / 2);
        const float y = static_cast<float>((f.scene.scrY[2] + f.scene.scrY[6]) / 2);
        exercise::Picture1_MouseDown(f, 1, 1, 0, x, y);
        float offset = 0;
        const double drag = MedianOf([&] {
            offset = offset > 0 ? -0.1f : 0.1f;
            exercise::Picture1_MouseMove(f, 1, 1, 0, x, y + offset);
            w.painted();
        });
        exercise::Picture1_MouseUp(f, 1, 1, 0, x, y);
        Row("one drag step ÷ a full redraw, each painted", Ratio(drag / redraw), "≤ 0.5");

        // Two points on the box: finding every route between a vertex and a
        // point inside a face, against the box's redraw.
        const twopoints::BoxSize box{5, 4, 3};
        const double routes = MedianOf([&] {
            const auto found = twopoints::FindRoutes(box, {2.5, -2, 1.5}, {-2.5, 0.3, 0.2});
            if (found.empty()) std::abort();
        });
        Row("finding the routes between two points of the box ÷ a full redraw",
            Ratio(routes / redraw), "≤ 1");
    }

    const XServer x;
    bool complete = true;
    if (!x.running()) {
        std::printf("| the figures on a real X server | Xvfb did not start | install xvfb |\n");
        complete = false;
    } else {
        // Each figure in turns with its floor, so that both see the server and
        // the machine alike.
        std::vector<Gestures> drags, floors, pointDrags, cylinderDrags, taps, floorTaps;
        for (int run = 0; run < 5; ++run) {
            drags.push_back(GesturesFromChild("--drag", x.environment()));
            floors.push_back(GesturesFromChild("--floor", x.environment()));
            pointDrags.push_back(GesturesFromChild("--point-drag", x.environment()));
            cylinderDrags.push_back(GesturesFromChild("--cylinder-drag", x.environment()));
            taps.push_back(GesturesFromChild("--map-tap", x.environment()));
            floorTaps.push_back(GesturesFromChild("--floor-taps", x.environment()));
        }
        const Gestures drag = MedianGestures(drags), floor = MedianGestures(floors);
        char detail[128];
        std::snprintf(detail, sizeof detail, " (%.0f µs ÷ %.0f µs; %d of %d moves painted)",
                      drag.microseconds, floor.microseconds, drag.painted, kGestures);
        Row("drag on Xvfb, 120 moves a second: processor per move ÷ a window that only clears "
            "and copies",
            Ratio(drag.microseconds / floor.microseconds, detail), "≤ 1.3");
        const Gestures pointDrag = MedianGestures(pointDrags);
        std::snprintf(detail, sizeof detail, " (%.0f µs ÷ %.0f µs)", pointDrag.microseconds,
                      drag.microseconds);
        Row("drag of a point over a face of the box on Xvfb ÷ the box's drag of its bend point",
            Ratio(pointDrag.microseconds / drag.microseconds, detail), "≤ 1.5");
        const Gestures cylinderDrag = MedianGestures(cylinderDrags);
        std::snprintf(detail, sizeof detail, " (%.0f µs ÷ %.0f µs; %d of %d moves painted)",
                      cylinderDrag.microseconds, floor.microseconds, cylinderDrag.painted,
                      kGestures);
        Row("drag of P on the cylinder wound 4 times on Xvfb ÷ the window that only clears and "
            "copies",
            Ratio(cylinderDrag.microseconds / floor.microseconds, detail), "≤ 1.3");
        // P dragged on each solid, or Q on the side of those with two points
        // of the pupil's own, by turns with the box's drag of its bend point.
        std::string solidRatios;
        std::vector<std::pair<const char*, const char*>> solidDrags;
        for (const char* task : kLineSolids) solidDrags.push_back({task, "--solid-drag"});
        for (const char* task : kPointSolids) solidDrags.push_back({task, "--surface-drag"});
        for (const auto& [task, drag] : solidDrags) {
            std::vector<Gestures> solid, box;
            QStringList environment = x.environment();
            environment << QStringLiteral("SURFACE_PATH_BENCH_TASK=") + QString::fromUtf8(task);
            for (int run = 0; run < 3; ++run) {
                solid.push_back(GesturesFromChild(drag, environment));
                box.push_back(GesturesFromChild("--drag", x.environment()));
            }
            std::snprintf(detail, sizeof detail, "%s%s %.2f", solidRatios.empty() ? "" : ", ",
                          task + 3,
                          MedianGestures(solid).microseconds / MedianGestures(box).microseconds);
            solidRatios += detail;
        }
        Row("drag of P on each solid on Xvfb ÷ the box's drag of its bend point",
            solidRatios.c_str(), "≤ 1.5");
        const Gestures tap = MedianGestures(taps), floorTap = MedianGestures(floorTaps);
        std::snprintf(detail, sizeof detail, " (%.0f µs ÷ %.0f µs; %d of %d taps painted)",
                      tap.microseconds, floorTap.microseconds, tap.painted, kGestures);
        Row("tap on the box's map on Xvfb, 120 a second ÷ the window that only clears and copies",
            Ratio(tap.microseconds / floorTap.microseconds, detail), "≤ 1.5");

        std::vector<std::vector<double>> glides;
        std::vector<double> glideShares, cylinderShares, floorShares;
        for (int run = 0; run < 3; ++run) {
            glides.push_back(Numbers(ChildOutput("--glide", x.environment())));
            glideShares.push_back(glides.back().at(0));
            cylinderShares.push_back(Numbers(ChildOutput("--cylinder-glide", x.environment())).at(0));
            floorShares.push_back(FromChild("--floor-glide", x.environment()));
        }
        std::sort(glides.begin(), glides.end(),
                  [](const auto& a, const auto& b) { return a.at(1) < b.at(1); });
        const std::vector<double>& glide = glides[1];
        const double glideShare = Median(glideShares), floorShare = Median(floorShares);
        Row("glide on Xvfb: processor time ÷ its wall time", Ratio(glideShare, " %"), "≤ 3 %");
        std::snprintf(detail, sizeof detail, " (%.2f %% ÷ %.2f %%)", glideShare, floorShare);
        Row("glide's processor share on Xvfb ÷ the window that only clears and copies at each "
            "of its pauses",
            Ratio(glideShare / floorShare, detail), "≤ 2");
        const double cylinderShare = Median(cylinderShares);
        std::snprintf(detail, sizeof detail, " (%.2f %% ÷ %.2f %%)", cylinderShare, floorShare);
        Row("the same for the cylinder wound 4 times", Ratio(cylinderShare / floorShare, detail),
            "≤ 2");
        std::snprintf(detail, sizeof detail, " (%.0f pictures, %.1f ms apart, at least %.1f)",
                      glide.at(4), glide.at(3), glide.at(2));
        Row("glide from the start view with BF ÷ 89 × 40 ms", Ratio(glide.at(1), detail),
            "≤ 1.02, every pause 40 ms");

        std::vector<double> startups, empties, programs, emptyMains;
        for (int run = 0; run < 15; ++run) {
            startups.push_back(StartupOnX("--startup", x));
            empties.push_back(StartupOnX("--empty-window", x));
            programs.push_back(StartupOnX("--program-startup", x));
            emptyMains.push_back(StartupOnX("--empty-main-window", x));
        }
        const double startup = Median(startups), empty = Median(empties);
        std::snprintf(detail, sizeof detail, " (%.0f ms ÷ %.0f ms)", startup, empty);
        Row("start-up to the first picture on Xvfb ÷ an empty Qt window's",
            Ratio(startup / empty, detail), "≤ 1.15");
        const double program = Median(programs), emptyMain = Median(emptyMains);
        std::snprintf(detail, sizeof detail, " (%.0f ms ÷ %.0f ms)", program, emptyMain);
        Row("the window with its menus to the first picture on Xvfb ÷ an empty QMainWindow with "
            "a menu bar",
            Ratio(program / emptyMain, detail), "≤ 1.5");
    }

    {
        const double before = ResidentMegabytes();
        for (int i = 0; i < 10000; ++i) w.redraw();
        const double growth = ResidentMegabytes() - before;
        char text[128];
        std::snprintf(text, sizeof text, "peak %.1f MB, growth %.3f MB", PeakMegabytes(), growth);
        Row("peak resident memory, and its growth over 10,000 redraws", text, "growth ≤ 1 MB");
    }

    {
        w.form.findChild<QPushButton*>("Command3")->click();
        w.form.findChild<QRadioButton*>("Option1(0)")->click();
        const double usual = MedianOf([&] { w.redraw(); });
        for (const char* name : {"Text3(0)", "Text3(1)", "Text3(2)"})
            w.form.findChild<QLineEdit*>(name)->setText("1000000");
        w.form.findChild<QRadioButton*>("Option1(0)")->click();
        const double huge = MedianOf([&] { w.redraw(); });
        Row("redraw with edge lengths 10⁶ ÷ with 3, 4, 5", Ratio(huge / usual), "≤ 1.2");
    }
    return complete ? 0 : 1;
}
