// The point table of the box, its net copies and its bend points.
#pragma once

#include <string>

#include "scene/Scene.h"

namespace scene {

// The point numbers of the table.
enum Point {
    kOrigin = 0,
    kA = 1,
    kB = 2,
    kC = 3,
    kD = 4,
    kE = 5,
    kF = 6,
    kG = 7,
    kH = 8,
    kNetA_BF = 9,
    kNetE_BF = 10,
    kNetA_BC = 11,
    kNetD_BC = 12,
    kNetH_CD = 13,
    kNetG_CD = 14,
    kBendBF = 15,
    kBendBC = 16,
    kBendCD = 17,
};

// An edge length as the box uses it: the leading number of the text, bounded
// to +-1,000,000 so that no product of two lengths can overflow.
double EdgeLength(const std::string& text);

// Fills points 0 to 17 from the entered lengths.
void FillPointTable(Scene& scene, double AE, double EF, double FG);

}  // namespace scene
