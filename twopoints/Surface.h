// The surface of the box ABCD-EFGH as six faces, for strings between any two
// of its points. Lengths are those of the dimension boxes, with the box's
// middle at the origin: FG along x, EF along y, AE along z, A at
// (FG/2, -EF/2, AE/2), so that halving them gives the scene's point table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scene/SpacePoint.h"
#include "solids/Polyhedron.h"

namespace twopoints {

using scene::SpacePoint;

struct BoxSize {
    double fg = 5, ef = 4, ae = 3;
};

// The faces, by their outward normals: +x ABFE, -x DCGH, +y BCGF, -y ADHE,
// +z ABCD, -z EFGH.
enum class Face { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ };
inline constexpr std::array<Face, 6> kFaces{Face::PlusX,  Face::MinusX, Face::PlusY,
                                            Face::MinusY, Face::PlusZ,  Face::MinusZ};

// The box as a solid of flat faces, its vertices A to H and its faces in
// the order of kFaces.
solids::Polyhedron Solid(const BoxSize& box);

// The vertex A to H, 0 to 7.
SpacePoint Vertex(const BoxSize& box, int vertex);

// The vertex's letter where p is a vertex, "A"; empty elsewhere.
std::string VertexName(const BoxSize& box, SpacePoint p);

// A face's name by its vertices, "ABFE".
std::string FaceName(Face face);

SpacePoint OutwardNormal(Face face);

// The four corners of the face, going round it.
std::array<SpacePoint, 4> Corners(const BoxSize& box, Face face);

// The faces a point of the surface lies on: one inside a face, two on an
// edge, three at a vertex; none off the surface.
std::vector<Face> FacesHolding(const BoxSize& box, SpacePoint p);

// Whether two faces meet in an edge, and that edge's ends.
bool Adjacent(Face a, Face b);
struct Segment {
    SpacePoint from, to;
};
Segment SharedEdge(const BoxSize& box, Face a, Face b);

// The edge's name by its ends, "BF".
std::string EdgeName(const BoxSize& box, Segment edge);

}  // namespace twopoints
