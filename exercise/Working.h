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

// A leg worked out exactly but no decimal, such as A′H = 3√3/2: its name
// and its form.
struct ExactLeg {
    std::string written;
    WrittenLength form;
};

struct ShortestCheck {
    // The string's start, the right angle and its end on the net at 90°, as
    // the exercise draws its points; none where the string makes no
    // triangle.
    std::optional<std::array<scene::SpacePoint, 3>> triangle;
    // Whether its corner is a right angle, marked with a square; the
    // equilateral triangle of the 60° cone has none.
    bool rightAngle = true;
    // The letter of the right angle where the working names a point the
    // picture does not letter, such as the foot H of a perpendicular; empty
    // otherwise.
    std::string cornerLetter;
    // Beside start–corner and corner–end.
    std::string firstLeg, secondLeg;
    std::vector<std::string> working;
    double length = 0;
};

// "AG² = (4 + 5)² + 3²", "= 9² + 3²", "= 81 + 9", "= 90",
// "AG = √90 = 3√10 ≈ 9.49": each step written only where it says something
// new. Legs that are multiples of 0.25 are squared in decimals, exactly;
// other legs only in decimals after "≈".
std::vector<std::string> PythagorasWorking(const std::string& hypotenuse, const Leg& across,
                                           const Leg& along, const WrittenLength& result);

// The same working with the legs squared as fractions:
// "AA′² = AH² + A′H²", "= (9/2)² + (3√3/2)²", "= 81/4 + 27/4", "= 27",
// "AA′ = √27 = 3√3 ≈ 5.20".
std::vector<std::string> PythagorasInFractions(const std::string& hypotenuse,
                                               const ExactLeg& across, const ExactLeg& along,
                                               const WrittenLength& result);

// A length squared as the working writes it: a whole number as it stands,
// "9²"; a root or a fraction in brackets: "(√3)²", "(9/2)²", "(3√3/2)²".
std::string SquaredForm(const WrittenLength& length);

// The working's last line: "AG = √90 = 3√10 ≈ 9.49", the root left out
// where the length says it already ("AG = √74 ≈ 8.60"), and a length known
// only in decimals after its own sign ("AG = √12301 ≈ 110.91").
std::string RootLine(const std::string& hypotenuse, const std::string& root,
                     const WrittenLength& result);

// Whether a length is a multiple of 0.5 but for the rounding of the sums it
// was worked out with.
bool NearHalfMultiple(double length);

}  // namespace exercise
