#include "scene/Solid.h"

#include <algorithm>
#include <cmath>

#include "scene/Conversions.h"

namespace scene {

namespace {

void SetPoint(Scene& scene, int i, double x, double y, double z) {
    scene.ptX[i] = x;
    scene.ptY[i] = y;
    scene.ptZ[i] = z;
}

// Where the unfolded straight line from A to G crosses an edge, measured
// along it from the end it is counted from, towards the other end. The
// distance comes from the lengths' sizes and its direction from the edge's
// own sign, so that a box mirrored by a negative length has its bend points
// on its edges. Two lengths of no size leave no unfolded line: the bend point
// then stays on the end.
double ShortestRouteOffset(double edge, double first, double second, double acrossThem) {
    const double sum = std::fabs(first) + std::fabs(second);
    if (sum == 0) return 0;
    return ((edge * std::fabs(acrossThem)) / sum) / 2;
}

}  // namespace

double EdgeLength(const std::string& text) {
    constexpr double kLongest = 1e6;
    return std::clamp(LeadingNumber(text), -kLongest, kLongest);
}

void FillPointTable(Scene& scene, double AE, double EF, double FG) {
    const double a = FG / 4;
    const double b = EF / 4;
    const double c = AE / 4;
    SetPoint(scene, kOrigin, 0, 0, 0);
    SetPoint(scene, kA, a, -b, c);
    SetPoint(scene, kB, a, b, c);
    SetPoint(scene, kC, -a, b, c);
    SetPoint(scene, kD, -a, -b, c);
    SetPoint(scene, kE, a, -b, -c);
    SetPoint(scene, kF, a, b, -c);
    SetPoint(scene, kG, -a, b, -c);
    SetPoint(scene, kH, -a, -b, -c);
    SetPoint(scene, kNetA_BF, a, -b, c);
    SetPoint(scene, kNetE_BF, a, -b, -c);
    SetPoint(scene, kNetA_BC, a, -b, c);
    SetPoint(scene, kNetD_BC, -a, -b, c);
    SetPoint(scene, kNetH_CD, -a, -b, -c);
    SetPoint(scene, kNetG_CD, -a, b, -c);
    SetPoint(scene, kBendBF, a, b, -c + ShortestRouteOffset(AE, FG, EF, FG));
    SetPoint(scene, kBendBC, -a + ShortestRouteOffset(FG, EF, AE, AE), b, c);
    SetPoint(scene, kBendCD, -a, b - ShortestRouteOffset(EF, FG, AE, AE), c);
}

}  // namespace scene
