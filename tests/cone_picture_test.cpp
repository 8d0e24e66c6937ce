// The cone's side as it flattens, and its picture on the canvas, against
// the cone, the sector and a projection worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "cone/Picture.h"
#include "cone/Sheet.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "support/HandGeometry.h"
#include "support/RecordCanvas.h"

namespace {

using cone::Cone;
using cone::SpacePoint;
using toolkit::CanvasOp;
using toolkit::PenStyle;
using namespace testing_support;

constexpr double kPi = 3.14159265358979323846;

TEST(ConeSheet, ClosedItIsTheConeAndFlatTheSector) {
    const Cone c{1, 3};
    // In lengths, about 2.83. Points are half a length and the cone is centred on its axis, so O
    // lies at z = height/4 and the base at -height/4.
    const double height = std::sqrt(8.0);  // √(ℓ² - r²)
    for (const double out : {0.0, 1.0, 2.2, 3.0}) {
        // The end values ±π/3 are the two cuts. Closed, they come to azimuth 0 and 2π, the same
        // line, so the side has to meet itself there.
        for (const double turn : {-kPi / 3, -0.4, 0.0, 0.9, kPi / 3}) {
            SCOPED_TRACE(::testing::Message() << out << " " << turn);
            // Closed: a third of the way out from the axis for each unit out,
            // at the azimuth π + 3 turn.
            const SpacePoint closed = cone::SheetPoint(c, 0, out, turn);
            // Across is out × r/ℓ = out/3, halved into points: at the rim, out = 3, that gives
            // 0.5.
            EXPECT_NEAR(closed.x, out / 6 * std::cos(kPi + 3 * turn), 1e-12);
            EXPECT_NEAR(closed.y, out / 6 * std::sin(kPi + 3 * turn), 1e-12);
            // At out = 3 this is height/4 - height/2 = -height/4, the base plane.
            EXPECT_NEAR(closed.z, height / 4 - out / 2 * height / 3, 1e-12);
            // Flat: the sector in O's plane, the line opposite A along -x.
            const SpacePoint flat = cone::SheetPoint(c, 90, out, turn);
            EXPECT_NEAR(flat.x, -out / 2 * std::cos(turn), 1e-12);
            EXPECT_NEAR(flat.y, -out / 2 * std::sin(turn), 1e-12);
            EXPECT_NEAR(flat.z, height / 4, 1e-12);
        }
    }
}

TEST(ConeSheet, FlatteningKeepsTheSlantAndTheRimsLength) {
    const Cone c{1, 3};
    const double half = kPi / 3;  // the sector's half angle, 60°
    // The ends are the closed cone and the flat sector; the stages between must bend the side
    // without stretching it.
    for (const double unfold : {0.0, 30.0, 45.0, 80.0, 90.0}) {
        SCOPED_TRACE(unfold);
        double rim = 0;
        // Chords fall short of the arc. On the closed rim, radius 0.5 in points, 4000 of them lose
        // about 3e-7 in all, inside the tolerance of 1e-6; far fewer pieces would fail.
        constexpr int kPieces = 4000;
        SpacePoint from = cone::SheetPoint(c, unfold, 3, -half);
        for (int i = 1; i <= kPieces; ++i) {
            const SpacePoint to = cone::SheetPoint(c, unfold, 3, -half + 2 * half * i / kPieces);
            rim += Distance(from, to);
            from = to;
        }
        EXPECT_NEAR(rim, kPi, 1e-6);  // 2πr in lengths, half that in points
        for (const double turn : {-half, 0.0, 0.5})
            EXPECT_NEAR(Distance(cone::Apex(c), cone::SheetPoint(c, unfold, 3, turn)), 1.5, 1e-12);
    }
}

// The view worked out by hand, for theta and phi degrees.
struct HandView {
    // Degrees, as scene::SetViewDirection takes them, so a test can hand the same pair to both.
    double theta, phi;
    toolkit::UserPoint project(SpacePoint p) const {
        return ProjectedByHand(theta, phi, p.x, p.y, p.z);
    }
    // The closed cone's outward normal at azimuth psi, against the view;
    // the slant makes the angle asin(r/ℓ) with the axis.
    double facing(double psi, double r, double slant) const {
        // For r 1, ℓ 3 the sine is 1/3 and the cosine about 0.943. The normal leans upward by that
        // sine and has length 1; a result of zero or more counts as facing the viewer.
        const double sine = r / slant, cosine = std::sqrt(1 - sine * sine);
        return Dot({cosine * std::cos(psi), cosine * std::sin(psi), sine},
                   ViewDirection(theta, phi));
    }
};

// Each draw sets the view, empties the record and draws once, so the lines a test then looks up
// belong to that one picture, even when it loops over views.
class ConePicture : public ::testing::Test {
  protected:
    void draw(const Cone& c, double theta, double phi, cone::PictureState state) {
        scene::SetViewDirection(s_, theta, phi);
        canvas_.Clear();
        cone::DrawCone(s_, canvas_, c, state);
    }
    std::vector<const CanvasOp*> linesBetween(toolkit::UserPoint a, toolkit::UserPoint b) const {
        return LinesBetween(canvas_, a, b);
    }
    scene::Scene s_;
    RecordCanvas canvas_;
};

// A point of the closed cone's rim in points, with psi measured from A's line; both the radius and
// the height are halved from lengths.
SpacePoint RimAt(const Cone& c, double psi) {
    const double height = std::sqrt(c.slant * c.slant - c.radius * c.radius);
    return {c.radius / 2 * std::cos(psi), c.radius / 2 * std::sin(psi), -height / 4};
}

TEST_F(ConePicture, TheRimIsDottedWhereTheSideTurnsAwayAndSolidSeenFromBelow) {
    const Cone c{1, 3};
    const HandView views[] = {{50, 16}, {130, 30}, {-60, 5}, {200, -20}};
    for (const HandView& view : views) {
        SCOPED_TRACE(::testing::Message() << view.theta << " " << view.phi);
        draw(c, view.theta, view.phi, {1.5, 0});
        const int pieces = cone::kRimPieces;
        for (int i = 0; i < pieces; ++i) {
            // The ends must be the very angles the picture divides its rim at, equal pieces from
            // azimuth 0, or the lookup finds no line.
            const double a = 2 * kPi * i / pieces, b = 2 * kPi * (i + 1) / pieces;
            const std::vector<const CanvasOp*> piece =
                linesBetween(view.project(RimAt(c, a)), view.project(RimAt(c, b)));
            // Stops the test before front() is called on an empty vector, and refuses a piece
            // drawn twice, whose style would be ambiguous.
            ASSERT_EQ(piece.size(), 1u) << i;
            // From below, as at phi -20, the whole rim shows. From above, the facing at the
            // piece's middle decides for all of it.
            const bool seen = view.phi < 0 || view.facing((a + b) / 2, 1, 3) >= 0;
            EXPECT_EQ(piece.front()->style, seen ? PenStyle::Solid : PenStyle::Dotted) << i;
        }
    }
}

TEST_F(ConePicture, TheOutlineRunsFromTheApexToWhereTheSideTurnsAway) {
    const Cone c{1, 3};
    const SpacePoint apex{0, 0, std::sqrt(8.0) / 4};
    for (const double theta : {50.0, 170.0, 300.0}) {
        SCOPED_TRACE(theta);
        const HandView view{theta, 25};
        draw(c, theta, 25, {1.5, 0});
        // Where the facing changes sign round the rim, found by bisection.
        int outlines = 0;
        for (int i = 0; i < 360; ++i) {
            double a = 2 * kPi * i / 360, b = 2 * kPi * (i + 1) / 360;
            // Only a degree in which the facing changes sign holds an outline; the rest are passed
            // over.
            if ((view.facing(a, 1, 3) >= 0) == (view.facing(b, 1, 3) >= 0)) continue;
            // Sixty halvings take the one degree bracket down to the limit of a double. The end
            // whose sign matches the middle moves, so a keeps its sign throughout and stays a
            // valid reference.
            for (int step = 0; step < 60; ++step) {
                const double m = (a + b) / 2;
                ((view.facing(m, 1, 3) >= 0) == (view.facing(a, 1, 3) >= 0) ? a : b) = m;
            }
            // More than one line may join these two points, so one solid line among them is
            // enough.
            bool solid = false;
            for (const CanvasOp* line : linesBetween(view.project(apex), view.project(RimAt(c, a))))
                solid = solid || line->style == PenStyle::Solid;
            EXPECT_TRUE(solid) << a;
            ++outlines;
        }
        // Also fails if no change of sign was found, when the checks inside the loop would never
        // have run.
        EXPECT_EQ(outlines, 2);
    }
}

TEST_F(ConePicture, FlatTheSectorHasItsAngleAndTheShortestLoopIsTheChordOrGoesThroughO) {
    // Central angles of 120°, 60°, 180° and 240°. At 180° the chord itself passes through O, so
    // that case already counts as through the apex.
    const struct {
        Cone c;
        bool throughApex;
    } cases[] = {{{1, 3}, false}, {{0.5, 3}, false}, {{1.5, 3}, true}, {{2, 3}, true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(::testing::Message() << t.c.radius << " " << t.c.slant);
        const HandView above{90, 90};
        // P goes where the loop is shortest: for r 1, ℓ 3 at 3 × cos 60° = 1.5 from O, and at O
        // itself once the angle reaches 180°.
        draw(t.c, 90, 90, {cone::ShortestDistanceOfP(t.c), 90});
        const double half = kPi * t.c.radius / t.c.slant;
        const double z = std::sqrt(t.c.slant * t.c.slant - t.c.radius * t.c.radius) / 4;
        const SpacePoint o{0, 0, z};
        // For r 2, ℓ 3 half is 120°, so x is +0.75: A lies beyond O, and the chord AA′ would cross
        // the gap the sector leaves open.
        const SpacePoint a{-t.c.slant / 2 * std::cos(half), t.c.slant / 2 * std::sin(half), z};
        const SpacePoint a2{-t.c.slant / 2 * std::cos(half), -t.c.slant / 2 * std::sin(half), z};
        // The two cuts, and the angle between them on the canvas.
        const toolkit::UserPoint po = above.project(o), pa = above.project(a),
                                 pa2 = above.project(a2);
        ASSERT_FALSE(linesBetween(po, pa).empty());
        ASSERT_FALSE(linesBetween(po, pa2).empty());
        const double angle = std::acos(
            ((pa.x - po.x) * (pa2.x - po.x) + (pa.y - po.y) * (pa2.y - po.y)) /
            (std::hypot(pa.x - po.x, pa.y - po.y) * std::hypot(pa2.x - po.x, pa2.y - po.y)));
        const double expected = 360 * t.c.radius / t.c.slant;
        // acos gives at most 180°, so the 240° sector is compared by the 120° left over.
        EXPECT_NEAR(angle * 180 / kPi, expected > 180 ? 360 - expected : expected, 1e-4);
        // Every piece of the loop on the chord AA′, or on the cuts through O.
        int pieces = 0;
        for (const CanvasOp& op : canvas_.record()) {
            // Width 4 picks out the string; other lines and other kinds of drawing are skipped.
            if (op.kind != CanvasOp::Kind::Line || op.width != 4) continue;
            ++pieces;
            for (const toolkit::UserPoint end :
                 {toolkit::UserPoint{op.x1, op.y1}, toolkit::UserPoint{op.x2, op.y2}}) {
                // The distance of this end from the line through p and q: the cross product over
                // the length of pq.
                const auto off = [&](toolkit::UserPoint p, toolkit::UserPoint q) {
                    return std::fabs((q.x - p.x) * (end.y - p.y) - (q.y - p.y) * (end.x - p.x)) /
                           std::hypot(q.x - p.x, q.y - p.y);
                };
                // Through O the loop runs along both cuts, so an end need lie on only one of them
                // and the nearer counts.
                const double away =
                    t.throughApex ? std::min(off(po, pa), off(po, pa2)) : off(pa, pa2);
                EXPECT_NEAR(away, 0, 1e-5);
            }
        }
        // Without any piece of string the loop above would check nothing and still pass.
        EXPECT_GT(pieces, 0);
    }
}

TEST_F(ConePicture, ADragOnTheLineFromOOppositeAPutsPWhereThePupilPoints) {
    const Cone c{1, 3};
    for (const double unfold : {0.0, 45.0, 90.0}) {
        SCOPED_TRACE(unfold);
        scene::SetViewDirection(s_, 200, 40);
        // Fetched anew at each stage, since the rim's point swings outward as the side flattens
        // while O stays.
        const SpacePoint o = cone::Apex(c), rim = cone::RimOppositeA(c, unfold);
        EXPECT_NEAR(Distance(o, rim), 1.5, 1e-12);  // the slant, in points
        const SpacePoint third{o.x + (rim.x - o.x) / 3, o.y + (rim.y - o.y) / 3,
                               o.z + (rim.z - o.z) / 3};
        // The pointer's place comes from the hand projection, not the scene's, so an error in the
        // scene's view cannot cancel itself out on the way back.
        const toolkit::UserPoint at = HandView{200, 40}.project(third);
        const std::optional<double> ratio = scene::DraggedAlong(s_, o, rim, at.x, at.y);
        // The ratio may be absent, and reading an empty optional is undefined, so the test must
        // stop here first.
        ASSERT_TRUE(ratio.has_value());
        EXPECT_NEAR(*ratio, 1.0 / 3, 1e-6);
    }
}

}  // namespace
