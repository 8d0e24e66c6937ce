// The routes between two points of a prism, a regular tetrahedron and a
// square pyramid, against lengths worked out by hand and against the
// shortest path found by Dijkstra's search over points along every edge,
// which knows nothing of nets; and each route's net, flat and rigid, with
// its string one straight line.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "solids/Polyhedron.h"
#include "support/RecordCanvas.h"

namespace {

using scene::SpacePoint;
using solids::FaceRoute;
using solids::Polyhedron;
using testing_support::Distance;

// Laid out by hand, apart from the program's own placing of the solids.
// The prism's base is the right triangle AB 3, BC 4, CA 5, right-angled at
// B, its height 4; D, E, F stand above A, B, C.
Polyhedron Prism() {
    Polyhedron p;
    p.vertices = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 0, 4}, {3, 0, 4}, {3, 4, 4}};
    p.letters = {"A", "B", "C", "D", "E", "F"};
    p.faces = {{0, 1, 2}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}};
    return solids::TurnedOutwards(p);
}

// The regular tetrahedron of edge 4, as four corners of a cube of side 2√2.
Polyhedron Tetrahedron() {
    const double k = std::sqrt(2.0);
    Polyhedron p;
    p.vertices = {{k, k, k}, {k, -k, -k}, {-k, k, -k}, {-k, -k, k}};
    p.letters = {"A", "B", "C", "D"};
    p.faces = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
    return solids::TurnedOutwards(p);
}

// The regular square pyramid O-ABCD, base edge a and lateral edge l.
Polyhedron Pyramid(double a, double l) {
    const double h = std::sqrt(l * l - a * a / 2);
    Polyhedron p;
    p.vertices = {
        {0, 0, h}, {a / 2, -a / 2, 0}, {a / 2, a / 2, 0}, {-a / 2, a / 2, 0}, {-a / 2, -a / 2, 0}};
    p.letters = {"O", "A", "B", "C", "D"};
    p.faces = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 2, 3, 4}};
    return solids::TurnedOutwards(p);
}

SpacePoint Mid(SpacePoint a, SpacePoint b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

SpacePoint Between(SpacePoint a, SpacePoint b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// The shortest path through `perEdge` points along every edge, the
// vertices and the two ends, any two of one face joined straight: every
// path it finds lies on the surface, and it misses the true shortest by
// at most half a step at each edge crossed.
double MeshShortest(const Polyhedron& p, SpacePoint from, SpacePoint to, int perEdge) {
    std::vector<SpacePoint> nodes{from, to};
    std::vector<std::vector<int>> onFace(p.faces.size());
    const auto add = [&](SpacePoint q) {
        nodes.push_back(q);
        const int at = static_cast<int>(nodes.size()) - 1;
        for (std::size_t f = 0; f < p.faces.size(); ++f) {
            const std::vector<int> holding = solids::FacesHolding(p, q);
            if (std::find(holding.begin(), holding.end(), static_cast<int>(f)) != holding.end())
                onFace[f].push_back(at);
        }
    };
    for (const int end : {0, 1})
        for (const int f : solids::FacesHolding(p, nodes[static_cast<std::size_t>(end)]))
            onFace[static_cast<std::size_t>(f)].push_back(end);
    for (const SpacePoint v : p.vertices) add(v);
    for (std::size_t a = 0; a < p.faces.size(); ++a)
        for (std::size_t b = a + 1; b < p.faces.size(); ++b)
            if (const auto edge = solids::SharedEdge(p, static_cast<int>(a), static_cast<int>(b)))
                for (int i = 1; i < perEdge; ++i)
                    add(Between(p.vertices[static_cast<std::size_t>(edge->from)],
                                p.vertices[static_cast<std::size_t>(edge->to)],
                                double(i) / perEdge));
    std::vector<std::vector<int>> faceOf(nodes.size());
    for (std::size_t f = 0; f < onFace.size(); ++f)
        for (const int n : onFace[f])
            faceOf[static_cast<std::size_t>(n)].push_back(static_cast<int>(f));
    std::vector<double> best(nodes.size(), INFINITY);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    best[0] = 0;
    queue.push({0, 0});
    while (!queue.empty()) {
        const double d = queue.top().first;
        const int node = queue.top().second;
        queue.pop();
        if (d > best[static_cast<std::size_t>(node)]) continue;
        if (node == 1) return d;
        for (const int f : faceOf[static_cast<std::size_t>(node)])
            for (const int next : onFace[static_cast<std::size_t>(f)]) {
                const double through = d + Distance(nodes[static_cast<std::size_t>(node)],
                                                    nodes[static_cast<std::size_t>(next)]);
                if (through < best[static_cast<std::size_t>(next)]) {
                    best[static_cast<std::size_t>(next)] = through;
                    queue.push({through, next});
                }
            }
    }
    return INFINITY;
}

struct Case {
    const char* name;
    Polyhedron solid;
    SpacePoint from, to;
};

std::vector<Case> Cases() {
    const Polyhedron prism = Prism(), tetra = Tetrahedron(), pyramid = Pyramid(2, 4),
                     steep = Pyramid(2, 1.5);
    const auto v = [](const Polyhedron& p, int i) {
        return p.vertices[static_cast<std::size_t>(i)];
    };
    return {
        {"prism A to F", prism, v(prism, 0), v(prism, 5)},
        {"prism A to the middle of EF", prism, v(prism, 0), Mid(v(prism, 4), v(prism, 5))},
        {"prism inside ABC to inside DEF", prism, {2, 1, 0}, {2.5, 2, 4}},
        {"prism B to inside CADF", prism, v(prism, 1), {1.5, 2, 1}},
        {"tetrahedron B to the middle of CD", tetra, v(tetra, 1), Mid(v(tetra, 2), v(tetra, 3))},
        {"tetrahedron inside ABC to inside ACD", tetra,
         Between(Mid(v(tetra, 0), v(tetra, 1)), v(tetra, 2), 0.3),
         Between(Mid(v(tetra, 2), v(tetra, 3)), v(tetra, 0), 0.4)},
        {"pyramid A to the middle of OC", pyramid, v(pyramid, 1),
         Mid(v(pyramid, 0), v(pyramid, 3))},
        {"pyramid base to side OCD",
         pyramid,
         {0.5, -0.3, 0},
         Between(Mid(v(pyramid, 3), v(pyramid, 4)), v(pyramid, 0), 0.5)},
        {"steep pyramid middle of OA to the middle of OC", steep, Mid(v(steep, 0), v(steep, 1)),
         Mid(v(steep, 0), v(steep, 3))},
        {"steep pyramid A to C", steep, v(steep, 1), v(steep, 3)},
    };
}

TEST(PolyhedronRoutes, ShortestMatchesTheSearchOverEdgePoints) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<FaceRoute> routes = solids::FindRoutes(c.solid, c.from, c.to);
        ASSERT_FALSE(routes.empty());
        const double mesh = MeshShortest(c.solid, c.from, c.to, 400);
        // The mesh's paths lie on the surface: never shorter than the true
        // shortest, and within a small step of it.
        EXPECT_LE(routes.front().length, mesh + 1e-9);
        EXPECT_NEAR(routes.front().length, mesh, 0.01);
        for (std::size_t i = 1; i < routes.size(); ++i)
            EXPECT_GE(routes[i].length, routes[i - 1].length);
    }
}

// Each route's points lie on the solid, it crosses each edge inside it,
// and its pieces add up to its length.
TEST(PolyhedronRoutes, EveryRouteLiesOnTheSurfaceAtItsLength) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const FaceRoute& route : solids::FindRoutes(c.solid, c.from, c.to)) {
            const std::vector<SpacePoint> path = solids::PathOf(c.solid, route, c.from, c.to);
            double length = 0;
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                EXPECT_FALSE(solids::FacesHolding(c.solid, path[i + 1]).empty());
                length += Distance(path[i], path[i + 1]);
            }
            EXPECT_NEAR(length, route.length, 1e-9);
            for (const double crossing : route.crossings) {
                EXPECT_GT(crossing, 0);
                EXPECT_LT(crossing, 1);
            }
        }
    }
}

// Worked out by hand on the nets.
TEST(PolyhedronRoutes, ShortestAsWorkedOutByHand) {
    const Polyhedron prism = Prism(), tetra = Tetrahedron(), pyramid = Pyramid(2, 4);
    struct Hand {
        const char* name;
        const Polyhedron& solid;
        SpacePoint from, to;
        double length;
        const char* edges;  // of the shortest, in the order crossed
    };
    const auto v = [](const Polyhedron& p, int i) {
        return p.vertices[static_cast<std::size_t>(i)];
    };
    const Hand hands[] = {
        // On the face CADF, 5 by 4.
        {"prism A to F", prism, v(prism, 0), v(prism, 5), std::sqrt(41.0), ""},
        // Over DF onto the top: E stands 9/5 along DF and 12/5 beyond it,
        // so the middle of EF is (5 + 9/5)/2 = 3.4 along AD's foot and
        // 4 + 1.2 = 5.2 up; AM² = 3.4² + 5.2² = 38.6.
        {"prism A to the middle of EF", prism, v(prism, 0), Mid(v(prism, 4), v(prism, 5)),
         std::sqrt(38.6), "DF"},
        // B and the middle of CD on one face: the median of a triangle of
        // side 4, 2√3.
        {"tetrahedron B to the middle of CD", tetra, v(tetra, 1), Mid(v(tetra, 2), v(tetra, 3)),
         2 * std::sqrt(3.0), ""},
        // Two sides at O of cos 7/8 each: cos∠AOM = 2(7/8)² − 1 = 17/32,
        // AM² = 16 + 4 − 16 × 17/32 = 11.5.
        {"pyramid A to the middle of OC", pyramid, v(pyramid, 1), Mid(v(pyramid, 0), v(pyramid, 3)),
         std::sqrt(11.5), nullptr},
    };
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.name);
        const std::vector<FaceRoute> routes = solids::FindRoutes(h.solid, h.from, h.to);
        ASSERT_FALSE(routes.empty());
        EXPECT_NEAR(routes.front().length, h.length, 1e-9);
        if (h.edges == nullptr) continue;
        std::string edges;
        for (const solids::Edge& e : routes.front().edges) {
            edges += edges.empty() ? "" : ",";
            edges += solids::EdgeName(h.solid, e);
        }
        EXPECT_EQ(edges, h.edges);
    }
    // Both ways round the pyramid's apex, over OB and over OD, tie.
    const std::vector<FaceRoute> fan =
        solids::FindRoutes(pyramid, v(pyramid, 1), Mid(v(pyramid, 0), v(pyramid, 3)));
    ASSERT_GE(fan.size(), 2u);
    EXPECT_NEAR(fan[1].length, fan[0].length, 1e-9);
}

// Exact where a pupil can work the legs out: along an edge and square to
// it, in quarters or quarters of √3 on the tetrahedron's net of equilateral
// triangles; otherwise only the decimal, as measured.
TEST(PolyhedronRoutes, WrittenExactlyOnlyWhereTheLegsAreKnown) {
    const Polyhedron prism = Prism(), tetra = Tetrahedron(), pyramid = Pyramid(2, 4);
    const auto v = [](const Polyhedron& p, int i) {
        return p.vertices[static_cast<std::size_t>(i)];
    };
    struct Written {
        const char* name;
        const Polyhedron& solid;
        SpacePoint from, to;
        const char* edges;  // the route's
        const char* text;
    };
    const Written cases[] = {
        // Over BE, 3 + 2 along and 2 up; over BC the same.
        {"prism over BE", prism, v(prism, 0), {3, 2, 2}, "BE", "√29 ≈ 5.39"},
        // Over DF: 3.4 and 5.2 are no quarters.
        {"prism over DF", prism, v(prism, 0), Mid(v(prism, 4), v(prism, 5)), "DF", "≈ 6.21"},
        // ABC and ACD make a rhombus; B to the middle of CD is √7 a/2.
        {"tetrahedron over AC", tetra, v(tetra, 1), Mid(v(tetra, 2), v(tetra, 3)), "AC",
         "2√7 ≈ 5.29"},
        {"tetrahedron on BCD", tetra, v(tetra, 1), Mid(v(tetra, 2), v(tetra, 3)), "", "2√3 ≈ 3.46"},
        {"pyramid over OB", pyramid, v(pyramid, 1), Mid(v(pyramid, 0), v(pyramid, 3)), "OB",
         "≈ 3.39"},
    };
    const auto named = [](const Polyhedron& p, const std::vector<FaceRoute>& routes,
                          const std::string& edges) -> const FaceRoute* {
        for (const FaceRoute& r : routes) {
            std::string name;
            for (const solids::Edge& e : r.edges) {
                name += name.empty() ? "" : ",";
                name += solids::EdgeName(p, e);
            }
            if (name == edges) return &r;
        }
        return nullptr;
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FaceRoute> routes = solids::FindRoutes(c.solid, c.from, c.to);
        const FaceRoute* route = named(c.solid, routes, c.edges);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(exercise::AsWritten(solids::WrittenLengthOf(c.solid, *route, c.from, c.to)),
                  c.text);
    }
    EXPECT_NEAR(solids::FindRoutes(prism, v(prism, 0), {3, 2, 2}).front().length, std::sqrt(29.0),
                1e-9);
    // The tetrahedron's legs: along AC, 3; square to it, √3 (B is 2√3 from
    // AC, the middle of CD √3 beyond it, and 3 along from A's end or 1 from
    // C's).
    const std::vector<FaceRoute> routes =
        solids::FindRoutes(tetra, v(tetra, 1), Mid(v(tetra, 2), v(tetra, 3)));
    const auto legs = solids::ExactLegs(tetra, *named(tetra, routes, "AC"), v(tetra, 1),
                                        Mid(v(tetra, 2), v(tetra, 3)));
    ASSERT_TRUE(legs.has_value());
    const double a = legs->along.whole * std::sqrt(double(legs->along.radicand)) /
                     double(legs->along.denominator);
    const double b = legs->across.whole * std::sqrt(double(legs->across.radicand)) /
                     double(legs->across.denominator);
    EXPECT_NEAR(a * a + b * b, 28, 1e-9);
    EXPECT_FALSE(solids::ExactLegs(
        pyramid,
        solids::FindRoutes(pyramid, v(pyramid, 1), Mid(v(pyramid, 0), v(pyramid, 3))).front(),
        v(pyramid, 1), Mid(v(pyramid, 0), v(pyramid, 3))));
}

// Opened to 90°, each route's faces lie in one plane, each keeps its
// corners' distances, and the string is one straight line at its length.
TEST(PolyhedronRoutes, EachNetIsFlatRigidAndCarriesAStraightString) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const FaceRoute& route : solids::FindRoutes(c.solid, c.from, c.to)) {
            const solids::OpenedNet net(c.solid, route, 90);
            const SpacePoint n = net.normal(0);
            const SpacePoint o = net.at(0, c.from);
            for (int i = 0; i < static_cast<int>(route.faces.size()); ++i) {
                const SpacePoint ni = net.normal(i);
                EXPECT_NEAR(scene::Dot(ni, n), 1, 1e-9);
                const std::vector<int>& loop =
                    c.solid
                        .faces[static_cast<std::size_t>(route.faces[static_cast<std::size_t>(i)])];
                for (std::size_t k = 0; k < loop.size(); ++k) {
                    const SpacePoint a = c.solid.vertices[static_cast<std::size_t>(loop[k])];
                    const SpacePoint b =
                        c.solid.vertices[static_cast<std::size_t>(loop[(k + 1) % loop.size()])];
                    EXPECT_NEAR(Distance(net.at(i, a), net.at(i, b)), Distance(a, b), 1e-9);
                    EXPECT_NEAR(scene::Dot(scene::Minus(net.at(i, a), o), n), 0, 1e-9);
                }
            }
            const int last = static_cast<int>(route.faces.size()) - 1;
            EXPECT_NEAR(Distance(net.at(0, c.from), net.at(last, c.to)), route.length, 1e-9);
            // The view the net glides to looks at its outside.
            const double t = net.theta() * M_PI / 180, f = net.phi() * M_PI / 180;
            const SpacePoint view{std::cos(f) * std::cos(t), std::cos(f) * std::sin(t),
                                  std::sin(f)};
            EXPECT_GT(scene::Dot(view, n), 0.99);
        }
    }
}

TEST(PolyhedronRoutes, NoneFromAPointOffTheSurface) {
    const Polyhedron prism = Prism();
    EXPECT_TRUE(solids::FindRoutes(prism, {1, 1, 2}, prism.vertices[0]).empty());
    EXPECT_TRUE(solids::FindRoutes(prism, prism.vertices[0], {9, 0, 0}).empty());
}

}  // namespace
