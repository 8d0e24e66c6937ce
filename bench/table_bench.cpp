// The speed figures, each a median over repeated runs in one process or a
// ratio measured side by side, as one table. Run: make bench
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <vector>

#include "exercise/Drag.h"
#include "qt/QtApplication.h"
#include "qt/QtForm1.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Median seconds of one call, over batches.
double MedianOf(const std::function<void()>& work, int batches = 15, int perBatch = 40) {
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) {
        const auto start = Clock::now();
        for (int i = 0; i < perBatch; ++i) work();
        times.push_back(Seconds(Clock::now() - start) / perBatch);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Window {
    Window() {
        form.show();
        QCoreApplication::processEvents();
        form.findChild<QRadioButton*>("Option1(0)")->click();
        QCoreApplication::processEvents();
    }
    QScrollBar* bar(const char* name) { return form.findChild<QScrollBar*>(name); }
    // One full redraw: a step of the view-angle bar.
    void redraw() {
        step_ = !step_;
        bar("HScroll1")->setValue(step_ ? 51 : 50);
    }
    void clear() { form.canvas().Clear(); }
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

// A figure that needs a process of its own: this program again, in a mode.
double FromChild(const char* mode, const QStringList& environment = {}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(mode)});
    child.waitForFinished(120000);
    return child.readAllStandardOutput().trimmed().toDouble();
}

void Row(const char* figure, const std::string& measured, const char* target) {
    std::printf("| %s | %s | %s |\n", figure, measured.c_str(), target);
}

std::string Ratio(double value, const char* detail = "") {
    char text[128];
    std::snprintf(text, sizeof text, "%.2f%s", value, detail);
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto processStart = Clock::now();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    const std::string mode = argc > 1 ? argv[1] : "";

    if (mode == "--startup") {
        toolkit::qt::QtForm1 form;
        form.show();
        QCoreApplication::processEvents();
        std::printf("%f\n", Seconds(Clock::now() - processStart) * 1000);
        return 0;
    }
    if (mode == "--redraw") {
        Window w;
        std::printf("%f\n", MedianOf([&] { w.redraw(); }) * 1e6);
        return 0;
    }

    Window w;
    std::printf("| figure | measured | target |\n|---|---|---|\n");
    const double redraw = MedianOf([&] { w.redraw(); });
    const double clear = MedianOf([&] { w.clear(); });
    Row("full redraw at the opening size ÷ clearing the same canvas",
        Ratio(redraw / clear, (" (" + std::to_string(int(redraw * 1e6)) + " µs)").c_str()), "≤ 12");

    {
        Window big;
        big.resizeCanvasTo(3840, 2160);
        const double bigRedraw = MedianOf([&] { big.redraw(); }, 9, 10);
        const double bigClear = MedianOf([&] { big.clear(); }, 9, 10);
        Row("full redraw on a 3840 × 2160 canvas ÷ clearing it", Ratio(bigRedraw / bigClear),
            "≤ 1.5");
    }

    const double atOne = FromChild("--redraw", {"QT_SCALE_FACTOR=1"});
    const double atTwo = FromChild("--redraw", {"QT_SCALE_FACTOR=2"});
    Row("full redraw at device pixel ratio 2 ÷ at ratio 1", Ratio(atTwo / atOne), "≤ 2.5");

    {
        window::Form1& f = w.form.system();
        const float x = static_cast<float>((f.scene.scrX[2] + f.scene.scrX[6]) / 2);
        const float y = static_cast<float>((f.scene.scrY[2] + f.scene.scrY[6]) / 2);
        exercise::Picture1_MouseDown(f, 1, 1, 0, x, y);
        float offset = 0;
        const double drag = MedianOf([&] {
            offset = offset > 0 ? -0.1f : 0.1f;
            exercise::Picture1_MouseMove(f, 1, 1, 0, x, y + offset);
        });
        exercise::Picture1_MouseUp(f, 1, 1, 0, x, y);
        Row("one drag step ÷ a full redraw", Ratio(drag / redraw), "≤ 0.5");
    }

    {
        QPushButton* command9 = w.form.findChild<QPushButton*>("Command9");
        std::vector<double> walls, busy;
        for (int run = 0; run < 3; ++run) {
            w.form.findChild<QPushButton*>("Command3")->click();
            w.form.findChild<QRadioButton*>("Option1(0)")->click();
            const double cpu = ProcessorSeconds();
            const auto start = Clock::now();
            command9->click();
            const double wall = Seconds(Clock::now() - start);
            walls.push_back(wall / (89 * 0.040));
            busy.push_back((ProcessorSeconds() - cpu) / wall);
        }
        std::sort(walls.begin(), walls.end());
        std::sort(busy.begin(), busy.end());
        Row("glide from the start view with BF ÷ 89 × 40 ms", Ratio(walls[1]), "≤ 1.02");
        Row("processor time during the glide ÷ its wall time", Ratio(busy[1] * 100, " %"), "≤ 3 %");
    }

    std::vector<double> startups;
    for (int run = 0; run < 5; ++run) startups.push_back(FromChild("--startup"));
    std::sort(startups.begin(), startups.end());
    Row("start-up to the first finished picture", Ratio(startups[2], " ms"), "≤ 80 ms");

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
    return 0;
}
