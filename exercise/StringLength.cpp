#include "exercise/StringLength.h"

#include <cmath>
#include <numeric>

#include "exercise/Route.h"
#include "scene/Conversions.h"
#include "scene/Solid.h"

namespace exercise {

namespace {

using scene::Edge;

double DistanceBetween(const scene::Scene& s, int p, int q) {
    return std::hypot(s.ptX[p] - s.ptX[q], s.ptY[p] - s.ptY[q], s.ptZ[p] - s.ptZ[q]);
}

// The two lengths laid end to end on the net, and the one across them.
struct NetTriangle {
    double along, across;
};

NetTriangle TriangleOf(Edge edge, BoxLengths b) {
    switch (edge) {
        case Edge::BC:
            return {b.EF + b.AE, b.FG};
        case Edge::CD:
            return {b.FG + b.AE, b.EF};
        case Edge::BF:
        case Edge::None:
            break;
    }
    return {b.EF + b.FG, b.AE};
}

// n = k * k * m with m free of squares.
void SplitSquares(long long n, long long& k, long long& m) {
    k = 1;
    m = n;
    for (long long d = 2; d * d <= m; ++d) {
        while (m % (d * d) == 0) {
            m /= d * d;
            k *= d;
        }
    }
}

// -1, 0 or 1 as a product's sign, without forming the product.
int SignOfProduct(double a, double b) {
    const int sa = a > 0 ? 1 : a < 0 ? -1 : 0;
    const int sb = b > 0 ? 1 : b < 0 ? -1 : 0;
    return sa * sb;
}

// The sign of (this route's length)^2 - (the other's)^2, from
// BF^2 - BC^2 = 2 EF (FG - AE), BC^2 - CD^2 = 2 AE (EF - FG) and
// BF^2 - CD^2 = 2 FG (EF - AE).
int CompareRoutes(Edge edge, Edge other, BoxLengths b) {
    const auto is = [&](Edge first, Edge second) { return edge == first && other == second; };
    if (is(Edge::BF, Edge::BC)) return SignOfProduct(b.EF, b.FG - b.AE);
    if (is(Edge::BC, Edge::BF)) return -SignOfProduct(b.EF, b.FG - b.AE);
    if (is(Edge::BC, Edge::CD)) return SignOfProduct(b.AE, b.EF - b.FG);
    if (is(Edge::CD, Edge::BC)) return -SignOfProduct(b.AE, b.EF - b.FG);
    if (is(Edge::BF, Edge::CD)) return SignOfProduct(b.FG, b.EF - b.AE);
    if (is(Edge::CD, Edge::BF)) return -SignOfProduct(b.FG, b.EF - b.AE);
    return 0;
}

}  // namespace

BoxLengths DrawnBox(const scene::Scene& s) {
    return {2 * DistanceBetween(s, scene::kA, scene::kE),
            2 * DistanceBetween(s, scene::kE, scene::kF),
            2 * DistanceBetween(s, scene::kF, scene::kG)};
}

bool IsShortestRoute(Edge edge, BoxLengths box) {
    for (const Edge other : {Edge::BF, Edge::BC, Edge::CD})
        if (CompareRoutes(edge, other, box) > 0) return false;
    return true;
}

std::vector<Edge> ShortestEdges(BoxLengths box) {
    std::vector<Edge> edges;
    for (const Edge edge : {Edge::BF, Edge::BC, Edge::CD})
        if (IsShortestRoute(edge, box)) edges.push_back(edge);
    return edges;
}

double ShortestRatio(Edge edge, BoxLengths b) {
    // From the unfolded straight line: BF is crossed FG / (EF + FG) of the way
    // up from F, BC AE / (EF + AE) from C, and CD FG / (FG + AE) from D.
    const auto share = [](double part, double other) {
        return part + other == 0 ? 0 : part / (part + other);
    };
    switch (edge) {
        case Edge::BC:
            return share(b.AE, b.EF);
        case Edge::CD:
            return share(b.FG, b.AE);
        case Edge::BF:
        case Edge::None:
            break;
    }
    return share(b.FG, b.EF);
}

double DrawnStringLength(const scene::Scene& s, Edge edge) {
    const Route& route = RouteOf(edge);
    return 2 * (DistanceBetween(s, route.first.p1, route.first.p2) +
                DistanceBetween(s, route.second.p1, route.second.p2));
}

double ShortestOver(Edge edge, BoxLengths box) {
    const NetTriangle t = TriangleOf(edge, box);
    return std::hypot(t.along, t.across);
}

WrittenLength WrittenShortest(Edge edge, BoxLengths box) {
    const NetTriangle t = TriangleOf(edge, box);
    return WrittenHypotenuse(t.along, t.across);
}

WrittenLength WrittenHypotenuse(double along, double across) {
    // In halves the length is sqrt(along^2 + across^2) / 2; where a leg is an
    // odd number of quarters, such as the band's k = AE/2, it is in quarters
    // over 4.
    for (const long long parts : {2, 4}) {
        const long long a = scene::WholeHalves(along * static_cast<double>(parts / 2));
        const long long b = scene::WholeHalves(across * static_cast<double>(parts / 2));
        if (a >= 0 && b >= 0) return WrittenRoot(a * a + b * b, parts);
    }
    WrittenLength written;
    written.decimal = "≈ " + scene::TwoPlaces(std::hypot(along, across));
    return written;
}

WrittenLength WrittenRoot(long long n, long long d) {
    return WrittenTimesRoot(1, n, d);
}

WrittenLength WrittenTimesRoot(long long p, long long n, long long q) {
    WrittenLength written;
    written.decimal =
        "≈ " + scene::TwoPlaces(static_cast<double>(p) * std::sqrt(static_cast<double>(n)) /
                                static_cast<double>(q));
    long long k = 1, m = 1;
    SplitSquares(n, k, m);
    k *= p;
    const long long common = std::gcd(k, q);
    k /= common;
    const long long denominator = q / common;
    // A radicand this long tells a pupil less than the decimal does.
    constexpr long long kLongestRadicand = 9999;
    if (m > kLongestRadicand) return written;
    written.exact = true;
    written.whole = k;
    written.radicand = m;
    written.denominator = denominator;
    if (m != 1) return written;
    if (denominator == 1) {
        written.decimal.clear();
    } else if (4 % denominator == 0) {
        // Halves and quarters are exact in one or two places: "= 14.5", "= 2.25".
        written.decimal =
            "= " + scene::NumberToText(static_cast<double>(k) / static_cast<double>(denominator));
    }
    return written;
}

std::string ExactForm(const WrittenLength& length) {
    const std::string k = length.whole == 1 ? "" : std::to_string(length.whole);
    std::string text;
    if (!length.radicandText.empty()) {
        text = k + "√(" + length.radicandText + ")";
    } else if (length.radicand == 1) {
        text = std::to_string(length.whole);
    } else {
        text = k + "√" + std::to_string(length.radicand);
    }
    return length.denominator == 1 ? text : text + "/" + std::to_string(length.denominator);
}

WrittenLength InDecimals(double length) {
    WrittenLength written;
    written.decimal = scene::TwoPlaces(length);
    return written;
}

std::string AsWritten(const WrittenLength& written) {
    if (!written.exact) return written.decimal;
    const std::string exact = ExactForm(written);
    return written.decimal.empty() ? exact : exact + " " + written.decimal;
}

std::string ShortestAsWritten(Edge edge, BoxLengths box) {
    return AsWritten(WrittenShortest(edge, box));
}

}  // namespace exercise
