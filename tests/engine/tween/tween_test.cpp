/*
 * Adds tweens to the engine, advances simulated time and checks the values they leave on their
 * targets. Most tests count frames of 1/60 s; those whose times are not whole frames step the
 * engine by seconds instead. The running count shows whether a tween has ended or is still held by
 * the engine.
 */
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Gives the fade tween a colour to act on; c is public so the test can read the alpha directly.
struct Tinted : Component, Colored {
    Color c{1, 1, 1, 1};
    Color color() const override { return c; }
    void set_color(Color v) override { c = v; }
};

TEST(Tween, EveryKindLandsExactlyOnItsTargetAfterItsDuration) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    auto& tint = o.add<Tinted>();
    o.transform().set_local_position({1, 1, 0});
    f.engine.tweens.add(tween::move_local_x(o, 3.3f).duration(0.5f));
    f.engine.tweens.add(tween::scale(o, {1.2f, 0.7f, 1}).duration(0.5f).ease(Ease::OutBounce));
    f.engine.tweens.add(tween::rotate_local_z(o, -5).duration(0.5f).ease(Ease::Linear));
    f.engine.tweens.add(tween::fade(o, 0).duration(0.5f));
    // 0.5 s is 30 frames, so after 29 the move must still be short of its target and the next
    // frame has to finish it.
    f.frames(29);
    EXPECT_NE(o.transform().local_position().x, 3.3f);
    f.frame();
    // Exact equality on purpose: the last frame has to set the target itself, not a sum that is
    // off by rounding. y keeps its 1 because only x is tweened.
    EXPECT_EQ(o.transform().local_position(), (Vec3{3.3f, 1, 0}));
    EXPECT_EQ(o.transform().local_scale(), (Vec3{1.2f, 0.7f, 1}));
    EXPECT_EQ(o.transform().local_rotation().z, -5);
    EXPECT_EQ(tint.c.a, 0);
    EXPECT_EQ(f.engine.tweens.running(), 0u);
}

TEST(Tween, StartValueIsTakenAfterTheDelay) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    f.engine.tweens.add(tween::move_local_y(o, 10).duration(1).delay(0.5f).ease(Ease::Linear));
    f.frames(15);
    o.transform().set_local_position({0, 4, 0});
    // The first 15 frames finish the 30-frame delay, and the other 30 are half of the 1 s move: 4
    // + (10 - 4) / 2 = 7. A start value taken when the tween was added would give 5.
    f.frames(15 + 30);
    EXPECT_NEAR(o.transform().local_position().y, 7, 1e-3);  // halfway from 4, not from 0
}

TEST(Tween, SpeedSetsDurationFromDistance) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    f.engine.tweens.add(tween::move_local_x(o, 0.1f).speed(0.5f).ease(Ease::Linear));
    f.frames(11);
    EXPECT_LT(o.transform().local_position().x, 0.1f);
    f.frame();  // 0.1 / 0.5 = 0.2 s = 12 frames
    EXPECT_EQ(o.transform().local_position().x, 0.1f);
}

TEST(Tween, PingPongLegTakesExactlyItsDurationAndLoopsForever) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    o.transform().set_local_rotation({0, 0, 5});
    // the wobble of a button: +5 to -5 at 45 degrees per second, 10/45 s a leg
    f.engine.tweens.add(
        tween::rotate_local_z(o, -5).speed(45).ease(Ease::Linear).loop(Loop::PingPong));
    double leg = 10.0 / 45;
    // A leg of 10/45 s is 13.33 frames, so whole frames would never stop at its end; stepping by
    // seconds does.
    f.engine.step(leg);
    EXPECT_NEAR(o.transform().local_rotation().z, -5, 1e-4);
    f.engine.step(leg);
    EXPECT_NEAR(o.transform().local_rotation().z, 5, 1e-4);
    // Half of the third leg, which again runs from 5 to -5, so the angle is at 0.
    f.engine.step(leg / 2);
    EXPECT_NEAR(o.transform().local_rotation().z, 0, 1e-3);
    EXPECT_EQ(f.engine.tweens.running(), 1u);
}

TEST(Tween, RestartJumpsBackAndShortestAngleGoesTheShortWay) {
    testing::EngineFixture f;
    Object& a = f.scene->create("a");
    f.engine.tweens.add(
        tween::move_local_x(a, 1).duration(1).ease(Ease::Linear).loop(Loop::Restart));
    // One full pass takes 1 s and the remaining 0.25 s counts towards the next pass, so x is 0.25
    // rather than back at 0.
    f.engine.step(1.25);
    EXPECT_NEAR(a.transform().local_position().x, 0.25f, 1e-4);

    Object& b = f.scene->create("b");
    b.transform().set_local_rotation({0, 0, 350});
    f.engine.tweens.add(
        tween::rotate_local_z(b, 10).duration(1).ease(Ease::Linear).shortest_angle());
    // From 350 the short way to 10 is 20 degrees up, towards 370, so halfway is 360. Going
    // straight down to 10 would read 180 here. The angle is not wrapped back to 0 on the way.
    f.engine.step(0.5);
    EXPECT_NEAR(b.transform().local_rotation().z, 360, 1e-3);
}

TEST(Tween, RunsOnInactiveTargetsAndEndsWhenTargetIsDestroyed) {
    testing::EngineFixture f;
    Object& o = f.scene->create("o");
    o.set_active(false);
    f.engine.tweens.add(tween::move_local_x(o, 2).duration(0.1f));
    f.frames(6);
    EXPECT_EQ(o.transform().local_position().x, 2);
    Object& gone = f.scene->create("gone");
    f.engine.tweens.add(tween::move_local_x(gone, 2).duration(1));
    // Lets the tween run for a frame before its target goes, so it is ended in mid-flight with
    // most of its 1 s left.
    f.frame();
    f.engine.destroy(gone);
    f.frames(2);
    EXPECT_EQ(f.engine.tweens.running(), 0u);
}

}  // namespace
}  // namespace lq
