/*
 * Steps a sprite animation through simulated time and checks which frame is on show at each
 * moment. The fixture gives one card three named sprites and a wait of 0.25 s, and a second object
 * serves as the target for backward playback. The cases cover a single pass, looping, overlapping
 * passes, reverse playback and reactivation.
 */
#include "game/shell/BlinkAnimation.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

// Times are seconds on the engine's clock, which reads 0 when the screen
// opens: the animation starts then, as its object becomes active.
struct Blinking : ShellScreen {
    lq::Sprite a, b, c;
    BlinkAnimation* blink;
    lq::SpriteRenderer* own;
    lq::SpriteRenderer* other;

    explicit Blinking(bool loop) : ShellScreen(screen::kMatchPlay) {
        a.name = "A";
        b.name = "B";
        c.name = "C";
        lq::Object& card = add("Card");
        own = &card.add<lq::SpriteRenderer>();
        other = &add("Other").add<lq::SpriteRenderer>();
        blink = &card.add<BlinkAnimation>();
        // The frames, the wait and the loop flag go in before open(), because the first pass
        // starts there.
        blink->animArray = {&a, &b, &c};
        blink->time = 0.25f;
        blink->loop = loop;
        open();
    }
    // Runs the engine on to t and then reads the sprite, so calls within a test go in ascending
    // time.
    std::string shown_at(double t, const lq::SpriteRenderer* on = nullptr) {
        run_until(t);
        return (on ? on : own)->sprite_name();
    }
};

TEST(BlinkAnimation, OnePassForwardsShowsEachFrameAfterItsWait) {
    Blinking s(false);
    EXPECT_EQ(s.shown_at(0.25 - kFrame), "");
    EXPECT_EQ(s.shown_at(0.25), "A");
    EXPECT_EQ(s.shown_at(0.5), "B");
    EXPECT_EQ(s.shown_at(0.75), "C");
    EXPECT_EQ(s.shown_at(3), "C") << "without loop it stops on the last frame";
}

TEST(BlinkAnimation, LoopingKeepsTheSameSpacingFromTheLastFrameToTheFirst) {
    Blinking s(true);
    const char* expected[] = {"A", "B", "C", "A", "B", "C", "A"};
    for (int i = 0; i < 7; ++i) {
        double t = 0.25 * (i + 1);
        EXPECT_EQ(s.shown_at(t - kFrame), i == 0 ? "" : expected[i - 1]) << "just before " << t;
        EXPECT_EQ(s.shown_at(t), expected[i]) << "at " << t;
    }
}

TEST(BlinkAnimation, ASecondPassRunsAlongsideTheFirst) {
    Blinking s(false);
    // At 0.6 the first pass has shown A and B. The new pass waits 0.25 s before its own A, at
    // 0.85, so the first pass still shows C at 0.75.
    s.run_until(0.6);
    s.blink->statCardAnimation();
    EXPECT_EQ(s.shown_at(0.75), "C");
    EXPECT_EQ(s.shown_at(0.85), "A");
    EXPECT_EQ(s.shown_at(1.1), "B");
    EXPECT_EQ(s.shown_at(1.35), "C");
}

TEST(BlinkAnimation, RepeatPlaysBackwardsOnAnotherObjectOnce) {
    Blinking s(false);
    s.run_until(1);
    s.blink->repeatAnimation("Other");
    EXPECT_EQ(s.shown_at(1.25, s.other), "C");
    EXPECT_EQ(s.shown_at(1.5, s.other), "B");
    EXPECT_EQ(s.shown_at(1.75, s.other), "A");
    EXPECT_EQ(s.shown_at(3, s.other), "A");
    EXPECT_EQ(s.own->sprite_name(), "C");
}

TEST(BlinkAnimation, BecomingActiveAgainStartsAFreshPass) {
    Blinking s(true);
    s.run_until(0.6);
    s.blink->object().set_active(false);
    EXPECT_EQ(s.shown_at(1.5), "B") << "a hidden card stops animating";
    // The fresh pass begins at 1.5 and waits again, so B stays until A comes at 1.75.
    s.blink->object().set_active(true);
    EXPECT_EQ(s.shown_at(1.75 - kFrame), "B");
    EXPECT_EQ(s.shown_at(1.75), "A");
}

}  // namespace
