// Two points on the side of a cylinder and the taut strings between them.
// Cut along the line through A and laid flat, the side is a rectangle
// 2πr × h, and the copies of Q's place lie 2πr apart along the rim: each
// taut string is a straight line on the net from P to one of them, winding
// one way or the other round the side.
#pragma once

#include <string>
#include <vector>

#include "cylinder/WoundString.h"
#include "exercise/StringLength.h"

namespace cylinder {

// A point of the side: `around` from A's line along the rim, 0 to 2πr, and
// `up` from the bottom rim, 0 to h, both in lengths.
struct SidePoint {
    double around = 0, up = 0;
};

// A taut string from P to Q: `degrees` round the axis, in the way the
// angle from A grows (`forward`) or against it, and how far it rises; on the
// net it runs 2πr × degrees/360 along and `rise` up.
struct SideRoute {
    double degrees = 0;
    bool forward = true;
    double run = 0, rise = 0;
    double length = 0;
};

// The short way round, the other way, and the short way with a turn more,
// shortest first: the first is always the shortest, and the first two are
// as short as each other where Q stands half way round from P.
std::vector<SideRoute> RoutesBetween(const Cylinder& c, SidePoint p, SidePoint q);

// Where P's and Q's places on the route lie along the net of as many
// rectangles as it needs, `turns`, from A's line: P at `from`, Q at `to`.
struct RouteOnNet {
    double from, to;
    int turns;
};
RouteOnNet OnNet(const Cylinder& c, SidePoint p, const SideRoute& route);

// √((aπ)² + b²), with the run a multiple of π/24 and the rise of 1/24, as
// they are for r a multiple of 0.5, angles of 15° and heights of 0.25,
// written as a pupil writes it: "√(π² + 64)/2 ≈ 4.30"; otherwise the decimal.
exercise::WrittenLength WrittenRouteLength(const SideRoute& route);

// The run as a multiple of π, "π/3", "3π/2", where it is one of π/24;
// empty otherwise.
std::string RunInPi(const SideRoute& route);

// The working on the net: the angle turned, how far the string runs along
// and up, then 三平方の定理; straight up where Q stands above or below P.
std::vector<std::string> RouteWorking(const Cylinder& c, SidePoint p, SidePoint q,
                                      const SideRoute& route);

}  // namespace cylinder
