#include "scene/ScreenLine.h"

#include <algorithm>
#include <cmath>

#include "scene/PlaneHelpers.h"
#include "scene/Projection.h"

namespace scene {

std::optional<double> DraggedAlong(Scene& s, SpacePoint from, SpacePoint to, double x, double y) {
    const ScreenPoint a = Projected(s, from), b = Projected(s, to);
    if (!FootOfPerpendicular(s, x, y, a.x, a.y, b.x, b.y)) return std::nullopt;
    if (!(std::hypot(x - s.footX, y - s.footY) < 1)) return std::nullopt;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = ((s.footX - a.x) * dx + (s.footY - a.y) * dy) / (dx * dx + dy * dy);
    return std::clamp(along, 0.0, 1.0);
}

double KeyedAlong(Scene& s, SpacePoint from, SpacePoint to, double at, ScreenKey key, double step) {
    const ScreenPoint a = Projected(s, from), b = Projected(s, to);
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

std::optional<SpacePoint> PointOnPlaneUnder(const Scene& s, double x, double y, int axis,
                                            double value) {
    // The canvas's right and up in space, as the projection has them, and
    // the view direction along which points land on the same place.
    const double st = std::sin(s.theta), ct = std::cos(s.theta);
    const double sp = std::sin(s.phi), cp = std::cos(s.phi);
    const double right[3] = {-st, ct, 0}, up[3] = {-ct * sp, -st * sp, cp};
    const double view[3] = {s.viewDirX, s.viewDirY, s.viewDirZ};
    if (std::fabs(view[axis]) < 1e-9) return std::nullopt;
    const double depth = (value - x * right[axis] - y * up[axis]) / view[axis];
    return SpacePoint{x * right[0] + y * up[0] + depth * view[0],
                      x * right[1] + y * up[1] + depth * view[1],
                      x * right[2] + y * up[2] + depth * view[2]};
}

}  // namespace scene
