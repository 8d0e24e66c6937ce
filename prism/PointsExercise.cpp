#include "prism/PointsExercise.h"

#include "prism/Exercise.h"
#include "prism/Prism.h"
#include "solids/PolyhedronPoints.h"

namespace prism {

namespace {

// The prism as it stands closed, ABC below and DEF above.
solids::Polyhedron SolidOf(const solids::Dimensions& d) {
    const Prism p{d[0], d[1], d[2], d[3]};
    solids::Polyhedron solid;
    for (const double up : {0.0, p.height})
        for (int corner = 0; corner < 3; ++corner)
            solid.vertices.push_back(scene::Times(2, Raised(BaseCorner(p, corner, 0), up)));
    solid.letters = {"A", "B", "C", "D", "E", "F"};
    solid.faces = {{0, 1, 2}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
    return solids::TurnedOutwards(solid);
}

}  // namespace

const solids::SolidExercise& PointsExercise() {
    // From A to F, across the prism.
    static const solids::PolyhedronTask task{"三角柱", Dimensions(), Refusal,
                                             SolidOf,  {0, 0},       {5, 5}};
    static const auto exercise = solids::PolyhedronPoints(task);
    return *exercise;
}

}  // namespace prism
