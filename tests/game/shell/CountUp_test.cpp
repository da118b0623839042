/*
 * Drives a CountUp through engine frames and reads its number back from the Text on the same
 * object. The checks cover the value shown at once, a climb that never falls back, the end on the
 * target, and a second count replacing the first.
 */
#include "game/shell/CountUp.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "tests/engine/scene/fixture.h"

namespace {

struct Counter : lq::testing::EngineFixture {
    lq::Object& label = scene->create("Label");
    lq::Text& text = label.add<lq::Text>();
    CountUp& counter = label.add<CountUp>();
    // Drops the prefix by its length; std::stoi throws if no number follows it.
    int shown() const { return std::stoi(text.text.substr(counter.prefix.size())); }
};

TEST(CountUp, CountsUpwardsOnlyAndEndsOnTheNewValueInTime) {
    struct Case {
        int from, to;
    };
    for (Case c : {Case{20, 25}, Case{0, 70}, Case{7, 8}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Counter f;
        f.counter.prefix = "+";
        f.counter.count(c.from, c.to, 0.8);
        EXPECT_EQ(f.text.text, "+" + std::to_string(c.from));
        int last = c.from, changes = 0;
        // 48 frames make up the 0.8 s given to count, at 60 frames a second.
        for (int frame = 0; frame < 48; ++frame) {
            f.frame();
            EXPECT_GE(f.shown(), last);
            changes += f.shown() != last;
            last = f.shown();
        }
        EXPECT_EQ(f.shown(), c.to) << "reached by the end of its time";
        EXPECT_LE(changes, CountUp::kMaxSteps);
        f.seconds(1);
        EXPECT_EQ(f.shown(), c.to);
    }
}

TEST(CountUp, ANewCountCutsTheRunningOneShort) {
    Counter f;
    f.counter.count(0, 10, 1);
    f.seconds(0.5);
    f.counter.count(10, 15, 0.5);
    f.seconds(2);
    EXPECT_EQ(f.text.text, "15");
    f.counter.count(30, 30, 0.5);
    EXPECT_EQ(f.text.text, "30") << "nothing to count shows the value at once";
}

}  // namespace
