#include "twopoints/Routes.h"

#include <cmath>

namespace twopoints {

using scene::Cross;
using scene::Dot;
using scene::Minus;
using scene::Plus;
using scene::Times;

std::vector<Route> FindRoutes(const BoxSize& box, SpacePoint start, SpacePoint end) {
    if (FacesHolding(box, start).empty() || FacesHolding(box, end).empty()) return {};
    const solids::Polyhedron solid = Solid(box);
    std::vector<Route> routes;
    for (const solids::FaceRoute& found : solids::FindRoutes(solid, start, end)) {
        Route route;
        for (const int face : found.faces)
            route.faces.push_back(kFaces[static_cast<std::size_t>(face)]);
        // The crossings along the box's own edges, from their `from` ends.
        const std::vector<SpacePoint> path = solids::PathOf(solid, found, start, end);
        for (std::size_t i = 0; i + 1 < route.faces.size(); ++i) {
            const Segment edge = SharedEdge(box, route.faces[i], route.faces[i + 1]);
            const SpacePoint along = Minus(edge.to, edge.from);
            route.edges.push_back(edge);
            route.crossings.push_back(Dot(Minus(path[i + 1], edge.from), along) /
                                      Dot(along, along));
        }
        route.length = found.length;
        // The legs along the first face's two axes, its net laid in its
        // plane.
        const solids::OpenedNet flat(solid, found, 0, 90);
        const SpacePoint line =
            Minus(flat.at(static_cast<int>(found.faces.size()) - 1, end), start);
        const SpacePoint normal = OutwardNormal(route.faces.front());
        const SpacePoint first =
            std::fabs(normal.x) > 0 ? SpacePoint{0, 1, 0} : SpacePoint{1, 0, 0};
        route.run = std::fabs(Dot(line, first));
        route.rise = std::fabs(Dot(line, Cross(normal, first)));
        routes.push_back(route);
    }
    return routes;
}

std::vector<SpacePoint> PathOf(const Route& route, SpacePoint start, SpacePoint end) {
    std::vector<SpacePoint> path{start};
    for (std::size_t i = 0; i < route.edges.size(); ++i) {
        const Segment& edge = route.edges[i];
        path.push_back(Plus(edge.from, Times(route.crossings[i], Minus(edge.to, edge.from))));
    }
    path.push_back(end);
    return path;
}

exercise::WrittenLength WrittenLengthOf(const Route& route) {
    // The net's coordinates are sums of the box's lengths and the points'
    // coordinates, exact in binary; rounding only clears what they hold.
    const auto tidy = [](double v) { return std::round(v * 1e9) / 1e9; };
    return exercise::WrittenHypotenuse(tidy(route.run), tidy(route.rise));
}

}  // namespace twopoints
