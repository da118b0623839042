/*
 * Checks how the slider on the pattern page sets the size of the edited nail's pattern and when
 * that size is judged. The slider's value reaches the pattern's scale on the next frame, while the
 * verdict in pattern_design waits for the pointer to be released. The tests run the whole
 * free-mode screen, so a nail must be opened and a pattern chosen first.
 */
#include "game/studio/Pattern_Scaler_Script.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::FreeScreen;

// Opens nail i on its pattern page with a pattern chosen.
void to_patterns(FreeScreen& s, int i) {
    s.open_nail(i);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    s.tap(*s.named("Pattern_Panel").child(0));
}

lq::Slider& slider(FreeScreen& s) {
    return *s.named("Pattern_Slider").get<lq::Slider>();
}

float pattern_scale(FreeScreen& s, int i) {
    return s.layer(i, rig::kPattern).transform().local_scale().x;
}

TEST(PatternSize, IsRightFromPointTwoToPointThreeBothIncluded) {
    struct Case {
        float value;
        bool right;
    };
    const Case cases[] = {{0.19f, false}, {0.2f, true}, {0.3f, true}, {0.31f, false}};
    for (const Case& c : cases) {
        FreeScreen s;
        to_patterns(s, 1);
        // Starts from the opposite of the expected verdict, so the last check cannot pass unless
        // the release really judged the size.
        s.script().pattern_design = !c.right;
        slider(s).set_value(c.value);
        s.frame();
        EXPECT_EQ(s.script().pattern_design, !c.right) << "judged before a release";
        s.pointer = {0, 2.5f};  // released anywhere on the screen
        s.pressed = true;
        s.frame();
        s.pressed = false;
        s.frame();
        EXPECT_EQ(s.script().pattern_design, c.right) << c.value;
        EXPECT_NEAR(pattern_scale(s, 1), c.value, 1e-6);
    }
}

TEST(PatternSize, FollowsTheEditedNailAndStopsAfterPatternDone) {
    FreeScreen s;
    to_patterns(s, 1);
    slider(s).set_value(0.45f);
    s.frame();
    EXPECT_NEAR(pattern_scale(s, 1), 0.45f, 1e-6);
    const float nail3_before = pattern_scale(s, 3);
    s.back_to_hand();
    s.open_nail(3);
    EXPECT_NEAR(pattern_scale(s, 3), 0.45f, 1e-6);  // still enabled: the next nail takes it
    EXPECT_NE(nail3_before, 0.45f);

    // Ends the link to the slider: the 0.15 set next must not reach nail 3, which keeps 0.45.
    s.script().pattern_done();
    slider(s).set_value(0.15f);
    s.frame();
    EXPECT_NEAR(pattern_scale(s, 3), 0.45f, 1e-6);
}

TEST(PatternSize, AnotherModeLeavesEverythingAlone) {
    FreeScreen other;
    // Set after the screen is built, on the shared manager, so the same scene runs under another
    // mode's name.
    GameManager::Instance().mode = "Spa";
    to_patterns(other, 0);
    const float before = pattern_scale(other, 0);
    slider(other).set_value(0.4f);
    other.frame();
    EXPECT_EQ(pattern_scale(other, 0), before);
}

}  // namespace
