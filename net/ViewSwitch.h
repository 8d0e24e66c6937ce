// The animated switch of viewpoint onto the flat net, and back.
#pragma once

#include <cstdint>

namespace window {
struct Form1;
}

namespace net {

// First click: opens the face fully, then turns theta to 90 and phi to 90
// (edge CD) or 0, a pause before every step. Next click: back at once.
void Command9_Click(window::Form1& f);

// The first click's glide: the unfold bar to 90 in thirty steps, then theta
// and phi a degree at a time to the targets, a pause before every step. It
// ends early when the window is closed or the screen is reset.
void SwitchToNetView(window::Form1& f, double thetaTarget, double phiTarget);

// The next click: the saved unfold angle and view at once.
void ReturnToSavedView(window::Form1& f);

// Waits at least ms milliseconds on the 32-bit tick counter, letting the
// window's events run meanwhile; returns at once for ms <= 0 or once the
// window is closed.
void Pause(window::Form1& f, std::int32_t ms);

}  // namespace net
