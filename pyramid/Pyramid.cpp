#include "pyramid/Pyramid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "scene/Conversions.h"

namespace pyramid {

namespace {

using scene::Cross;
using scene::Dot;
using scene::Minus;
using scene::Plus;
using scene::Times;

SpacePoint Unit(SpacePoint v) {
    return Times(1 / std::sqrt(Dot(v, v)), v);
}

// v turned about the unit axis k by the angle, the right-handed way.
SpacePoint Turned(SpacePoint v, SpacePoint k, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return Plus(Plus(Times(c, v), Times(s, Cross(k, v))), Times(Dot(k, v) * (1 - c), k));
}

// How far a point must turn about the unit axis k, through O, until it
// lies on the side of the axis that `towards` points to, square to k.
double TurnTowards(SpacePoint fromO, SpacePoint k, SpacePoint towards) {
    const SpacePoint across = Minus(fromO, Times(Dot(k, fromO), k));
    const SpacePoint side = Cross(k, towards);
    return -std::atan2(Dot(across, side), Dot(across, towards));
}

struct Closed {
    SpacePoint o, a, b, c;  // in lengths; D and A′ mirror B and A in y
};

Closed ClosedCorners(const Pyramid& p) {
    const double d = p.base / std::numbers::sqrt2;
    const double h = std::sqrt(std::max(0.0, p.lateral * p.lateral - p.base * p.base / 2));
    return {{0, 0, h / 2}, {d, 0, -h / 2}, {0, d, -h / 2}, {-d, 0, -h / 2}};
}

// O, A, B and C as the sides open, in lengths. The half of the fan on B's
// side: OAB turns about OB into the plane of OBC, and both about OC until
// they stand square to the plane OAC; D's half is its mirror image. Then
// the whole turns about O until OC hangs straight down.
std::array<SpacePoint, 4> Opened(const Pyramid& p, double unfoldDegrees) {
    const Closed k = ClosedCorners(p);
    const double share = unfoldDegrees / 90;
    const SpacePoint b = Minus(k.b, k.o), c = Minus(k.c, k.o);
    SpacePoint a = Minus(k.a, k.o);
    const SpacePoint alongOB = Unit(b), alongOC = Unit(c);
    const SpacePoint awayFromC = Times(-1, Unit(Minus(c, Times(Dot(alongOB, c), alongOB))));
    a = Turned(a, alongOB, share * TurnTowards(a, alongOB, awayFromC));
    const double aboutOC = share * TurnTowards(b, alongOC, {0, 1, 0});
    const std::array<SpacePoint, 3> half{Turned(a, alongOC, aboutOC), Turned(b, alongOC, aboutOC),
                                         c};
    const double tilt = share * (-std::numbers::pi / 2 - std::atan2(alongOC.z, alongOC.x));
    const double cs = std::cos(tilt), sn = std::sin(tilt);
    std::array<SpacePoint, 4> out{k.o, {}, {}, {}};
    for (std::size_t i = 0; i < 3; ++i) {
        const SpacePoint v = half[i];
        out[i + 1] = Plus(k.o, {v.x * cs - v.z * sn, v.y, v.x * sn + v.z * cs});
    }
    return out;
}

SpacePoint Halved(SpacePoint v) {
    return Times(0.5, v);
}

double CosineAtO(const Pyramid& p) {
    return 1 - p.base * p.base / (2 * p.lateral * p.lateral);
}

double CosineOfTwice(double cosine) {
    return 2 * cosine * cosine - 1;
}

// The side of a triangle about O: points at distances a and b from O, at an
// angle whose cosine is given.
double Across(double a, double b, double cosine) {
    return std::sqrt(std::max(0.0, a * a + b * b - 2 * a * b * cosine));
}

// The bisector of an angle about O between points at distances a and b,
// from O to where it meets the segment between them.
double Bisector(double a, double b, double cosineOfHalf) {
    return a + b > 0 ? 2 * a * b * cosineOfHalf / (a + b) : 0;
}

// Whether a length of AN² + NM′² over L² is short enough to split its
// squares at once; beyond it the decimal tells the pupil more.
constexpr double kLongestSquare = 1e10;

}  // namespace

bool Exists(const Pyramid& p) {
    return p.base > 0 && 2 * p.lateral * p.lateral > p.base * p.base;
}

SpacePoint Corner(const Pyramid& p, int corner, double unfoldDegrees) {
    const std::array<SpacePoint, 4> o = Opened(p, unfoldDegrees);
    const auto mirrored = [](SpacePoint v) { return SpacePoint{v.x, -v.y, v.z}; };
    switch (corner) {
        case 0:
        case 1:
        case 2:
        case 3:
            return Halved(o[static_cast<std::size_t>(corner)]);
        case 4:
            return Halved(mirrored(o[2]));
        default:
            return Halved(mirrored(o[1]));
    }
}

SpacePoint SideNormal(const Pyramid& p, int side, double unfoldDegrees) {
    const SpacePoint o = Corner(p, 0, unfoldDegrees);
    const SpacePoint from = Minus(Corner(p, side + 1, unfoldDegrees), o);
    const SpacePoint to = Minus(Corner(p, side + 2, unfoldDegrees), o);
    return Unit(Cross(from, to));
}

SpacePoint OnEdge(const Pyramid& p, int corner, double along, double unfoldDegrees) {
    const SpacePoint o = Corner(p, 0, unfoldDegrees);
    return Plus(o, Times(along / p.lateral, Minus(Corner(p, corner, unfoldDegrees), o)));
}

double EndDistance(const Pyramid& p) {
    return p.end == End::A ? p.lateral : p.lateral / 2;
}

double StringLength(const Pyramid& p, double t) {
    const double cosine = CosineOfTwice(CosineAtO(p));
    return Across(p.lateral, t, cosine) + Across(EndDistance(p), t, cosine);
}

double CrossingOfOB(const Pyramid& p, double t) {
    return Bisector(p.lateral, t, CosineAtO(p));
}

double CrossingOfOD(const Pyramid& p, double t) {
    return Bisector(t, EndDistance(p), CosineAtO(p));
}

bool ShortestRunsThroughApex(const Pyramid& p) {
    return CosineOfTwice(CosineAtO(p)) <= 0;
}

double ShortestLength(const Pyramid& p) {
    if (ShortestRunsThroughApex(p)) return p.lateral + EndDistance(p);
    return Across(p.lateral, EndDistance(p), CosineOfTwice(CosineOfTwice(CosineAtO(p))));
}

double ShortestDistanceOfP(const Pyramid& p) {
    if (ShortestRunsThroughApex(p)) return 0;
    return Bisector(p.lateral, EndDistance(p), CosineOfTwice(CosineAtO(p)));
}

FanLengths LengthsOnTheFan(const Pyramid& p) {
    FanLengths f;
    const long long m = scene::WholeHalves(p.base), n = scene::WholeHalves(p.lateral);
    if (m <= 0 || n <= 0 || !Exists(p)) return f;
    const long long r = 4 * n * n - m * m, u = 2 * n * n - m * m, n3 = n * n * n;
    f.sideHeight = exercise::WrittenTimesRoot(1, r, 4);
    f.sideArea = exercise::WrittenTimesRoot(m, r, 16);
    f.ck = exercise::WrittenTimesRoot(m, r, 4 * n);
    f.ok = exercise::WrittenTimesRoot(u, 1, 4 * n);
    f.ac = exercise::WrittenTimesRoot(m, r, 2 * n);
    f.areaOAC = exercise::WrittenTimesRoot(m * u, r, 16 * n * n);
    f.ah = exercise::WrittenTimesRoot(m * u, r, 4 * n3);
    const long long oh = u * u - 2 * n3 * n;
    if (oh <= 0) return f;
    f.oh = exercise::WrittenTimesRoot(oh, 1, 4 * n3);
    f.an = exercise::WrittenTimesRoot(3 * m * u, r, 8 * n3);
    f.nm = exercise::WrittenTimesRoot(oh, 1, 8 * n3);
    return f;
}

exercise::WrittenLength WrittenShortest(const Pyramid& p) {
    const double shortest = ShortestLength(p);
    exercise::WrittenLength decimal;
    decimal.decimal = "≈ " + scene::TwoPlaces(shortest);
    const long long n = scene::WholeHalves(p.lateral);
    if (n <= 0) return decimal;
    // Through O the base does not count: ℓ + ℓ, or ℓ + ℓ/2.
    if (ShortestRunsThroughApex(p))
        return p.end == End::A ? exercise::WrittenTimesRoot(2 * n, 1, 2)
                               : exercise::WrittenTimesRoot(3 * n, 1, 4);
    if (scene::WholeHalves(p.base) <= 0) return decimal;
    const FanLengths f = LengthsOnTheFan(p);
    if (p.end == End::A) {
        if (!f.ah.exact) return decimal;
        return exercise::WrittenTimesRoot(f.ah.whole * 2, f.ah.radicand, f.ah.denominator);
    }
    if (!f.an.exact || !f.nm.exact) return decimal;
    // AN = x√r/q and NM′ = y/w over one denominator L: √(X²r + Y²)/L.
    const long long l = std::lcm(f.an.denominator, f.nm.denominator);
    if (shortest * static_cast<double>(l) * shortest * static_cast<double>(l) > kLongestSquare)
        return decimal;
    const long long x = f.an.whole * (l / f.an.denominator);
    const long long y = f.nm.whole * (l / f.nm.denominator);
    return exercise::WrittenRoot(x * x * f.an.radicand + y * y, l);
}

}  // namespace pyramid
