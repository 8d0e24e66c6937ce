/*
 * Describes the pyramid as a polyhedron of five corners and five faces, computed from its
 * dimensions, and gives that to the shared two-point exercise, which is built once on the first
 * call.
 */
#include "pyramid/PointsExercise.h"

#include "pyramid/Exercise.h"
#include "pyramid/Pyramid.h"
#include "solids/PolyhedronPoints.h"

namespace pyramid {

namespace {

solids::Polyhedron SolidOf(const solids::Dimensions& d) {
    const Pyramid p{d[0], d[1]};
    solids::Polyhedron solid;
    // Corner answers in half lengths, so doubling restores lengths; unfolding by 0 keeps the solid
    // closed.
    for (int corner = 0; corner < 5; ++corner)
        solid.vertices.push_back(scene::Times(2, Corner(p, corner, 0)));
    solid.letters = {"O", "A", "B", "C", "D"};
    solid.faces = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 2, 3, 4}};
    return solids::TurnedOutwards(solid);
}

}  // namespace

const solids::SolidExercise& PointsExercise() {
    // From A to the midpoint of OC, half way round.
    static const solids::PolyhedronTask task{"正四角錐", Dimensions(), Refusal,
                                             SolidOf,    {1, 1},       {0, 3}};
    static const auto exercise = solids::PolyhedronPoints(task);
    return *exercise;
}

}  // namespace pyramid
