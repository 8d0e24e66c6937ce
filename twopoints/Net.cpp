/*
 * Restates a route over the box in the terms of the general solid, as face numbers, shared edges,
 * crossings and length, and builds the opened net from that. The constructors differ only in
 * whether the caller names the face that stays put.
 */
#include "twopoints/Net.h"

namespace twopoints {

namespace {

// The route on the box as a solid of flat faces.
solids::FaceRoute OnSolid(const solids::Polyhedron& solid, const Route& route) {
    solids::FaceRoute on;
    for (const Face face : route.faces) on.faces.push_back(static_cast<int>(face));
    // Faces 0, 1, 2 give edges 0-1 and 1-2. Consecutive faces must share an edge.
    for (std::size_t i = 0; i + 1 < on.faces.size(); ++i)
        on.edges.push_back(*solids::SharedEdge(solid, on.faces[i], on.faces[i + 1]));
    on.crossings = route.crossings;
    on.length = route.length;
    return on;
}

}  // namespace

OpenedRoute::OpenedRoute(const BoxSize& box, const Route& route, double unfoldDegrees)
    : net_([&] {
          const solids::Polyhedron solid = Solid(box);
          return solids::OpenedNet(solid, OnSolid(solid, route), unfoldDegrees);
      }()) {}

OpenedRoute::OpenedRoute(const BoxSize& box, const Route& route, int stayingFace,
                         double unfoldDegrees)
    : net_([&] {
          const solids::Polyhedron solid = Solid(box);
          return solids::OpenedNet(solid, OnSolid(solid, route), stayingFace, unfoldDegrees);
      }()) {}

}  // namespace twopoints
