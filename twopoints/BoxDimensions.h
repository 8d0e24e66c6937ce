// The dimension boxes of the exercises on the box's surface: AE, EF and FG,
// as on the box, by halves from 0.5.
#pragma once

#include "solids/SolidExercise.h"
#include "twopoints/Surface.h"

namespace twopoints {

inline constexpr solids::Dimension kBoxDimensions[] = {
    {"AE=", "辺AEの長さ", 3, 0.5, 0.5, 50},
    {"EF=", "辺EFの長さ", 4, 0.5, 0.5, 50},
    {"FG=", "辺FGの長さ", 5, 0.5, 0.5, 50},
};

inline BoxSize BoxOf(const scene::Scene& s) {
    return {s.solidDimensions[2], s.solidDimensions[1], s.solidDimensions[0]};
}

}  // namespace twopoints
