// How long the redraws take that run on every scroll-bar step, every mouse
// move of a drag and every frame of the glide, and how busy the processor is
// during the glide. Run: build/bench/redraw_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>

#include "exercise/Drag.h"
#include "qt/QtApplication.h"
#include "qt/QtForm1.h"
#include "scene/Projection.h"

namespace {

struct ShownWindow {
    ShownWindow() {
        window.show();
        QCoreApplication::processEvents();
        window.findChild<QRadioButton*>("Option1(0)")->click();
    }
    QScrollBar* bar(const char* name) { return window.findChild<QScrollBar*>(name); }
    // The canvas paints a picture only as it is shown or read.
    void painted() { window.canvas().widget()->raster(); }
    toolkit::qt::QtForm1 window;
};

void BM_ProjectPoint(benchmark::State& state) {
    scene::Scene s;
    scene::SetViewDirection(s, 50, 16);
    s.projX = 1.25;
    s.projY = -1;
    s.projZ = 0.75;
    for (auto _ : state) {
        scene::ProjectPoint(s);
        benchmark::DoNotOptimize(s.screenX);
    }
}
BENCHMARK(BM_ProjectPoint);

// Steps a scroll bar back and forth by one: each step one redraw.
void StepScrollBar(benchmark::State& state, const char* name, int value) {
    ShownWindow shown;
    QScrollBar* bar = shown.bar(name);
    const int first = value;
    for (auto _ : state) {
        value = value == first ? first + 1 : first;
        bar->setValue(value);
        shown.painted();
    }
}

// One step of a view-angle scroll bar: the whole scene with the string.
void BM_TurnViewStep(benchmark::State& state) {
    StepScrollBar(state, "HScroll1", 50);
}
BENCHMARK(BM_TurnViewStep)->Unit(benchmark::kMicrosecond);

// One mouse move while the bend point is dragged.
void BM_DragStep(benchmark::State& state) {
    ShownWindow shown;
    window::Form1& f = shown.window.system();
    const float x = static_cast<float>((f.scene.scrX[2] + f.scene.scrX[6]) / 2);
    const float y = static_cast<float>((f.scene.scrY[2] + f.scene.scrY[6]) / 2);
    exercise::Picture1_MouseDown(f, 1, 1, 0, x, y);
    float offset = 0;
    for (auto _ : state) {
        offset = offset > 0 ? -0.1f : 0.1f;
        exercise::Picture1_MouseMove(f, 1, 1, 0, x, y + offset);
        shown.painted();
    }
    exercise::Picture1_MouseUp(f, 1, 1, 0, x, y);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// One step of the unfold scroll bar.
void BM_UnfoldStep(benchmark::State& state) {
    StepScrollBar(state, "HScroll5", 30);
}
BENCHMARK(BM_UnfoldStep)->Unit(benchmark::kMicrosecond);

// The whole glide onto the net of BF on the real clock: the wall time is the
// 89 pauses; the processor time shows how little of it is spent working.
void BM_GlideOntoTheNet(benchmark::State& state) {
    ShownWindow shown;
    QPushButton* command9 = shown.window.findChild<QPushButton*>("Command9");
    for (auto _ : state) {
        command9->click();  // onto the net
        state.PauseTiming();
        command9->click();  // back at once
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GlideOntoTheNet)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
