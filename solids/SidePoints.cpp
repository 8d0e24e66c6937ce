/*
 * Handles points kept as shares of a curved side, where x wraps round the axis and y stops at the
 * ends of its line. Values read in are tidied, keys move a share in place, and the pointer is
 * matched to the nearer point on the screen.
 */
#include "solids/SidePoints.h"

#include <algorithm>
#include <cmath>

#include "scene/Projection.h"

namespace solids {

// With a unit of 0.5, 2.4999995 becomes 2.5 while 2.49 stays. The unit must not be 0.
double Tidied(double value, double unit) {
    const double near = std::round(value / unit) * unit;
    return std::fabs(value - near) <= 1e-6 ? near : value;
}

bool KeyedShares(scene::SpacePoint& share, const CanvasKey& key, bool upGrows) {
    if (!key.way) return false;
    const scene::SpacePoint before = share;
    const double along = upGrows ? key.step : -key.step;
    switch (*key.way) {
        case scene::ScreenKey::Right:
            share.x = std::fmod(share.x + key.step, 1.0);
            break;
        case scene::ScreenKey::Left:
            // fmod keeps the sign of its dividend, so 1 is added first: 0.02 less 0.05 gives 0.97,
            // not -0.03.
            share.x = std::fmod(share.x - key.step + 1, 1.0);
            break;
        case scene::ScreenKey::Up:
            share.y = std::clamp(share.y + along, 0.0, 1.0);
            break;
        case scene::ScreenKey::Down:
            share.y = std::clamp(share.y - along, 0.0, 1.0);
            break;
    }
    return share.x != before.x || share.y != before.y;
}

int NearerOfTwo(scene::Scene& s, scene::SpacePoint p, scene::SpacePoint q, double x, double y) {
    int nearer = 0;
    // Starting at 1 sets the reach: a point exactly 1 away is not taken, and P wins a tie.
    double nearest = 1;
    for (const int which : {1, 2}) {
        const scene::ScreenPoint on = scene::Projected(s, which == 1 ? p : q);
        const double d = std::hypot(on.x - x, on.y - y);
        if (d >= nearest) continue;
        nearest = d;
        nearer = which;
    }
    return nearer;
}

}  // namespace solids
