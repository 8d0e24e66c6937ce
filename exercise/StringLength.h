// How long the string is, and how long it can be at the shortest, over each
// edge: for checking "ひもの長さはそれで本当に最短？". Lengths are in the units of the
// edge-length boxes, twice the point table's.
#pragma once

#include <string>
#include <vector>

#include "scene/Edge.h"
#include "scene/Scene.h"

namespace exercise {

struct BoxLengths {
    double AE = 0, EF = 0, FG = 0;
};

// The box's lengths as drawn, from the point table: what ▲/▼ or Enter last
// applied, never below 0.
BoxLengths DrawnBox(const scene::Scene& s);

// The string as it is drawn over the edge: its two straight pieces.
double DrawnStringLength(const scene::Scene& s, scene::Edge edge);

// The shortest string over an edge, straight on the net of its two faces:
// BF sqrt((EF+FG)^2 + AE^2), BC sqrt((EF+AE)^2 + FG^2), CD sqrt((FG+AE)^2 + EF^2).
double ShortestOver(scene::Edge edge, BoxLengths box);

// Whether no other edge's shortest string is shorter, decided exactly: two
// routes differ in their squares by twice a product of the lengths, such as
// BF^2 - BC^2 = 2 EF (FG - AE), whose sign needs no rounding.
bool IsShortestRoute(scene::Edge edge, BoxLengths box);

// Every edge whose route is as short as the shortest, in the buttons' order.
std::vector<scene::Edge> ShortestEdges(BoxLengths box);

// Where the shortest string over the edge crosses it, from 0 at the end the
// bend point is measured from (F, C, D) to 1 at the other.
double ShortestRatio(scene::Edge edge, BoxLengths box);

// A length as a pupil writes it: whole √radicand over denominator, with its
// decimal after it ("≈ 9.49", or "= 14.5" where one place is exact).
struct WrittenLength {
    bool exact = false;  // whole, radicand and denominator hold the length
    long long whole = 0, radicand = 1, denominator = 1;
    // A radicand written out, such as "π² + 4", in place of the number.
    std::string radicandText;
    std::string decimal;  // empty where the exact form is a whole number
};

// The shortest string over the edge, written exactly where the lengths are
// multiples of 0.5 and the radicand has at most four digits.
WrittenLength WrittenShortest(scene::Edge edge, BoxLengths box);

// The hypotenuse of a right triangle with these legs, written exactly where
// the legs are multiples of 0.25 (never negative) and the radicand has at most
// four digits.
WrittenLength WrittenHypotenuse(double along, double across);

// √n / d as a pupil writes it, the common factors out: "5√3/2 ≈ 4.33", "4";
// exact where the radicand left has at most four digits.
WrittenLength WrittenRoot(long long n, long long d);

// p√n / q the same way, for a whole number p ≥ 1 before the root:
// 7√15/4 from p 448, n 240, q 1024.
WrittenLength WrittenTimesRoot(long long p, long long n, long long q);

// The exact form alone: "3√3/2", "9/4", "2√(π² + 4)", "5".
std::string ExactForm(const WrittenLength& written);

// A length in decimals alone, two places: "8.60".
WrittenLength InDecimals(double length);

// A written length on one line: "3√10 ≈ 9.49", "√41/2 ≈ 3.20", "5",
// "2√(π² + 4) ≈ 7.45", or the decimal alone where it is not exact.
std::string AsWritten(const WrittenLength& written);

// That length on one line as a pupil writes it: simplest radical form where the lengths
// are multiples of 0.5 ("3√10 ≈ 9.49", "√41/2 ≈ 3.20", "29/2 = 14.5", "5"),
// otherwise, or where the radicand runs past four digits, the decimal alone
// ("≈ 9.49").
std::string ShortestAsWritten(scene::Edge edge, BoxLengths box);

}  // namespace exercise
