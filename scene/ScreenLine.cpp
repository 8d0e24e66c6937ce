#include "scene/ScreenLine.h"

#include <algorithm>
#include <cmath>

#include "scene/Projection.h"

namespace scene {

namespace {

struct Flat {
    double x = 0, y = 0;
};

Flat OnScreen(Scene& s, SpacePoint p) {
    s.projX = p.x;
    s.projY = p.y;
    s.projZ = p.z;
    ProjectPoint(s);
    return {s.screenX, s.screenY};
}

// Shorter than this on the canvas, a line is seen end-on.
constexpr double kEndOn = 1e-9;

}  // namespace

std::optional<double> DraggedAlong(Scene& s, SpacePoint from, SpacePoint to, double x, double y) {
    const Flat a = OnScreen(s, from), b = OnScreen(s, to);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    if (!(squared > kEndOn * kEndOn)) return std::nullopt;
    const double along = ((x - a.x) * dx + (y - a.y) * dy) / squared;
    const double footX = a.x + along * dx, footY = a.y + along * dy;
    if (!(std::hypot(x - footX, y - footY) < 1)) return std::nullopt;
    return std::clamp(along, 0.0, 1.0);
}

double KeyedAlong(Scene& s, SpacePoint from, SpacePoint to, double at, ScreenKey key, double step) {
    const Flat a = OnScreen(s, from), b = OnScreen(s, to);
    // How far `to` lies in the key's direction from `from`; the canvas's y
    // grows upwards.
    double towardsTo = 0;
    switch (key) {
        case ScreenKey::Up:
            towardsTo = b.y - a.y;
            break;
        case ScreenKey::Down:
            towardsTo = a.y - b.y;
            break;
        case ScreenKey::Left:
            towardsTo = a.x - b.x;
            break;
        case ScreenKey::Right:
            towardsTo = b.x - a.x;
            break;
    }
    if (towardsTo == 0 || !std::isfinite(towardsTo)) return at;
    return std::clamp(at + (towardsTo > 0 ? step : -step), 0.0, 1.0);
}

}  // namespace scene
