// 2点を結ぶ on a solid with flat faces: two points the pupil puts anywhere on
// its surface, and every taut string between them, each straight on the
// net of the faces it crosses.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "solids/Polyhedron.h"
#include "solids/SolidExercise.h"

namespace solids {

// A point of the solid as the exercise starts: the middle of the vertices
// a and b, or the vertex where they are one.
struct Spot {
    int a, b;
};

// What one solid gives the exercise.
struct PolyhedronTask {
    const char* name;  // "三角柱"
    std::span<const Dimension> dimensions;
    std::string (*refusal)(const Dimensions&);
    Polyhedron (*solidOf)(const Dimensions&);
    Spot start, end;
};

// The exercise on that solid; `task` lives as long as the program.
std::unique_ptr<SolidExercise> PolyhedronPoints(const PolyhedronTask& task);

}  // namespace solids
