// Two points on the side of a cone and the taut strings between them. Cut
// along the line from O through P and laid flat, the side is a sector of
// radius ℓ and central angle 360° × r/ℓ, with P at both its ends, P and P′:
// a string from P one way round, or from P′ the other way, is a straight
// line on it to Q, or, where the angle it spans at O reaches 180°, the way
// through O.
#pragma once

#include <string>
#include <vector>

#include "cone/Loop.h"
#include "exercise/StringLength.h"

namespace cone {

// A point of the side: `out` from O along the slant, 0 to ℓ, and `around`
// the axis from A's line, in radians, 0 to 2π.
struct SidePoint {
    double out = 0, around = 0;
};

// A taut string from P to Q: `degrees` round the axis, the way the angle
// from A grows (`forward`) or against it; `atApex` the angle it spans at O
// on the sector, in degrees; through O where that reaches 180°.
struct SideRoute {
    double degrees = 0;
    bool forward = true;
    double atApex = 0;
    bool throughApex = false;
    double length = 0;
};

// The short way round, then the other way.
std::vector<SideRoute> RoutesBetween(const Cone& c, SidePoint p, SidePoint q);

// Where the route's start and Q lie on the sector cut along OP, in radians
// from the line that halves it: the start at -α/2 (P) one way, at α/2 (P′)
// the other.
struct RouteOnSector {
    double from, to;
};
RouteOnSector OnSector(const Cone& c, SidePoint p, SidePoint q, const SideRoute& route);

// Exactly where the sector's triangle is one a pupil knows: through O,
// OP + OQ; a right angle at O, √(OP² + OQ²); 60° with OP = OQ, OP; 60°
// with one of them half the other, the shorter × √3; 120° with OP = OQ,
// OP × √3; along one line from O, the difference. Otherwise in decimals,
// as measured on the net.
exercise::WrittenLength WrittenRouteLength(const SideRoute& route, SidePoint p, SidePoint q);

// The working on the sector: its central angle, the angle at O, then the
// triangle it makes.
std::vector<std::string> RouteWorking(const Cone& c, SidePoint p, SidePoint q,
                                      const SideRoute& route);

}  // namespace cone
