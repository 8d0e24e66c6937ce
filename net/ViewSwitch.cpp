#include "net/ViewSwitch.h"

#include "scene/Conversions.h"
#include "window/Form1.h"

namespace net {

namespace {

constexpr std::int32_t kStepPause = 40;

// The pause before a step; false when the step must not run because the
// window was closed or the screen was reset meanwhile.
bool PauseBeforeStep(window::Form1& f, int resetsAtStart) {
    Pause(f, kStepPause);
    return !f.events.windowClosed() && f.scene.screenResets == resetsAtStart;
}

// Steps of one degree from one value to another, both included, a pause
// before each. False when the switch must end early.
bool Glide(window::Form1& f, toolkit::ScrollBar& bar, double from, double to, int resets) {
    const double step = to - from < 0 ? -1 : 1;
    for (double v = from; step > 0 ? v <= to : v >= to; v += step) {
        if (!PauseBeforeStep(f, resets)) return false;
        bar.setValue(scene::RoundToInt16(v));
    }
    return true;
}

// Thirty equal steps of the unfold angle up to 90. Each step reads the saved
// angle afresh: a nested switch started during a pause overwrites it.
bool OpenFully(window::Form1& f, int resets) {
    const scene::Scene& s = f.scene;
    for (int k = 0; k <= 30; ++k) {
        if (!PauseBeforeStep(f, resets)) return false;
        f.ui.HScroll5.setValue(scene::RoundToInt16(s.savedUnfold + k * (90 - s.savedUnfold) / 30));
    }
    return true;
}

}  // namespace

void ReturnToSavedView(window::Form1& f) {
    scene::Scene& s = f.scene;
    f.ui.HScroll5.setValue(scene::RoundToInt16(s.savedUnfold));
    f.ui.HScroll1.setValue(scene::RoundToInt16(s.savedTheta));
    f.ui.VScroll1.setValue(scene::RoundToInt16(s.savedPhi));
    s.netViewState = 0;
    f.ui.Command9.setCaption("展開図へ視点切り替え");
}

void SwitchToNetView(window::Form1& f, double thetaTarget, double phiTarget) {
    scene::Scene& s = f.scene;
    s.savedUnfold = f.ui.HScroll5.value();
    s.savedTheta = f.ui.HScroll1.value();
    s.savedPhi = f.ui.VScroll1.value();
    const int resets = s.screenResets;
    if (s.savedUnfold != 90 && !OpenFully(f, resets)) return;
    if (s.savedTheta != thetaTarget && !Glide(f, f.ui.HScroll1, s.savedTheta, thetaTarget, resets))
        return;
    if (s.savedPhi != phiTarget && !Glide(f, f.ui.VScroll1, s.savedPhi, phiTarget, resets)) return;
    s.netViewState = 1;
    f.ui.Command9.setCaption("元の視点に戻す");
}

void Command9_Click(window::Form1& f) {
    if (f.scene.netViewState != 0) {
        ReturnToSavedView(f);
    } else {
        SwitchToNetView(f, 90, f.ui.Option1(2).value() ? 90 : 0);
    }
}

void Pause(window::Form1& f, std::int32_t ms) {
    if (ms <= 0) return;
    const std::uint32_t wait = static_cast<std::uint32_t>(ms);
    const std::uint32_t start = f.events.GetTickCount();
    std::uint32_t now = start;
    // Unsigned difference: a wrap of the counter during the wait is harmless.
    while (now - start < wait) {
        if (f.events.windowClosed()) return;
        f.events.ProcessPendingEvents(wait - (now - start));
        now = f.events.GetTickCount();
    }
}

}  // namespace net
