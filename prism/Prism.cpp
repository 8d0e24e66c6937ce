#include "prism/Prism.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace prism {

namespace {

struct Flat {
    double x, y;
};

// The closed base in lengths: AB along +y with the triangle on its -x side,
// going round A, B, C the way of the sides.
std::array<Flat, 3> ClosedBase(const Prism& p) {
    const double along = (p.ca * p.ca + p.ab * p.ab - p.bc * p.bc) / (2 * p.ab);
    const double across = std::sqrt(std::max(0.0, p.ca * p.ca - along * along));
    const std::array<Flat, 3> corners{Flat{0, 0}, Flat{0, p.ab}, Flat{-across, along}};
    const Flat middle{(corners[0].x + corners[1].x + corners[2].x) / 3,
                      (corners[0].y + corners[1].y + corners[2].y) / 3};
    std::array<Flat, 3> centred{};
    for (int i = 0; i < 3; ++i) centred[i] = {corners[i].x - middle.x, corners[i].y - middle.y};
    return centred;
}

// How far the way turns at a corner going round: π less its angle.
double TurnAt(const std::array<Flat, 3>& c, int corner) {
    const Flat in{c[corner].x - c[(corner + 2) % 3].x, c[corner].y - c[(corner + 2) % 3].y};
    const Flat out{c[(corner + 1) % 3].x - c[corner].x, c[(corner + 1) % 3].y - c[corner].y};
    return std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
}

Flat Turned(Flat v, double radians) {
    return {v.x * std::cos(radians) - v.y * std::sin(radians),
            v.x * std::sin(radians) + v.y * std::cos(radians)};
}

// The corners A, B, C and A again, with each side after AB turned back by
// its share of the turns before it.
std::array<Flat, 4> UnrolledBase(const Prism& p, double unfoldDegrees) {
    const std::array<Flat, 3> c = ClosedBase(p);
    const double share = unfoldDegrees / 90;
    std::array<Flat, 4> out{c[0], c[1], {}, {}};
    double turned = 0;
    for (int side = 1; side <= 2; ++side) {
        turned += TurnAt(c, side) * share;
        const Flat along{c[(side + 1) % 3].x - c[side].x, c[(side + 1) % 3].y - c[side].y};
        const Flat step = Turned(along, -turned);
        out[side + 1] = {out[side].x + step.x, out[side].y + step.y};
    }
    return out;
}

double Round(const Prism& p) {
    return p.ab + p.bc + p.ca;
}

}  // namespace

bool TriangleExists(const Prism& p) {
    return p.ab < p.bc + p.ca && p.bc < p.ab + p.ca && p.ca < p.ab + p.bc;
}

SpacePoint BaseCorner(const Prism& p, int corner, double unfoldDegrees) {
    const Flat f = UnrolledBase(p, unfoldDegrees)[static_cast<std::size_t>(corner)];
    return {f.x / 2, f.y / 2, -p.height / 4};
}

SpacePoint Raised(SpacePoint base, double up) {
    return {base.x, base.y, base.z + up / 2};
}

SpacePoint SideNormal(const Prism& p, int side, double unfoldDegrees) {
    const std::array<Flat, 4> c = UnrolledBase(p, unfoldDegrees);
    const Flat along{c[side + 1].x - c[side].x, c[side + 1].y - c[side].y};
    const double length = std::hypot(along.x, along.y);
    // Going round the way the sides go, the outside is on the right.
    return {along.y / length, -along.x / length, 0};
}

double StringLength(const Prism& p, double t) {
    return std::hypot(p.ab + p.bc, t) + std::hypot(p.ca, p.height - t);
}

double ShortestLength(const Prism& p) {
    return std::hypot(Round(p), p.height);
}

double ShortestHeightOfP(const Prism& p) {
    return p.height * (p.ab + p.bc) / Round(p);
}

double HeightOnBE(const Prism& p, double t) {
    return t * p.ab / (p.ab + p.bc);
}

exercise::WrittenLength WrittenShortest(const Prism& p) {
    return exercise::WrittenHypotenuse(Round(p), p.height);
}

}  // namespace prism
