/*
 * Feeds pointer changes to a PointerSampler between samples and checks what each frame sees.
 * Presses and releases that arrive faster than frames are handed out over later samples, so a
 * quick tap is not lost.
 */
#include "engine/platform/pointer_sampler.h"

#include <gtest/gtest.h>

#include <vector>

namespace lq {
namespace {

// Each call to sample() moves the sampler on, so the frames counted here are used up.
std::vector<bool> pressed_over(PointerSampler& s, int frames) {
    std::vector<bool> seen;
    for (int i = 0; i < frames; ++i) seen.push_back(s.sample().pressed);
    return seen;
}

TEST(PointerSampler, AClickBetweenTwoFramesIsStillSeenPressedThenReleased) {
    PointerSampler s;
    s.down({10, 20});
    s.move({30, 40});
    s.up({30, 40});
    PointerSample first = s.sample();
    EXPECT_TRUE(first.pressed);
    EXPECT_EQ(first.screen, (Vec2{10, 20})) << "the press is seen where it happened";
    EXPECT_EQ(pressed_over(s, 2), (std::vector<bool>{false, false}));
}

TEST(PointerSampler, TwoQuickTapsStayTwoTaps) {
    PointerSampler s;
    s.down({1, 1});
    EXPECT_TRUE(s.sample().pressed);
    s.up({1, 1});
    s.down({5, 5});
    s.up({5, 5});
    // The queued release, press and release take one frame each; the fourth frame finds nothing
    // new and stays released.
    EXPECT_EQ(pressed_over(s, 4), (std::vector<bool>{false, true, false, false}));
}

TEST(PointerSampler, AHeldPointerFollowsItsMoves) {
    PointerSampler s;
    s.down({1, 1});
    s.sample();
    s.move({7, 8});
    PointerSample held = s.sample();
    EXPECT_TRUE(held.pressed);
    EXPECT_EQ(held.screen, (Vec2{7, 8}));
    s.up({9, 9});
    EXPECT_EQ(s.sample().screen, (Vec2{9, 9}));
}

TEST(PointerSampler, AStalledLoopKeepsTheLatestChangesInOrder) {
    PointerSampler s;
    for (int i = 0; i < 100; ++i) {
        s.down({static_cast<float>(i), 0});
        s.up({static_cast<float>(i), 0});
    }
    // 200 changes cannot all be played in 20 frames, so older ones must be dropped. Dropping a
    // release alone would join two presses, which the loop looks for, and the last tap, at 99,
    // must survive.
    std::vector<bool> seen = pressed_over(s, 20);
    for (std::size_t i = 0; i + 1 < seen.size(); ++i)
        if (seen[i] && seen[i + 1]) ADD_FAILURE() << "two presses merged at frame " << i;
    EXPECT_FALSE(seen.back());
    EXPECT_EQ(s.sample().screen, (Vec2{99, 0}));
}

}  // namespace
}  // namespace lq
