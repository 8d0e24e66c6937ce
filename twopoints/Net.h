// A route's faces opened into its net: laid flat one after another, each
// about its edge, onto the plane of one face of the route that stays put.
#pragma once

#include "twopoints/Routes.h"

namespace twopoints {

class OpenedRoute {
  public:
    // `unfoldDegrees` from 0, the box closed, to 90, the net flat. The
    // edges open in turn, the one next to the face that stays first.
    OpenedRoute(const Route& route, int stayingFace, double unfoldDegrees);

    // Where a point of the route's face `index` lies as the net opens.
    SpacePoint at(int index, SpacePoint p) const;
    // That face's outward normal as it opens.
    SpacePoint normal(int index) const;

  private:
    struct Turn {
        SpacePoint through, axis;  // a point of the edge, its unit direction
        double radians;
    };
    std::vector<Face> faces_;
    // The turns that carry face `index`, the one about its own edge first.
    std::vector<std::vector<Turn>> turns_;
};

// The face of the route that stays put as the net opens: the first that a
// viewer can look at straight, with θ from 0° to 180° and φ from 0° to 90°,
// or the first face where none can be.
int StayingFace(const Route& route);

// The view straight at a face from outside, in degrees of θ and φ; for the
// faces no such view sees, the view straight at it from inside.
struct FaceView {
    double theta, phi;
};
FaceView StraightAt(Face face);

}  // namespace twopoints
