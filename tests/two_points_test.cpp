// The routes between two points of the box, against lengths worked out by
// hand and against the shortest path on a fine mesh of the faces found by
// Dijkstra's search, which knows nothing of nets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <queue>
#include <set>

#include "support/RecordCanvas.h"
#include "twopoints/Band.h"
#include "twopoints/Net.h"
#include "twopoints/Routes.h"

namespace {

using twopoints::BoxSize;
using twopoints::Face;
using twopoints::Route;
using twopoints::SpacePoint;

using testing_support::Distance;

// The shortest path over the surface through a grid of nodes on each face,
// `perUnit` to a unit of length, each joined straight to the nodes of its
// faces up to `reach` steps away in any primitive direction. Every path it
// finds runs on the surface, so it is never shorter than the true shortest;
// it is longer by at most a step at each edge crossed and the turn between
// two neighbouring directions.
class MeshOracle {
  public:
    MeshOracle(const BoxSize& box, int perUnit, int reach) : box_(box), reach_(reach) {
        counts_ = {static_cast<int>(std::lround(box.fg * perUnit)),
                   static_cast<int>(std::lround(box.ef * perUnit)),
                   static_cast<int>(std::lround(box.ae * perUnit))};
        for (const Face face : twopoints::kFaces) addFace(face);
    }

    double shortest(SpacePoint from, SpacePoint to) {
        const int start = addPoint(from), end = addPoint(to);
        std::vector<double> best(points_.size(), INFINITY);
        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        best[start] = 0;
        queue.push({0, start});
        while (!queue.empty()) {
            // Plain names: clang 14 lets no lambda take a structured binding.
            const double d = queue.top().first;
            const int node = queue.top().second;
            queue.pop();
            if (d > best[node]) continue;
            if (node == end) return d;
            forEachNeighbour(node, [&](int next) {
                const double through = d + Distance(points_[node], points_[next]);
                if (through < best[next]) {
                    best[next] = through;
                    queue.push({through, next});
                }
            });
        }
        return INFINITY;
    }

  private:
    struct Grid {
        Face face;
        SpacePoint origin, stepU, stepV;
        int nu, nv;
        std::vector<int> nodes;  // (nu + 1) × (nv + 1)
    };
    struct Membership {
        int grid, i, j;
    };

    int node(SpacePoint p) {
        const std::array<long long, 3> key{std::llround(p.x * 1e6), std::llround(p.y * 1e6),
                                           std::llround(p.z * 1e6)};
        const auto found = ids_.find(key);
        if (found != ids_.end()) return found->second;
        points_.push_back(p);
        memberships_.emplace_back();
        extra_.emplace_back();
        ids_[key] = static_cast<int>(points_.size()) - 1;
        return static_cast<int>(points_.size()) - 1;
    }

    void addFace(Face face) {
        const std::array<SpacePoint, 4> c = twopoints::Corners(box_, face);
        Grid g{face, c[0], {}, {}, 0, 0, {}};
        g.nu = countAlong(c[0], c[1]);
        g.nv = countAlong(c[0], c[3]);
        g.stepU = {(c[1].x - c[0].x) / g.nu, (c[1].y - c[0].y) / g.nu, (c[1].z - c[0].z) / g.nu};
        g.stepV = {(c[3].x - c[0].x) / g.nv, (c[3].y - c[0].y) / g.nv, (c[3].z - c[0].z) / g.nv};
        const int index = static_cast<int>(grids_.size());
        for (int j = 0; j <= g.nv; ++j)
            for (int i = 0; i <= g.nu; ++i) {
                const int n = node({g.origin.x + i * g.stepU.x + j * g.stepV.x,
                                    g.origin.y + i * g.stepU.y + j * g.stepV.y,
                                    g.origin.z + i * g.stepU.z + j * g.stepV.z});
                g.nodes.push_back(n);
                memberships_[n].push_back({index, i, j});
            }
        grids_.push_back(g);
    }

    int countAlong(SpacePoint a, SpacePoint b) const {
        if (a.x != b.x) return counts_[0];
        if (a.y != b.y) return counts_[1];
        return counts_[2];
    }

    // A point off the grid is joined to every node of each face it lies on.
    int addPoint(SpacePoint p) {
        const int n = node(p);
        if (!memberships_[n].empty()) return n;
        for (const Face face : twopoints::FacesHolding(box_, p))
            for (const Grid& g : grids_)
                if (g.face == face)
                    for (const int other : g.nodes) {
                        extra_[n].push_back(other);
                        extra_[other].push_back(n);
                    }
        return n;
    }

    template <typename Visit>
    void forEachNeighbour(int n, Visit visit) {
        for (const int other : extra_[n]) visit(other);
        for (const Membership& m : memberships_[n]) {
            const Grid& g = grids_[m.grid];
            for (int di = -reach_; di <= reach_; ++di)
                for (int dj = -reach_; dj <= reach_; ++dj) {
                    if (std::gcd(std::abs(di), std::abs(dj)) != 1) continue;
                    const int i = m.i + di, j = m.j + dj;
                    if (i < 0 || j < 0 || i > g.nu || j > g.nv) continue;
                    visit(g.nodes[j * (g.nu + 1) + i]);
                }
        }
    }

    BoxSize box_;
    int reach_;
    std::array<int, 3> counts_{};
    std::vector<SpacePoint> points_;
    std::vector<std::vector<Membership>> memberships_;
    std::vector<std::vector<int>> extra_;
    std::vector<Grid> grids_;
    std::map<std::array<long long, 3>, int> ids_;
};

// Each route as drawn on the box: every piece on one face, and the pieces
// adding up to its length.
void ExpectSound(const BoxSize& box, const Route& route, SpacePoint start, SpacePoint end) {
    const std::vector<SpacePoint> path = twopoints::PathOf(route, start, end);
    ASSERT_EQ(path.size(), route.faces.size() + 1);
    double length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        for (const SpacePoint p : {path[i], path[i + 1]}) {
            const std::vector<Face> faces = twopoints::FacesHolding(box, p);
            EXPECT_NE(std::find(faces.begin(), faces.end(), route.faces[i]), faces.end());
        }
        length += Distance(path[i], path[i + 1]);
    }
    EXPECT_NEAR(length, route.length, 1e-9);
}

TEST(TwoPointRoutes, AToGHasTheBoxExercisesThreeRoutesEachTwice) {
    const BoxSize box{5, 4, 3};
    const SpacePoint a = twopoints::Vertex(box, 0), g = twopoints::Vertex(box, 6);
    const std::vector<Route> routes = twopoints::FindRoutes(box, a, g);
    std::map<std::string, double> overEdge;
    std::vector<double> twoFaced;
    for (const Route& r : routes) {
        ExpectSound(box, r, a, g);
        if (r.faces.size() != 2) continue;
        twoFaced.push_back(r.length);
        overEdge[twopoints::EdgeName(box, r.edges[0])] = r.length;
    }
    // BF √((EF + FG)² + AE²), BC √((EF + AE)² + FG²), CD √((FG + AE)² + EF²).
    const std::vector<double> byHand{std::sqrt(74.0), std::sqrt(74.0), std::sqrt(80.0),
                                     std::sqrt(80.0), std::sqrt(90.0), std::sqrt(90.0)};
    ASSERT_EQ(twoFaced.size(), byHand.size());
    for (std::size_t i = 0; i < byHand.size(); ++i) EXPECT_NEAR(twoFaced[i], byHand[i], 1e-12);
    EXPECT_NEAR(overEdge["BF"], std::sqrt(90.0), 1e-12);
    EXPECT_NEAR(overEdge["BC"], std::sqrt(74.0), 1e-12);
    EXPECT_NEAR(overEdge["CD"], std::sqrt(80.0), 1e-12);
    EXPECT_NEAR(routes.front().length, std::sqrt(74.0), 1e-12);
    EXPECT_EQ(exercise::AsWritten(twopoints::WrittenLengthOf(routes.front())), "√74 ≈ 8.60");
}

// The room 30 × 12 × 12: the spider on one end wall, 1 below the ceiling on
// the middle line, the fly on the other, 1 above the floor.
TEST(TwoPointRoutes, TheSpiderReachesTheFlyIn40OverFiveFaces) {
    const BoxSize room{30, 12, 12};
    const SpacePoint spider{15, 0, 5}, fly{-15, 0, -5};
    const std::vector<Route> routes = twopoints::FindRoutes(room, spider, fly);
    ASSERT_FALSE(routes.empty());
    for (const Route& r : routes) ExpectSound(room, r, spider, fly);
    EXPECT_NEAR(routes.front().length, 40, 1e-9);
    EXPECT_EQ(routes.front().faces.size(), 5u);
    EXPECT_EQ(exercise::AsWritten(twopoints::WrittenLengthOf(routes.front())), "40");
    // Up the wall, along the ceiling and down: 1 + 30 + 11.
    EXPECT_TRUE(std::any_of(routes.begin(), routes.end(), [](const Route& r) {
        return r.faces.size() == 3 && std::fabs(r.length - 42) < 1e-9;
    }));
    MeshOracle mesh(room, 4, 8);
    const double meshed = mesh.shortest(spider, fly);
    EXPECT_GE(meshed, 40 - 1e-9);
    EXPECT_LT(meshed, 41.7);  // under the 42 of the way the eye suggests
}

// Two points low on adjacent faces of a cube, far from the edge between
// them: the string runs over the bottom, the third face, 2√2 long.
TEST(TwoPointRoutes, PointsOnAdjacentFacesCanNeedAThirdFace) {
    const BoxSize cube{2, 2, 2};
    const SpacePoint p{1, -0.95, -0.95}, q{-0.95, 1, -0.95};
    const std::vector<Route> routes = twopoints::FindRoutes(cube, p, q);
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.front().faces.size(), 3u);
    EXPECT_NEAR(routes.front().length, 2 * std::sqrt(2.0), 1e-9);
    const auto overTwo = std::find_if(routes.begin(), routes.end(),
                                      [](const Route& r) { return r.faces.size() == 2; });
    ASSERT_NE(overTwo, routes.end());
    EXPECT_NEAR(overTwo->length, 3.9, 1e-9);  // 0.05 + 1.95 + 1.9 laid out in a line
    EXPECT_GE(MeshOracle(cube, 20, 8).shortest(p, q), 2 * std::sqrt(2.0) - 1e-9);
}

struct PointPair {
    BoxSize box;
    SpacePoint start, end;
};

class AgainstTheMesh : public ::testing::TestWithParam<PointPair> {};

TEST_P(AgainstTheMesh, TheShortestRouteIsTheShortestPathOnTheSurface) {
    const PointPair c = GetParam();
    const std::vector<Route> routes = twopoints::FindRoutes(c.box, c.start, c.end);
    ASSERT_FALSE(routes.empty());
    for (const Route& r : routes) ExpectSound(c.box, r, c.start, c.end);
    MeshOracle mesh(c.box, 10, 8);
    const double meshed = mesh.shortest(c.start, c.end);
    const double shortest = routes.front().length;
    EXPECT_GE(meshed, shortest - 1e-9);
    // A tenth at each of up to five crossings, and the turn between two
    // neighbouring directions of the mesh, under 0.2 %.
    EXPECT_LE(meshed, shortest * 1.002 + 0.1 * static_cast<double>(routes.front().faces.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AgainstTheMesh,
    ::testing::Values(
        PointPair{{5, 4, 3}, {2.5, -2, 1.5}, {-2.5, 2, -1.5}},       // A to G
        PointPair{{5, 4, 3}, {2.5, 0, 0}, {-2.5, 1, 0.5}},           // face to opposite face
        PointPair{{2, 2, 2}, {1, 0.9, -0.8}, {0.9, 1, 0.8}},         // a cube, near one edge
        PointPair{{2, 2, 2}, {1, -0.3, 0.2}, {-0.2, 1, -0.9}},       // adjacent faces
        PointPair{{2, 2, 2}, {1, -0.95, -0.95}, {-0.95, 1, -0.85}},  // over a third face
        PointPair{{6, 1, 1}, {3, 0, 0}, {-3, 0.2, 0.1}},             // a long thin bar, end to end
        PointPair{{4, 3, 2}, {2, 1.5, 0}, {-2, -1.5, 0}},            // edge midpoints
        PointPair{{3, 3, 3}, {1.5, 0.2, 1.5}, {1.5, 0.2, 1.5}}));    // a point to itself

// The view from θ and φ in degrees, towards the viewer.
SpacePoint Towards(double theta, double phi) {
    const double t = theta * std::numbers::pi / 180, p = phi * std::numbers::pi / 180;
    return {std::cos(p) * std::cos(t), std::cos(p) * std::sin(t), std::sin(p)};
}

// Every route's net, opening: each face keeps its shape, at 90° all lie in
// the plane of the base, their outsides towards the view straight at its
// front, and the string is one straight line.
class OpenedNet : public ::testing::TestWithParam<PointPair> {};

TEST_P(OpenedNet, IsFlatAt90KeepsItsLengthsAndCarriesTheStringStraight) {
    const PointPair c = GetParam();
    for (const Route& route : twopoints::FindRoutes(c.box, c.start, c.end)) {
        const twopoints::FaceView view = twopoints::OpenedRoute(c.box, route, 90).front();
        // The view straight at the front, within the bars' ranges.
        EXPECT_GE(view.theta, 0);
        EXPECT_LE(view.theta, 180);
        EXPECT_GE(view.phi, 0);
        EXPECT_LE(view.phi, 90);
        const SpacePoint n = Towards(view.theta, view.phi);
        const int staying = twopoints::OpenedRoute(c.box, route, 0).staying();
        // The face that stays is the route's, or else ABFE, in front of +x.
        const twopoints::Face base =
            staying >= 0 ? route.faces[static_cast<std::size_t>(staying)] : twopoints::Face::PlusX;
        const SpacePoint normal = twopoints::OutwardNormal(base);
        EXPECT_NEAR(normal.x * n.x + normal.y * n.y + normal.z * n.z, 1, 1e-12);
        const SpacePoint o = twopoints::Corners(c.box, base)[0];
        const std::vector<SpacePoint> path = twopoints::PathOf(route, c.start, c.end);
        for (const double degrees : {0.0, 30.0, 45.0, 90.0}) {
            SCOPED_TRACE(degrees);
            const twopoints::OpenedRoute opened(c.box, route, degrees);
            for (std::size_t i = 0; i < route.faces.size(); ++i) {
                const auto corners = twopoints::Corners(c.box, route.faces[i]);
                for (int k = 0; k < 4; ++k) {
                    const SpacePoint a = opened.at(int(i), corners[k]);
                    const SpacePoint b = opened.at(int(i), corners[(k + 1) % 4]);
                    EXPECT_NEAR(Distance(a, b), Distance(corners[k], corners[(k + 1) % 4]), 1e-9);
                    if (degrees == 90) {
                        EXPECT_NEAR((a.x - o.x) * n.x + (a.y - o.y) * n.y + (a.z - o.z) * n.z, 0,
                                    1e-9);
                    }
                }
            }
            if (degrees != 90) continue;
            for (std::size_t i = 0; i < route.faces.size(); ++i) {
                const SpacePoint turned = opened.normal(int(i));
                EXPECT_NEAR(turned.x * n.x + turned.y * n.y + turned.z * n.z, 1, 1e-9);
            }
            // On the flat net the pieces add up to the straight distance.
            const SpacePoint from = opened.at(0, path.front());
            const SpacePoint to = opened.at(int(route.faces.size()) - 1, path.back());
            double pieces = 0;
            for (std::size_t i = 0; i + 1 < path.size(); ++i)
                pieces += Distance(opened.at(int(i), path[i]), opened.at(int(i), path[i + 1]));
            EXPECT_NEAR(pieces, Distance(from, to), 1e-9);
            EXPECT_NEAR(pieces, route.length, 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, OpenedNet,
                         ::testing::Values(PointPair{{5, 4, 3}, {2.5, -2, 1.5}, {-2.5, 2, -1.5}},
                                           PointPair{{30, 12, 12}, {15, 0, 5}, {-15, 0, -5}},
                                           // From the faces no view looks at straight, -y and -z.
                                           PointPair{{4, 3, 2}, {0.5, -1.5, -0.5}, {-1, 0.5, -1}}));

// The band round the four side faces: its route lies on the box with the
// length of its formula, the shortest found by a search over P's height is
// the strip's diagonal, and on the flat strip the shortest is one line.
struct BandCase {
    BoxSize box;
    double k;
};

class Band : public ::testing::TestWithParam<BandCase> {};

TEST_P(Band, MatchesTheBoxAndTheStrip) {
    const BandCase c = GetParam();
    const twopoints::BandEnds ends = twopoints::EndsOfBand(c.box, c.k);
    const SpacePoint e = twopoints::Vertex(c.box, 4), a = twopoints::Vertex(c.box, 0);
    const auto onAE = [&](double h) {
        return SpacePoint{e.x, e.y, e.z + h * (a.z - e.z) / c.box.ae};
    };
    double best = INFINITY, bestAt = 0;
    for (int i = 0; i <= 3000; ++i) {
        const double p = c.box.ae * i / 3000;
        const Route r = twopoints::BandRoute(c.box, c.k, p);
        if (i % 300 == 0) ExpectSound(c.box, r, onAE(ends.start), onAE(ends.end));
        if (r.length < best) {
            best = r.length;
            bestAt = p;
        }
    }
    const double diagonal = std::hypot(2 * (c.box.ef + c.box.fg), c.k);
    EXPECT_NEAR(twopoints::ShortestBand(c.box, c.k), diagonal, 1e-12);
    EXPECT_NEAR(best, diagonal, 1e-6);
    const Route shortest = twopoints::BandRoute(c.box, c.k, bestAt);
    const twopoints::OpenedRoute flat(c.box, shortest, 0, 90);
    const SpacePoint from = flat.at(0, onAE(ends.start)), to = flat.at(3, onAE(ends.end));
    EXPECT_NEAR(Distance(from, to), diagonal, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Band,
                         ::testing::Values(BandCase{{5, 4, 3}, 3}, BandCase{{5, 4, 3}, 0},
                                           BandCase{{2, 2, 6}, 3}, BandCase{{1, 7, 2.5}, 1.25}));

}  // namespace
