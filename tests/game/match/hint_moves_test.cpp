// How the hint moves while a nail is worked on: the step sequences scale
// it at an even pace, the line under the level's name follows the page the
// moment it opens, and a hint tapped large stays large long enough to read.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/game/match/match_screen.h"

namespace {

using match_test::MatchScreen;

float hint_scale_x(MatchScreen& s) {
    return s.named("Hint").transform().local_scale().x;
}

std::string step_line(MatchScreen& s) {
    return s.named("Step_Text").get<lq::Text>()->text;
}

TEST(MatchHintMoves, TheStepsScaleTheHintLinearlyAndTheLineFollowsThePage) {
    MatchScreen s;
    s.show_target_shape();
    s.tap(match_test::kNailNames[0]);
    s.seconds(0.6);
    EXPECT_EQ(step_line(s), "Paint the nail in the hint's colour, then tap Done")
        << "the hint has turned to the tapped nail's polish";
    s.seconds(1.8);
    s.finish_polish(0);
    EXPECT_EQ(step_line(s), "Choose the hint's pattern, its colour and its size")
        << "the pattern page is open";
    s.seconds(0.5 + 0.25);  // wait1: halfway through its 0.5 s growth
    EXPECT_NEAR(hint_scale_x(s), 0.475f, 0.01f) << "halfway, as a linear move is";
    s.seconds(2.5);
    s.tap(s.panel_button("Pattern_Panel", 0));
    s.tap(*s.named("Pattern_Colors").child(5));
    s.release_slider_at(0.25f);
    s.frame();
    EXPECT_EQ(step_line(s), "Drag the hint's sticker onto its glowing spot");
}

TEST(MatchHintMoves, ATappedHintStaysLargeUntilTappedAgainOrLongEnoughToRead) {
    MatchScreen s;
    s.tap("Hint_Button");
    s.seconds(2.5);
    EXPECT_NEAR(hint_scale_x(s), 0.6f, 1e-3) << "still large after the first second";
    s.seconds(1);
    EXPECT_NEAR(hint_scale_x(s), 0.35f, 1e-3) << "back once read";

    s.tap("Hint_Button");
    s.seconds(0.5);
    s.tap("Hint_Button");  // small again at once
    s.seconds(0.5);
    EXPECT_NEAR(hint_scale_x(s), 0.35f, 1e-3);
    s.tap("Hint_Button");  // large again: the first tap's return must not cut it short
    s.seconds(2.5);
    EXPECT_NEAR(hint_scale_x(s), 0.6f, 1e-3);
}

}  // namespace
