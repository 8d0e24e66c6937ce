// The box, its net and the view worked out by hand from the window's
// formulas, as an oracle apart from the code under test.
#pragma once

#include "toolkit/UserScale.h"

namespace testing_support {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

double Dot(Vec3 a, Vec3 b);

// The unit vector towards the viewer, with the window's value of pi.
Vec3 ViewDirection(double thetaDegrees, double phiDegrees);

// True when a face with this outward normal is turned towards the viewer;
// seen exactly edge-on counts as turned towards.
bool FacesViewer(Vec3 normal, double thetaDegrees, double phiDegrees);

// Where a point of space lands on the canvas, from the screen's own axes:
// (-sin t, cos t, 0) to the right and (-cos t sin p, -sin t sin p, cos p)
// upward.
toolkit::UserPoint ProjectedByHand(double thetaDegrees, double phiDegrees, Vec3 point);
toolkit::UserPoint ProjectedByHand(double thetaDegrees, double phiDegrees, double x, double y,
                                   double z);

// The box with the entered lengths AE, EF and FG, centred on the origin with
// edges half as long as entered.
struct HandBox {
    double AE = 3, EF = 4, FG = 5;

    // Point 1 to 17 of the table: vertices A to H, the net copies lying
    // closed, the bend points at their shortest-route places.
    Vec3 point(int number) const;
    // A net copy (points 9 to 14) with its face opened by `degrees` about the
    // chosen edge: 9 and 10 about BF, 11 and 12 about BC, 13 and 14 about CD.
    Vec3 opened(int number, double degrees) const;
    // The outward normal of the net face of an edge (0 BF, 1 BC, 2 CD)
    // opened by `degrees`.
    static Vec3 openedNormal(int edge, double degrees);
};

}  // namespace testing_support
