// Moving a point along a line of a solid by dragging it and with the keys,
// seen from theta 0 and phi 0, where (x, y, z) lies at (y, z) on the canvas.
#include <gtest/gtest.h>

#include <optional>

#include "scene/Projection.h"
#include "scene/ScreenLine.h"

namespace {

using scene::ScreenKey;
using scene::SpacePoint;

class ScreenLine : public ::testing::Test {
  protected:
    void SetUp() override { scene::SetViewDirection(s_, 0, 0); }
    scene::Scene s_;
};

TEST_F(ScreenLine, ADragPutsThePointAtTheFootOfThePerpendicularKeptBetweenTheEnds) {
    const SpacePoint bottom{0, 0, -1}, top{0, 0, 1};
    const struct {
        const char* what;
        double x, y;
        std::optional<double> at;
    } cases[] = {
        {"beside the middle", 0.5, 0, 0.5},    {"just inside a unit", -0.999, 0.2, 0.6},
        {"a unit away", 1.0, 0, std::nullopt}, {"past the top", 0.2, 3, 1.0},
        {"past the bottom", 0.2, -5, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> at = scene::DraggedAlong(s_, bottom, top, c.x, c.y);
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (at) {
            EXPECT_NEAR(*at, *c.at, 1e-7);
        }
    }
    // Along the view the line is a point on the canvas: no drag.
    EXPECT_FALSE(scene::DraggedAlong(s_, {-1, 0, 0}, {1, 0, 0}, 0, 0).has_value());
}

TEST_F(ScreenLine, TheKeysMoveThePointTheWayTheyPointOnTheCanvas) {
    // From (0, 0) up and to the right to (1, 1) on the canvas.
    const SpacePoint from{0, 0, 0}, to{0, 1, 1};
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, from, to, 0.5, ScreenKey::Up, 0.05), 0.55);
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, from, to, 0.5, ScreenKey::Right, 0.05), 0.55);
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, from, to, 0.5, ScreenKey::Down, 0.05), 0.45);
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, from, to, 0.5, ScreenKey::Left, 0.05), 0.45);
    // The same line the other way round: ↑ still goes up the canvas.
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, to, from, 0.5, ScreenKey::Up, 0.05), 0.45);
    // Kept between the ends, and still on an upright line for ← and →.
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, from, to, 0.98, ScreenKey::Up, 0.05), 1.0);
    EXPECT_DOUBLE_EQ(scene::KeyedAlong(s_, {0, 0, -1}, {0, 0, 1}, 0.3, ScreenKey::Right, 0.05),
                     0.3);
}

}  // namespace
