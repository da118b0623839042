#include "engine/platform/frame_clock.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(FrameClock, MeasuresRealFramesAndClampsStalls) {
    struct Case {
        std::uint64_t counter;
        double dt;
    };
    // A counter of 1000 counts per second.
    const Case ticks[] = {
        {5000, FrameClock::kFirstFrame},  // no previous frame to measure from
        {5016, 0.016},
        {5049, 0.033},
        {9000, FrameClock::kLongestFrame},  // the window was dragged for seconds
        {8000, FrameClock::kFirstFrame},    // a counter that went back
        {8010, 0.010},
    };
    FrameClock clock;
    for (const Case& t : ticks) EXPECT_DOUBLE_EQ(clock.tick(t.counter, 1000), t.dt) << t.counter;
}

}  // namespace
}  // namespace lq
