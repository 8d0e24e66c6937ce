// A route's faces opened into its net: laid flat one after another, each
// about its edge, onto the plane of a face that a viewer can look at from
// outside, so that the flat net shows its front.
#pragma once

#include "twopoints/Routes.h"

namespace twopoints {

// The view straight at a face from outside, in degrees of θ and φ.
struct FaceView {
    double theta, phi;
};

// Where the net lies once flat: in the plane of `face`, its outside towards
// the view `front`. `staying` is the route's face that stays put there, the
// first that some view with θ from 0° to 180° and φ from 0° to 90° sees from
// outside. Where the route has none (ADHE and EFGH turn away from every such
// view), staying is -1: the net hangs from `face`, a face of the box beside
// the route's first, and every face of the route opens, the first about
// `hinge`, the edge between them.
struct NetBase {
    Face face;
    int staying;
    Segment hinge;
    FaceView front;
};
NetBase BaseOf(const BoxSize& box, const Route& route);

class OpenedRoute {
  public:
    // `unfoldDegrees` from 0, the box closed, to 90, the net flat. The
    // edges open in turn, the one next to the base first.
    OpenedRoute(const Route& route, const NetBase& base, double unfoldDegrees);
    // On a route whose face `stayingFace` stays put.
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

}  // namespace twopoints
