#include "net/ViewSwitch.h"

#include "form/Form1.h"
#include "scene/Conversions.h"

namespace net {

namespace {

constexpr std::int32_t kStepPause = 40;

// The glide's own clock: each step is due 40 ms after the one before was
// due, whatever its drawing took, so that a slow device keeps the glide's
// pace. A step that is already late follows at once, after the waiting
// events, and the clock starts again from there rather than hurrying the
// steps after it.
class StepClock {
  public:
    explicit StepClock(window::Form1& f) : f_(f), due_(f.events.GetTickCount()) {}

    // The pause before a step; false when the step must not run because the
    // window was closed or the screen was reset meanwhile.
    bool pauseBeforeStep(int resetsAtStart) {
        due_ += kStepPause;
        const std::int32_t left = static_cast<std::int32_t>(due_ - f_.events.GetTickCount());
        if (left > 0) {
            Pause(f_, left);
        } else {
            f_.events.ProcessPendingEvents(0);
            due_ = f_.events.GetTickCount();
        }
        return !f_.events.windowClosed() && f_.scene.screenResets == resetsAtStart;
    }

  private:
    window::Form1& f_;
    std::uint32_t due_;
};

// Steps of one degree from one value to another, both included, a pause
// before each. False when the switch must end early.
bool Glide(StepClock& clock, toolkit::ScrollBar& bar, double from, double to, int resets) {
    const double step = to - from < 0 ? -1 : 1;
    for (double v = from; step > 0 ? v <= to : v >= to; v += step) {
        if (!clock.pauseBeforeStep(resets)) return false;
        bar.setValue(scene::RoundToInt16(v));
    }
    return true;
}

// Thirty equal steps of the unfold angle up to 90. Each step reads the saved
// angle afresh: a nested switch started during a pause overwrites it.
bool OpenFully(window::Form1& f, StepClock& clock, int resets) {
    const scene::Scene& s = f.scene;
    for (int k = 0; k <= 30; ++k) {
        if (!clock.pauseBeforeStep(resets)) return false;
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
    StepClock clock(f);
    if (s.savedUnfold != 90 && !OpenFully(f, clock, resets)) return;
    if (s.savedTheta != thetaTarget &&
        !Glide(clock, f.ui.HScroll1, s.savedTheta, thetaTarget, resets))
        return;
    if (s.savedPhi != phiTarget && !Glide(clock, f.ui.VScroll1, s.savedPhi, phiTarget, resets))
        return;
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
