/*
 * Describes the tetrahedron as a general polyhedron and hands it to the shared two-point exercise,
 * with SolidOf passed along to build the solid from its dimensions.
 */
#include "tetrahedron/PointsExercise.h"

#include "solids/PolyhedronPoints.h"
#include "tetrahedron/Exercise.h"
#include "tetrahedron/Tetrahedron.h"

namespace tetrahedron {

namespace {

solids::Polyhedron SolidOf(const solids::Dimensions& d) {
    solids::Polyhedron solid;
    // Vertex works at half scale; doubling restores full lengths.
    for (int v = 0; v < 4; ++v) solid.vertices.push_back(scene::Times(2, Vertex(d[0], v)));
    solid.letters = {"A", "B", "C", "D"};
    solid.faces = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
    return solids::TurnedOutwards(solid);
}

}  // namespace

const solids::SolidExercise& PointsExercise() {
    // From B to the midpoint of CD.
    static const solids::PolyhedronTask task{"正四面体", Dimensions(), Refusal,
                                             SolidOf,    {1, 1},       {2, 3}};
    // Static, like the task, so the returned reference stays valid.
    static const auto exercise = solids::PolyhedronPoints(task);
    return *exercise;
}

}  // namespace tetrahedron
