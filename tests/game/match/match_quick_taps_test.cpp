// Quick taps that broke match play, replayed as a finger makes them: a
// Done tapped while the next nail still zooms in, and a nail tapped while
// the screen asks whether to leave.
#include <gtest/gtest.h>

#include "tests/game/match/match_screen.h"

namespace {
using match_test::kNailNames;
using match_test::MatchScreen;

bool active(const MatchScreen& s, const char* name) {
    return s.named(name).active_self();
}

// The thumb and finger 1 want the same polish.
void same_polish(GameManager& g) {
    g.finger1_nail_color = g.thumb_nail_color;
}

TEST(MatchQuickTaps, DoneDuringTheNextNailsZoomDoesNotPassItsPolish) {
    MatchScreen s("Level3", "nail-oval-thumb", same_polish);
    s.show_target_shape();
    s.open_nail(0);
    s.finish_polish(0);
    ASSERT_TRUE(active(s, "Pattern_Panel"));
    s.seconds(3.2);
    s.script().all_done();  // as the thumb's sticker placed on its guide does
    s.seconds(3);
    s.tap(kNailNames[1]);
    s.seconds(0.45);
    s.tap("Done");
    s.seconds(2.5);
    EXPECT_TRUE(active(s, "Polish_Panel")) << "finger 1 is not painted yet";
    EXPECT_FALSE(active(s, "Pattern_Panel"));
    s.finish_polish(0);
    EXPECT_TRUE(active(s, "Pattern_Panel")) << "painted, it passes";
}

TEST(MatchQuickTaps, WhileHomeAsksTheNailsDoNotOpen) {
    MatchScreen s;
    s.show_target_shape();
    s.tap("Home");
    s.seconds(0.6);
    s.tap(kNailNames[1]);
    s.seconds(2.5);
    EXPECT_FALSE(active(s, "Main_Panel"));
    s.tap("Tick");
    s.seconds(1.2);
    s.tap(kNailNames[2]);
    s.tap("Cross");
    s.seconds(2.5);
    EXPECT_FALSE(active(s, "Main_Panel")) << "\"Leave this level?\" takes every tap";
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kMatchPlay);
}

// Done pressed twice before the first has shown its page (two taps in one
// frame, or a script calling it): the pattern step opens once.
TEST(MatchQuickTaps, DoneTwiceFinishesThePolishOnce) {
    MatchScreen s;
    s.show_target_shape();
    s.open_nail(0);
    s.choose_polish(0);
    s.paint_open_nail(8);
    const long wins = s.started("Win_Sound1") + s.started("Win_Sound2") + s.started("Win_Sound3") +
                      s.started("Win_Sound4");
    s.script().done_btn();
    s.script().done_btn();
    const long after = s.started("Win_Sound1") + s.started("Win_Sound2") + s.started("Win_Sound3") +
                       s.started("Win_Sound4");
    EXPECT_EQ(after - wins, 1);
    EXPECT_TRUE(active(s, "Pattern_Panel"));
}

}  // namespace
