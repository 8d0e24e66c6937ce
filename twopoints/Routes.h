// Every way a taut string can run over the box between two points of its
// surface: each sequence of faces, no face twice, whose net carries the
// straight line between the two points across each edge between them.
#pragma once

#include <vector>

#include "exercise/StringLength.h"
#include "twopoints/Surface.h"

namespace twopoints {

struct Route {
    std::vector<Face> faces;     // from the start's face to the end's
    std::vector<Segment> edges;  // the edges crossed, in order
    // Where the string crosses each edge, from 0 at its `from` end to 1.
    std::vector<double> crossings;
    double length = 0;
    // The straight line on the net, in the axes of the first face: how far
    // it runs along each. Where both are multiples of 0.5 the length is
    // written exactly.
    double run = 0, rise = 0;
};

// Shortest first; none when either point is off the surface.
std::vector<Route> FindRoutes(const BoxSize& box, SpacePoint start, SpacePoint end);

// The route's points on the box: the start, each crossing, the end.
std::vector<SpacePoint> PathOf(const Route& route, SpacePoint start, SpacePoint end);

// The length as the panel writes it.
exercise::WrittenLength WrittenLengthOf(const Route& route);

}  // namespace twopoints
