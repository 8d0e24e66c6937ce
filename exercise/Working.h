// The check after a pupil's prediction: the right triangle on the flat net
// whose hypotenuse is the shortest string, and the working by 三平方の定理
// that gives its length, line by line as on the blackboard.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exercise/StringLength.h"
#include "scene/SpacePoint.h"

namespace exercise {

// A leg as the pupil writes it, a sum of the solid's lengths, and how long
// it is: "4 + 5", 9.
struct Leg {
    std::string written;
    double length = 0;
};

struct ShortestCheck {
    // The string's start, the right angle and its end on the net at 90°, as
    // the exercise draws its points; none where the string makes no
    // triangle.
    std::optional<std::array<scene::SpacePoint, 3>> triangle;
    // Beside start–corner and corner–end.
    std::string firstLeg, secondLeg;
    std::vector<std::string> working;
    double length = 0;
};

// "AG² = (4 + 5)² + 3²", "= 9² + 3²", "= 81 + 9", "= 90",
// "AG = √90 = 3√10 ≈ 9.49": each step written only where it says something
// new.
std::vector<std::string> PythagorasWorking(const std::string& hypotenuse, const Leg& across,
                                           const Leg& along, const WrittenLength& result);

// Whether a length is a multiple of 0.5 but for the rounding of the sums
// and cosines it was worked out with: the lengths the working writes exactly.
bool NearHalfMultiple(double length);

}  // namespace exercise
