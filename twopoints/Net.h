// A route's faces opened into its net: laid flat one after another, each
// about its edge, onto the plane of a face that a viewer can look at from
// outside, so that the flat net shows its front. The net lies in the plane
// of the route's first face that some view with θ from 0° to 180° and φ
// from 0° to 90° sees from outside. Where the route has none (ADHE and EFGH
// turn away from every such view), the net hangs from ABFE, beside both.
#pragma once

#include "solids/Polyhedron.h"
#include "twopoints/Routes.h"

namespace twopoints {

// The view straight at a face from outside, in degrees of θ and φ.
struct FaceView {
    double theta, phi;
};

class OpenedRoute {
  public:
    // `unfoldDegrees` from 0, the box closed, to 90, the net flat. The
    // edges open in turn, the one next to the face that stays first.
    OpenedRoute(const BoxSize& box, const Route& route, double unfoldDegrees);
    // On a route whose face `stayingFace` stays put.
    OpenedRoute(const BoxSize& box, const Route& route, int stayingFace, double unfoldDegrees);

    // Where a point of the route's face `index` lies as the net opens.
    SpacePoint at(int index, SpacePoint p) const { return net_.at(index, p); }
    // That face's outward normal as it opens.
    SpacePoint normal(int index) const { return net_.normal(index); }
    // The route's face that stays put, or -1 where the net hangs from ABFE.
    int staying() const { return net_.staying(); }
    // The view straight at the net once flat.
    FaceView front() const { return {net_.theta(), net_.phi()}; }

  private:
    solids::OpenedNet net_;
};

}  // namespace twopoints
