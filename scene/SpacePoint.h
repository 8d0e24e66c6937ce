// A point or a direction in the scene's space, in the units of its point
// table, and where a point lands on the canvas.
#pragma once

namespace scene {

struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

// Where a point lands on the canvas, in its user coordinates.
struct ScreenPoint {
    double x = 0, y = 0;
};

// The arithmetic of points and directions.
inline SpacePoint Minus(SpacePoint a, SpacePoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline SpacePoint Plus(SpacePoint a, SpacePoint b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline SpacePoint Times(double k, SpacePoint a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double Dot(SpacePoint a, SpacePoint b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline SpacePoint Cross(SpacePoint a, SpacePoint b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace scene
