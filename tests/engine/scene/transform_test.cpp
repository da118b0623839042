/*
 * Checks the arithmetic between local and world space under parents that are moved, turned and
 * unevenly scaled, and what reparenting does to pose and sibling order. Expected values are worked
 * out by hand and compared through expect_near, as the turns leave small rounding errors.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldAndLocalThroughRotatedUnevenlyScaledParent) {
    testing::EngineFixture f;
    Object& parent = f.scene->create("parent");
    parent.transform().set_local_position({1, 2, 0});
    parent.transform().set_local_rotation({0, 0, 90});
    parent.transform().set_local_scale({2, 3, 1});
    Object& child = parent.add_child(std::make_unique<Object>("child"));
    child.transform().set_local_position({1, 1, 0});
    // scale (2,3) then a quarter turn: (1,1) -> (2,3) -> (-3,2), then moved by (1,2)
    expect_near(child.transform().position(), {-2, 4, 0});
    // The same steps undone: (1,6) less (1,2) is (0,4), a quarter turn back gives (4,0), and
    // dividing by (2,3) leaves (2,0).
    child.transform().set_position({1, 2 + 4, 0});
    expect_near(child.transform().local_position(), {2, 0, 0});
    Vec3 back = parent.transform().inverse_transform_point(
        parent.transform().transform_point({0.3f, -0.7f, 0}));
    expect_near(back, {0.3f, -0.7f, 0});
}

TEST(Transform, ReparentKeepsOrResetsWorldPose) {
    testing::EngineFixture f;
    Object& a = f.scene->create("a");
    a.transform().set_local_position({5, 0, 0});
    a.transform().set_local_rotation({0, 0, 30});
    Object& b = f.scene->create("b");
    b.transform().set_local_position({1, 1, 0});
    // With true the world pose is kept, so b stays at (1,1) unturned although a sits at (5,0)
    // turned by 30 degrees.
    b.set_parent(&a, true);
    expect_near(b.transform().position(), {1, 1, 0});
    EXPECT_NEAR(b.transform().rotation().z, 0, 1e-4);
    // A null parent makes b a root again, placed after a, hence index 1.
    b.set_parent(nullptr, false);
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_EQ(b.sibling_index(), 1);
    b.set_sibling_index(0);
    EXPECT_EQ(f.scene->roots()[0].get(), &b);
}

TEST(Transform, SkewedChildIsNotARotatedRectangle) {
    testing::EngineFixture f;
    Object& parent = f.scene->create("parent");
    parent.transform().set_local_scale({2, 1, 1});
    Object& child = parent.add_child(std::make_unique<Object>("child"));
    child.transform().set_local_rotation({0, 0, 45});
    Affine2 m = child.transform().world_matrix();
    Vec2 x = m.apply_vector({1, 0}), y = m.apply_vector({0, 1});
    // the images of the axes are no longer perpendicular: the child is skewed
    EXPECT_GT(std::abs(x.x * y.x + x.y * y.y), 0.5f);
}

}  // namespace
}  // namespace lq
