#include "support/HandGeometry.h"

#include <cmath>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr double kPi = 3.1415926534;

double Radians(double degrees) {
    return kPi * degrees / 180;
}

}  // namespace

double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 ViewDirection(double thetaDegrees, double phiDegrees) {
    const double t = Radians(thetaDegrees);
    const double p = Radians(phiDegrees);
    return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
}

bool FacesViewer(Vec3 normal, double thetaDegrees, double phiDegrees) {
    return Dot(normal, ViewDirection(thetaDegrees, phiDegrees)) >= 0;
}

toolkit::UserPoint ProjectedByHand(double thetaDegrees, double phiDegrees, Vec3 point) {
    const double t = Radians(thetaDegrees);
    const double p = Radians(phiDegrees);
    const Vec3 right{-std::sin(t), std::cos(t), 0};
    const Vec3 up{-std::cos(t) * std::sin(p), -std::sin(t) * std::sin(p), std::cos(p)};
    return {Dot(right, point), Dot(up, point)};
}

toolkit::UserPoint ProjectedByHand(double thetaDegrees, double phiDegrees, double x, double y,
                                   double z) {
    return ProjectedByHand(thetaDegrees, phiDegrees, Vec3{x, y, z});
}

Vec3 HandBox::point(int number) const {
    const double a = FG / 4, b = EF / 4, c = AE / 4;
    switch (number) {
        case 1:  // A
        case 9:
        case 11:
            return {a, -b, c};
        case 2:  // B
            return {a, b, c};
        case 3:  // C
            return {-a, b, c};
        case 4:  // D
        case 12:
            return {-a, -b, c};
        case 5:  // E
        case 10:
            return {a, -b, -c};
        case 6:  // F
            return {a, b, -c};
        case 7:  // G
        case 14:
            return {-a, b, -c};
        case 8:  // H
        case 13:
            return {-a, -b, -c};
        case 15:  // on BF, AE x FG / (EF + FG) above F
            return {a, b, -c + AE * FG / (EF + FG) / 2};
        case 16:  // on BC, AE x FG / (EF + AE) from C
            return {-a + AE * FG / (EF + AE) / 2, b, c};
        case 17:  // on CD, AE x EF / (FG + AE) from C
            return {-a, b - AE * EF / (FG + AE) / 2, c};
    }
    throw std::out_of_range("no such point");
}

// Each free corner swings on a circle about its hinge: A and E about BF
// keep their height; A and D about BC keep x; H and G about CD keep y.
Vec3 HandBox::opened(int number, double degrees) const {
    const double a = FG / 4, b = EF / 4, c = AE / 4;
    const double s = std::sin(Radians(degrees)), k = std::cos(Radians(degrees));
    switch (number) {
        case 9:
            return {a + 2 * b * s, b - 2 * b * k, c};
        case 10:
            return {a + 2 * b * s, b - 2 * b * k, -c};
        case 11:
            return {a, b - 2 * b * k, c + 2 * b * s};
        case 12:
            return {-a, b - 2 * b * k, c + 2 * b * s};
        case 13:
            return {-a - 2 * c * s, -b, c - 2 * c * k};
        case 14:
            return {-a - 2 * c * s, b, c - 2 * c * k};
    }
    return point(number);
}

Vec3 HandBox::openedNormal(int edge, double degrees) {
    const double s = std::sin(Radians(degrees)), k = std::cos(Radians(degrees));
    switch (edge) {
        case 0:  // ABFE, from +x towards +y
            return {k, s, 0};
        case 1:  // ABCD, from +z towards +y
            return {0, s, k};
        case 2:  // DCGH, from -x towards +z
            return {-k, 0, s};
    }
    throw std::out_of_range("no such edge");
}

}  // namespace testing_support
