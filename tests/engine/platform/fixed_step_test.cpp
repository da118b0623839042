#include "engine/platform/fixed_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

struct Display {
    const char* name;
    double hertz;
    double jitter;  // +- seconds on every other frame
};

// Whatever the display's rate, a second of real time is sixty steps of the
// game, and no display frame runs more than a stall's worth.
TEST(FixedStep, EveryDisplayRateRunsSixtyStepsASecond) {
    const Display displays[] = {{"phone 60 Hz", 60, 0},     {"jittery 60 Hz", 60, 0.0015},
                                {"144 Hz", 144, 0},         {"240 Hz", 240, 0},
                                {"30 Hz", 30, 0},           {"75 Hz", 75, 0.0005},
                                {"uncapped 1 kHz", 1000, 0}};
    for (const Display& d : displays) {
        SCOPED_TRACE(d.name);
        FixedStep step;
        int steps = 0, most = 0, frames = static_cast<int>(10 * d.hertz);
        for (int i = 0; i < frames; ++i) {
            int now = step.advance(1 / d.hertz + (i % 2 ? d.jitter : -d.jitter));
            steps += now;
            most = std::max(most, now);
        }
        EXPECT_NEAR(steps, 600, 1);
        EXPECT_LE(most, d.hertz >= 60 ? 1 : 2);
    }
}

// On a 60 Hz display every frame is one step, even when frames come a
// little early or late: no frame shows the same picture twice.
TEST(FixedStep, AJitteryDisplayAtSixtyHertzRunsOneStepEveryFrame) {
    FixedStep step;
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(step.advance(1.0 / 60 + (i % 2 ? 0.0012 : -0.0012)), 1) << "frame " << i;
}

TEST(FixedStep, AStallResumesAsAFewStepsAndTheWaitIsWhatIsLeft) {
    FixedStep step;
    EXPECT_EQ(step.advance(3.0), FixedStep::kMostSteps);
    EXPECT_EQ(step.advance(0), 0);
    EXPECT_NEAR(step.until_next(), FixedStep::kStep * (1 - FixedStep::kEarly), 1e-9);
    EXPECT_EQ(step.advance(0.004), 0);
    EXPECT_NEAR(step.until_next(), FixedStep::kStep * (1 - FixedStep::kEarly) - 0.004, 1e-9);
    step.reset();
    EXPECT_EQ(step.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace lq
