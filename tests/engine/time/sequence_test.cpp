/*
 * Runs sequences of steps, waits and repeats on a behaviour and counts simulated frames to check
 * when each step fires. A frame lasts 1/60 s, so times in seconds turn into whole frame counts.
 * Nothing moves until the test asks for frames, which makes the counts exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/behaviour.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

struct Script : Behaviour {};

TEST(Sequence, WaitResumesOnTheFirstFrameItsTimeHasPassed) {
    testing::EngineFixture f;
    auto& s = f.scene->create("o").add<Script>();
    std::vector<std::uint64_t> at;
    s.run(Sequence{}.then([&] { at.push_back(f.engine.clock.frame()); }).wait(0.5).then([&] {
        at.push_back(f.engine.clock.frame());
    }));
    f.frames(40);
    ASSERT_EQ(at.size(), 2u);
    // 0.5 s is 30 frames. Taking the difference keeps the test independent of the frame on which
    // the first step runs.
    EXPECT_EQ(at[1] - at[0], 30u);
}

TEST(Sequence, EndsEarlyWhenAStepSaysSo) {
    testing::EngineFixture f;
    auto& s = f.scene->create("o").add<Script>();
    int reached = 0;
    // A step that returns false ends the sequence; steps that return nothing let it go on.
    s.run(Sequence{}.then([&] { return false; }).then([&] { ++reached; }));
    f.frames(2);
    EXPECT_EQ(reached, 0);
}

TEST(Sequence, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    testing::EngineFixture f;
    Object& a = f.scene->create("a");
    Object& b = f.scene->create("b");
    int fired = 0;
    a.add<Script>().run(Sequence{}.wait(0.1).then([&] { ++fired; }));
    b.add<Script>().run(Sequence{}.wait(0.1).then([&] { ++fired; }));
    a.set_active(false);
    f.engine.destroy(b);
    f.frames(12);
    // The wait of 0.1 s is 6 frames, long over by now. Running 12 more after reactivation shows
    // that the sequence was ended, not merely paused.
    a.set_active(true);
    f.frames(12);
    EXPECT_EQ(fired, 0);
}

TEST(Sequence, RepeatFirstCallsAfterOneIntervalAndCanBeCancelled) {
    testing::EngineFixture f;
    auto& s = f.scene->create("o").add<Script>();
    int calls = 0;
    int id = s.repeat(0.5, [&] { ++calls; });
    // One frame short of the 30 in 0.5 s, so a repeat that called at once or a frame early would
    // be caught.
    f.frames(29);
    EXPECT_EQ(calls, 0);
    f.frame();
    EXPECT_EQ(calls, 1);
    f.frames(30);
    EXPECT_EQ(calls, 2);
    s.stop_sequence(id);
    f.frames(60);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace lq
