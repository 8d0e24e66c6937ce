// A solid with flat faces, given by its lettered vertices and its faces, and
// every way a taut string can run over it between two points of its
// surface: each sequence of faces, no face twice, whose net carries the
// straight line between the two points across each edge between them. A
// string through a vertex is never the shortest: the faces round a vertex
// of a convex solid open to less than 360°, so the other way round it is
// straight and shorter.
//
// Lengths are the solid's own, its middle at the origin; the scene's units
// are half of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercise/StringLength.h"
#include "scene/SpacePoint.h"

namespace solids {

using scene::SpacePoint;

struct Polyhedron {
    std::vector<SpacePoint> vertices;
    std::vector<std::string> letters;  // "A", one for each vertex
    // Each face by its vertices, going round it anticlockwise seen from
    // outside.
    std::vector<std::vector<int>> faces;
};

// The same solid with each face going round the other way where it went
// clockwise seen from outside; the solid is convex.
Polyhedron TurnedOutwards(Polyhedron solid);

SpacePoint OutwardNormal(const Polyhedron& solid, int face);

// The faces a point lies on: one inside a face, two on an edge, more at a
// vertex; none a millionth of a length or more off the surface.
std::vector<int> FacesHolding(const Polyhedron& solid, SpacePoint p);

// The vertices and the middles of the edges, where a dragged point snaps.
std::vector<SpacePoint> SnapPoints(const Polyhedron& solid);

// The vertex's letter where p is one, "A"; empty elsewhere.
std::string VertexName(const Polyhedron& solid, SpacePoint p);

struct Edge {
    int from, to;  // vertices
};
// The edge two faces share, if they share one.
std::optional<Edge> SharedEdge(const Polyhedron& solid, int a, int b);
// "BE", its ends in the order of the vertices
std::string EdgeName(const Polyhedron& solid, Edge edge);

struct FaceRoute {
    std::vector<int> faces;   // from the start's face to the end's
    std::vector<Edge> edges;  // the edges crossed, in order
    // Where the string crosses each edge, from 0 at its `from` end to 1.
    std::vector<double> crossings;
    double length = 0;
};

// Shortest first; none when either point is off the surface.
std::vector<FaceRoute> FindRoutes(const Polyhedron& solid, SpacePoint start, SpacePoint end);

// The route's points on the solid: the start, each crossing, the end.
std::vector<SpacePoint> PathOf(const Polyhedron& solid, const FaceRoute& route, SpacePoint start,
                               SpacePoint end);

// The route's faces opening into its net: laid flat one after another, each
// about its edge, onto the plane of a face that a view within the bars'
// ranges (θ 0° to 180°, φ 0° to 90°) sees from outside. That face is the
// route's first such face; where the route has none, a face beside its
// first, which the route's faces hang from.
class OpenedNet {
  public:
    // `unfoldDegrees` from 0, the solid closed, to 90, the net flat. The
    // edges open in turn, the one next to the face that stays first.
    OpenedNet(const Polyhedron& solid, const FaceRoute& route, double unfoldDegrees);
    // The same with the route's face `stayingFace` staying put.
    OpenedNet(const Polyhedron& solid, const FaceRoute& route, int stayingFace,
              double unfoldDegrees);

    // Where a point of the route's face `index` lies as the net opens.
    SpacePoint at(int index, SpacePoint p) const;
    // That face's outward normal as it opens.
    SpacePoint normal(int index) const;
    // The route's face that stays put, or -1 where the net hangs from a face
    // beside the route.
    int staying() const { return staying_; }
    // That face beside the route, which stays put; -1 where the route's own
    // face stays.
    int base() const { return base_; }
    // The view straight at the net once flat, θ and φ in degrees.
    double theta() const { return theta_; }
    double phi() const { return phi_; }

  private:
    struct Turn {
        SpacePoint through, axis;  // a point of the edge, its unit direction
        double radians;
    };
    // The view straight at that face, as near as the bars reach.
    void face(const Polyhedron& solid, int face);
    // The faces in a row, the one at `staying` put, each turning about the
    // edge before it; the row may begin with a face beside the route.
    void open(const Polyhedron& solid, const FaceRoute& route, const std::vector<int>& row,
              const std::vector<Edge>& edges, int staying, double unfoldDegrees);

    std::vector<SpacePoint> normals_;
    std::vector<std::vector<Turn>> turns_;  // each face's, the one about its own edge first
    int staying_ = -1;
    int base_ = -1;
    double theta_ = 0, phi_ = 0;
};

// The legs of the string's right triangle on the flat net, along an edge of
// the route's first face and square to it, where each is a multiple of 0.25
// or of 0.25 √2 or √3, as on nets of squares and equilateral triangles;
// none where the string runs in the direction of an edge of that face, a
// length of its own. The corner's place on the net, and that edge.
struct NetLegs {
    exercise::WrittenLength along, across;
    SpacePoint corner;  // on the first face's plane, as the net lies at 90°
    Edge edge;
};
std::optional<NetLegs> ExactLegs(const Polyhedron& solid, const FaceRoute& route, SpacePoint start,
                                 SpacePoint end);

// The length as the panel writes it: exact where the legs are, or where it
// is itself a multiple of 0.25 or of 0.25 √2 or √3; else the decimal, "≈
// 3.39".
exercise::WrittenLength WrittenLengthOf(const Polyhedron& solid, const FaceRoute& route,
                                        SpacePoint start, SpacePoint end);

}  // namespace solids
