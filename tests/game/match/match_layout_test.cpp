// Nothing of match play lies over the nail the player works on, judged
// from what the frame draws: on the whole hand nothing covers any nail, and
// with a nail open nothing covers it on any of its pages, the hint's
// enlarged looks included, and its sticker anywhere in its box, for the
// longest shapes, at a 16:9, a 20:9 and two 4:3 screens; nor does the home
// question.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "game/match/Match_Mode_Script.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/nail_clear.h"

namespace {

using match_test::MatchScreen;

// Match play with its texts drawn, so that they count as covers too.
struct Layout : MatchScreen {
    lq::SdlTextRasterizer text{engine.log};

    explicit Layout(const std::string& shape) : MatchScreen("Level3", shape) {
        engine.provide<lq::TextRasterizer>(&text);
    }

    void expect_clear(const std::vector<int>& nails, const std::string& when) {
        studio_test::expect_nails_clear(engine, nails, when);
    }
};

class MatchLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(MatchLayout, NothingCoversTheNailsOfTheWholeHand) {
    Layout s(GetParam());
    s.show_target_shape();
    s.seconds(0.5);
    s.expect_clear({0, 1, 2, 3, 4}, std::string("the whole hand, ") + GetParam());
}

TEST_P(MatchLayout, TheHomeQuestionCoversNoNail) {
    Layout s(GetParam());
    s.show_target_shape();
    s.tap("Home");
    s.seconds(0.6);
    s.expect_clear({0, 1, 2, 3, 4}, std::string("the home question asked, ") + GetParam());
}

TEST_P(MatchLayout, NothingCoversTheOpenNailOnAnyPage) {
    Layout s(GetParam());
    s.show_target_shape();
    for (int i = 0; i < 5; ++i) {
        s.tap(match_test::kNailNames[i]);
        s.seconds(1.3);
        const std::string nail = std::string(GetParam()) + ", nail " + std::to_string(i);
        s.expect_clear({i}, "opening, hint enlarged, " + nail);
        s.seconds(1.3);
        s.expect_clear({i}, "polish page, " + nail);
        s.script().polish_done();
        s.seconds(1.2);
        s.expect_clear({i}, "pattern page, hint enlarged, " + nail);
        s.seconds(2.4);
        s.expect_clear({i}, "pattern page, " + nail);
        s.script().pattern_done();
        s.seconds(1.2);
        s.expect_clear({i}, "sticker page, hint enlarged, " + nail);
        s.seconds(2.4);
        s.expect_clear({i}, "sticker page, " + nail);
        s.tap(*s.panel_button("Sticker_Panel", 4).child(0));
        studio_test::expect_sticker_box_clear(s.engine, s.script(), i, nail);
        s.script().hand_back_btn();
        s.seconds(1.2);
    }
}

// The three shapes that reach furthest from the nail's centre.
INSTANTIATE_TEST_SUITE_P(LongShapes, MatchLayout,
                         ::testing::Values("nail-stiletto-thumb", "nail-coffin-thumb",
                                           "nail-lipstick-thumb"));

}  // namespace
