/*
 * Works out the shortest string over one edge of the box in two forms: as lengths, by Pythagoras
 * on the two unfolded faces, and as a right triangle of points on the net. The lengths come from
 * the drawn box and the points from the scene's table, so the same edge must select both. None
 * falls through to BF in each.
 */
#include "exercise/ShortestCheck.h"

#include <cmath>

#include "scene/Conversions.h"
#include "scene/Solid.h"

namespace exercise {

namespace {

using scene::Edge;
using scene::SpacePoint;

SpacePoint PointOf(const scene::Scene& s, int index) {
    return {s.ptX[index], s.ptY[index], s.ptZ[index]};
}

struct Over {
    int start, end;        // the string's ends on the net
    int edgeFrom, edgeTo;  // the edge it crosses
};

Over OverEdge(Edge edge) {
    switch (edge) {
        case Edge::BC:
            return {scene::kNetA_BC, scene::kG, scene::kB, scene::kC};
        case Edge::CD:
            return {scene::kA, scene::kNetG_CD, scene::kC, scene::kD};
        case Edge::BF:
        case Edge::None:
            break;
    }
    return {scene::kNetA_BF, scene::kG, scene::kB, scene::kF};
}

std::string Sum(double a, double b) {
    return scene::NumberToText(a) + " + " + scene::NumberToText(b);
}

}  // namespace

ShortestCheck BoxCheck(const scene::Scene& s, Edge edge) {
    const BoxLengths b = DrawnBox(s);
    // The leg along the crossed edge is the edge parallel to it; the other
    // runs across both faces.
    Leg across{Sum(b.EF, b.FG), b.EF + b.FG};
    Leg along{scene::NumberToText(b.AE), b.AE};
    // BF is the starting case: EF 3, FG 2 and AE 4 give legs 5 and 4, so √41. BC would give 7 and
    // 2, so √53.
    if (edge == Edge::BC) {
        across = {Sum(b.EF, b.AE), b.EF + b.AE};
        along = {scene::NumberToText(b.FG), b.FG};
    } else if (edge == Edge::CD) {
        across = {Sum(b.FG, b.AE), b.FG + b.AE};
        along = {scene::NumberToText(b.EF), b.EF};
    }
    ShortestCheck check;
    check.length = std::hypot(across.length, along.length);
    check.working = PythagorasWorking("AG", across, along, WrittenShortest(edge, b));
    const Over over = OverEdge(edge);
    const SpacePoint start = PointOf(s, over.start), end = PointOf(s, over.end);
    const SpacePoint direction = Minus(PointOf(s, over.edgeTo), PointOf(s, over.edgeFrom));
    const double span = Dot(direction, direction);
    // An edge of zero length has no direction to project on, so no triangle is set.
    if (span > 0) {
        // Dividing by the squared length makes the corner independent of the edge's length and of
        // which end comes first.
        const SpacePoint corner =
            Plus(start, Times(Dot(Minus(end, start), direction) / span, direction));
        check.triangle = std::array<SpacePoint, 3>{start, corner, end};
    }
    // The triangle runs from start to corner parallel to the edge, so that leg comes first.
    check.firstLeg = along.written;
    check.secondLeg = across.written;
    return check;
}

}  // namespace exercise
