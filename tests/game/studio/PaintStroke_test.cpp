#include "game/studio/PaintStroke.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using lq::Vec2;

TEST(PaintStroke, StampsStartAtTheLastPointAndStopShortOfTheNewOne) {
    std::vector<Vec2> c = paint_stroke::stamp_centres({0, 0}, {10, 0}, 2.5f);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(c[3].x, 7.5f) << "the stamp at the new point belongs to the next segment";
    EXPECT_TRUE(paint_stroke::stamp_centres({3, 3}, {3, 3}, 1).empty()) << "a finger held still";
    EXPECT_TRUE(paint_stroke::stamp_centres({0, 0}, {10, 0}, 0).empty());
}

TEST(PaintStroke, OverlapIsStrictOnBothAxes) {
    lq::Rect canvas{{0, 0}, {64, 48}};
    EXPECT_TRUE(lq::overlaps({{-4, -4}, {0.5f, 0.5f}}, canvas));
    EXPECT_FALSE(lq::overlaps({{-4, 10}, {0, 14}}, canvas)) << "touching the left edge";
    EXPECT_FALSE(lq::overlaps({{10, 48}, {14, 52}}, canvas)) << "touching the bottom";
}

// The band's strip: 33 angles (-0.2 to 6.2) of a p wedge and a t wedge,
// unrolled into its triangles, then the rectangle's two.
TEST(PaintStroke, BandIsBothDiscsAsWedgesInOneStripThenTheRectangle) {
    Vec2 p{10, 10}, t{30, 10};
    float r = 4;
    std::vector<lq::Vertex> v = paint_stroke::band(p, t, r, lq::Color{0.2f, 0.4f, 0.6f, 1});
    const std::size_t strip = 33 * 6;
    ASSERT_EQ(v.size(), (strip - 2) * 3 + 6);
    // The strip's first triangle is the p wedge at -0.2, its fourth the t wedge.
    EXPECT_EQ(v[0].position, p);
    EXPECT_NEAR(v[1].position.x, p.x + r * std::sin(-0.2f), 1e-4);
    EXPECT_NEAR(v[1].position.y, p.y + r * std::cos(-0.2f), 1e-4);
    EXPECT_NEAR(v[2].position.x, p.x, 1e-4);
    EXPECT_NEAR(v[2].position.y, p.y + r, 1e-4);
    EXPECT_EQ(v[9].position, t);
    for (const lq::Vertex& x : v) {
        EXPECT_EQ(x.uv, (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(x.color, (lq::Color{0.2f, 0.4f, 0.6f, 1}));
        float along = std::clamp(x.position.x, p.x, t.x);
        EXPECT_LE((x.position - Vec2{along, 10}).length(), r + 1e-3) << "inside the capsule";
    }
    // The rectangle: p + n, p - n, t - n, t + n with n the perpendicular of length r.
    const lq::Vertex* rect = v.data() + v.size() - 6;
    EXPECT_NEAR(rect[0].position.y, 14, 1e-4);
    EXPECT_NEAR(rect[1].position.y, 6, 1e-4);
    EXPECT_EQ(rect[2].position, (Vec2{30, 6}));
    EXPECT_EQ(rect[5].position, (Vec2{30, 14}));
    EXPECT_TRUE(paint_stroke::band(p, p, r, {}).empty());
}

}  // namespace
