/*
 * Checks the easing curves against a table of midpoint values and checks the lookup from names to
 * curves. Each curve is sampled at both ends, in the middle and outside the 0 to 1 range.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

struct Case {
    const char* name;
    Ease curve;
    // May lie outside 0 to 1, because the back and elastic curves overshoot: out-back is at
    // 1.087697 halfway.
    float at_half;
};

// Reference values of the standard curves at t = 0.5.
const Case kCases[] = {
    {"linear", Ease::Linear, 0.5f},
    {"in-quad", Ease::InQuad, 0.25f},
    {"out-quad", Ease::OutQuad, 0.75f},
    {"in-out-quad", Ease::InOutQuad, 0.5f},
    {"in-sine", Ease::InSine, 0.292893f},
    {"out-sine", Ease::OutSine, 0.707107f},
    {"in-out-sine", Ease::InOutSine, 0.5f},
    {"in-back", Ease::InBack, -0.087697f},
    {"out-back", Ease::OutBack, 1.087697f},
    {"in-out-back", Ease::InOutBack, 0.5f},
    {"in-bounce", Ease::InBounce, 0.234375f},
    {"out-bounce", Ease::OutBounce, 0.765625f},
    {"in-out-bounce", Ease::InOutBounce, 0.5f},
    {"in-elastic", Ease::InElastic, -0.015625f},
    {"out-elastic", Ease::OutElastic, 1.015625f},
    {"in-out-elastic", Ease::InOutElastic, 0.5f},
};

TEST(Ease, EveryCurveAtStartMiddleEndAndBeyond) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ease(c.curve, 0), 0);
        // The table is rounded to six decimals, hence the tolerance; the ends below and above are
        // compared exactly.
        EXPECT_NEAR(ease(c.curve, 0.5f), c.at_half, 1e-4);
        EXPECT_EQ(ease(c.curve, 1), 1);
        // Time past either end is clamped, so a frame that overshoots the duration still gives
        // exactly the final value.
        EXPECT_EQ(ease(c.curve, 1.5f), 1);
        EXPECT_EQ(ease(c.curve, -0.5f), 0);
    }
}

TEST(Ease, NamesOfScenesAndScriptsMapToCurves) {
    EXPECT_EQ(ease_from_name("out-back"), Ease::OutBack);
    // Two spellings are accepted, hyphenated and camel case with an "ease" prefix. An unknown name
    // gives nullopt rather than a default curve.
    EXPECT_EQ(ease_from_name("easeOutBounce"), Ease::OutBounce);
    EXPECT_EQ(ease_from_name("linear"), Ease::Linear);
    EXPECT_EQ(ease_from_name("in-out-elastic"), Ease::InOutElastic);
    EXPECT_EQ(ease_from_name("sideways"), std::nullopt);
}

}  // namespace
}  // namespace lq
