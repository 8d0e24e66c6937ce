/*
 * Describes the box's surface from two tables, one holding the signs of each vertex's coordinates,
 * the other the vertices round each face. The face table's rows follow the order of the Face
 * values, so a face's number gives its row, its axis and its side. Vertex scales the signs by half
 * the box's lengths, and the corners, shared edges and solid are built from it and the face table.
 * Nothing is kept between calls.
 */
#include "twopoints/Surface.h"

#include <cmath>

namespace twopoints {

namespace {

// A to H: the top ABCD, then the bottom EFGH below it.
constexpr double kSigns[8][3] = {{+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1}, {-1, -1, +1},
                                 {+1, -1, -1}, {+1, +1, -1}, {-1, +1, -1}, {-1, -1, -1}};

// The vertices of each face, going round it.
constexpr int kFaceVertices[6][4] = {
    {0, 1, 5, 4},  // +x ABFE
    {3, 2, 6, 7},  // -x DCGH
    {1, 2, 6, 5},  // +y BCGF
    {0, 3, 7, 4},  // -y ADHE
    {0, 1, 2, 3},  // +z ABCD
    {4, 5, 6, 7},  // -z EFGH
};

int IndexOf(Face face) {
    return static_cast<int>(face);
}

// Which coordinate the face is square to, and on which side.
int AxisOf(Face face) {
    // Faces are numbered in pairs by axis, the plus side first: MinusY is 3, so 3 / 2 gives axis
    // 1, y, and the odd number makes SideOf return -1.
    return IndexOf(face) / 2;
}
double SideOf(Face face) {
    return IndexOf(face) % 2 == 0 ? 1 : -1;
}

double Coordinate(SpacePoint p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

double HalfExtent(const BoxSize& box, int axis) {
    return (axis == 0 ? box.fg : axis == 1 ? box.ef : box.ae) / 2;
}

}  // namespace

solids::Polyhedron Solid(const BoxSize& box) {
    solids::Polyhedron solid;
    for (int v = 0; v < 8; ++v) {
        solid.vertices.push_back(Vertex(box, v));
        solid.letters.emplace_back(1, static_cast<char>('A' + v));
    }
    for (const auto& loop : kFaceVertices)
        solid.faces.emplace_back(std::begin(loop), std::end(loop));
    // The table's loops do not all wind the same way seen from outside: ABFE runs clockwise, DCGH
    // anticlockwise. This call makes them agree.
    return solids::TurnedOutwards(solid);
}

SpacePoint Vertex(const BoxSize& box, int vertex) {
    const double* s = kSigns[vertex];
    return {s[0] * box.fg / 2, s[1] * box.ef / 2, s[2] * box.ae / 2};
}

std::string VertexName(const BoxSize& box, SpacePoint p) {
    for (int v = 0; v < 8; ++v) {
        const SpacePoint corner = Vertex(box, v);
        if (std::hypot(p.x - corner.x, p.y - corner.y, p.z - corner.z) < 1e-9)
            return std::string(1, static_cast<char>('A' + v));
    }
    return {};
}

std::string FaceName(Face face) {
    std::string name;
    for (const int v : kFaceVertices[IndexOf(face)]) name += static_cast<char>('A' + v);
    return name;
}

SpacePoint OutwardNormal(Face face) {
    const double side = SideOf(face);
    switch (AxisOf(face)) {
        case 0:
            return {side, 0, 0};
        case 1:
            return {0, side, 0};
        default:
            return {0, 0, side};
    }
}

std::array<SpacePoint, 4> Corners(const BoxSize& box, Face face) {
    std::array<SpacePoint, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = Vertex(box, kFaceVertices[IndexOf(face)][i]);
    return corners;
}

std::vector<Face> FacesHolding(const BoxSize& box, SpacePoint p) {
    constexpr double kNear = 1e-9;
    // Points beyond the box go first. Otherwise one in a face's plane but past its rim would pass
    // the distance test below, such as (2.5, 9, 0) with fg 5 and ef 4.
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(Coordinate(p, axis)) > HalfExtent(box, axis) + kNear) return {};
    std::vector<Face> holding;
    for (const Face face : kFaces) {
        const int axis = AxisOf(face);
        if (std::fabs(Coordinate(p, axis) - SideOf(face) * HalfExtent(box, axis)) < kNear)
            holding.push_back(face);
    }
    return holding;
}

bool Adjacent(Face a, Face b) {
    return AxisOf(a) != AxisOf(b);
}

Segment SharedEdge(const BoxSize& box, Face a, Face b) {
    Segment edge;
    int found = 0;
    // Walking a's loop makes the edge's direction depend on the order of the arguments: +x then -z
    // gives F to E, -z then +x gives E to F. Opposite faces share no vertex, so neither end is
    // assigned.
    for (const int v : kFaceVertices[IndexOf(a)])
        for (const int w : kFaceVertices[IndexOf(b)])
            if (v == w) (found++ == 0 ? edge.from : edge.to) = Vertex(box, v);
    return edge;
}

std::string EdgeName(const BoxSize& box, Segment edge) {
    std::string name;
    for (const SpacePoint end : {edge.from, edge.to}) name += VertexName(box, end);
    return name;
}

}  // namespace twopoints
