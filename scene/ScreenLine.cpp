/*
 * Converts between canvas positions and places in space for points moved by pointer or keys.
 * DraggedAlong and KeyedAlong project a segment's two ends and work on its picture, while
 * PointOnPlaneUnder runs the projection backwards onto a plane. They rely on the view already set
 * in the scene.
 */
#include "scene/ScreenLine.h"

#include <algorithm>
#include <cmath>

#include "scene/PlaneHelpers.h"
#include "scene/Projection.h"

namespace scene {

std::optional<double> DraggedAlong(Scene& s, SpacePoint from, SpacePoint to, double x, double y) {
    const ScreenPoint a = Projected(s, from), b = Projected(s, to);
    if (!FootOfPerpendicular(s, x, y, a.x, a.y, b.x, b.y)) return std::nullopt;
    // The foot is not yet clamped here, so a pointer past an end still counts near the line's
    // extension; the negated test also turns not-a-number into none.
    if (!(std::hypot(x - s.footX, y - s.footY) < 1)) return std::nullopt;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // The divisor exceeds 0.001, as FootOfPerpendicular refused anything less. From (0, 0) to (4,
    // 0), a foot at (5, 0) gives 1.25, clamped to 1.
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
    // Only the sign of towardsTo matters, not its size: 0.98 plus a step of 0.05 stops at 1.
    return std::clamp(at + (towardsTo > 0 ? step : -step), 0.0, 1.0);
}

std::optional<SpacePoint> PointOnPlaneUnder(const Scene& s, double x, double y, int axis,
                                            double value) {
    // An axis outside 0 to 2 gives a zero normal, for which the general form returns none.
    const SpacePoint normal{axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0};
    return PointOnPlaneUnder(s, x, y, normal, value);
}

std::optional<SpacePoint> PointOnPlaneUnder(const Scene& s, double x, double y, SpacePoint normal,
                                            double offset) {
    // The canvas's right and up in space, as the projection has them, and
    // the view direction along which points land on the same place.
    const double st = std::sin(s.theta), ct = std::cos(s.theta);
    const double sp = std::sin(s.phi), cp = std::cos(s.phi);
    const SpacePoint right{-st, ct, 0}, up{-ct * sp, -st * sp, cp};
    const SpacePoint view{s.viewDirX, s.viewDirY, s.viewDirZ};
    const double towards = Dot(normal, view);
    if (std::fabs(towards) < 1e-9) return std::nullopt;
    // Solves normal · (x right + y up + depth view) = offset for depth.
    const double depth = (offset - x * Dot(normal, right) - y * Dot(normal, up)) / towards;
    return Plus(Plus(Times(x, right), Times(y, up)), Times(depth, view));
}

}  // namespace scene
