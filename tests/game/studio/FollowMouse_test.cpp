/*
 * Checks how a brush trails the pointer, by feeding world positions through the camera one frame
 * at a time. It moves a fixed share of the remaining distance while pressed and stays still
 * otherwise.
 */
#include "game/studio/FollowMouse.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/fixture.h"

namespace {

struct Brush : lq::testing::EngineFixture {
    lq::Object& brush = scene->create("Brush");
    FollowMouse& follow = brush.add<FollowMouse>();

    void pointer(lq::Vec2 world, bool pressed) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        frame();
    }
    lq::Vec3 at() const { return brush.transform().position(); }
};

TEST(FollowMouse, CoversThirtyPercentOfTheWayEachFrameWhileHeld) {
    Brush b;
    b.brush.transform().set_position({0, 0, 0});
    b.pointer({2, 1}, true);
    EXPECT_NEAR(b.at().x, 0.6f, 1e-4);
    EXPECT_NEAR(b.at().y, 0.3f, 1e-4);
    b.pointer({2, 1}, true);
    // The share applies to what is left: x goes from 0.6 to 0.6 + 0.42 = 1.02, not to 1.2.
    EXPECT_NEAR(b.at().x, 0.6f + 1.4f * 0.3f, 1e-4);
    EXPECT_NEAR(b.at().y, 0.3f + 0.7f * 0.3f, 1e-4);
}

TEST(FollowMouse, StaysPutWithThePointerUp) {
    Brush b;
    b.brush.transform().set_position({1, -1, 0});
    b.pointer({3, 2}, false);
    b.pointer({-3, 2}, false);
    EXPECT_EQ(b.at(), (lq::Vec3{1, -1, 0}));
}

TEST(FollowMouse, AnotherSpeedFromTheScene) {
    Brush b;
    // A speed of 1 covers the whole distance in one frame.
    b.follow.moveSpeed = 1;
    b.pointer({2, -1}, true);
    EXPECT_NEAR(b.at().x, 2, 1e-4);
    EXPECT_NEAR(b.at().y, -1, 1e-4);
}

}  // namespace
