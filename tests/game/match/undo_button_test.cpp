// "Undo_Button" on the polish pages, held as a player holds it: it shows
// while a nail's polish page is open (in free mode its other pages too)
// and the screen is not between pages, faded and deaf while there is
// nothing to take back; a tap takes
// back one stroke with the button sound; it covers no nail; and in match
// play the polish is judged on the canvas as the undo left it.
#include <gtest/gtest.h>

#include "engine/render/cpu/cpu_offscreen.h"
#include "game/studio/RenderTexturePainter.h"
#include "game/studio/UndoButton.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/free_screen.h"
#include "tests/game/studio/nail_clear.h"

namespace {

using match_test::MatchScreen;

const lq::SpriteRenderer& face(studio_test::DesignScreen& s) {
    return *s.named("Undo_Button_Face").get<lq::SpriteRenderer>();
}
bool undo_shown(studio_test::DesignScreen& s) {
    return face(s).enabled() && s.named("Undo_Button").active_in_hierarchy();
}
bool undo_live(studio_test::DesignScreen& s) {
    return undo_shown(s) && s.named("Undo_Button").get<lq::Button>()->interactable &&
           face(s).color().a == 1;
}
std::vector<std::uint8_t> canvas_of(lq::Object& nail) {
    auto* painter =
        nail.child(rig::kPolishHolder)->child(rig::kPolishSurface)->get<RenderTexturePainter>();
    std::vector<std::uint8_t> rgba;
    if (painter && painter->renderTexture()) painter->renderTexture()->read_pixels(rgba);
    return rgba;
}
void stroke(studio_test::DesignScreen& s, float y) {
    s.pointer = {-1.3f, y};
    s.pressed = true;
    s.frame();
    for (int k = 1; k <= 12; ++k) {
        s.pointer = {-1.3f + 2.6f * static_cast<float>(k) / 12, y};
        s.frame();
    }
    s.pressed = false;
    s.frame();
}

TEST(UndoButton, FreeModeTakesBackEachStrokeInTurnAndFadesWhenNoneIsLeft) {
    lq::CpuOffscreen cpu;
    studio_test::FreeScreen s(nullptr, &cpu);
    EXPECT_FALSE(undo_shown(s)) << "the whole hand";
    s.tap(studio_test::kNailNames[1]);
    s.frame();
    EXPECT_FALSE(undo_shown(s)) << "between pages";
    s.seconds(1.2);
    ASSERT_TRUE(undo_shown(s));
    EXPECT_FALSE(undo_live(s)) << "nothing painted yet";
    EXPECT_FLOAT_EQ(face(s).color().a, UndoButton::kFadedAlpha);

    std::vector<std::vector<std::uint8_t>> before;
    for (int i = 0; i < 3; ++i) {
        before.push_back(canvas_of(s.nail(1)));
        stroke(s, -0.6f + 0.5f * static_cast<float>(i));
    }
    EXPECT_TRUE(undo_live(s));
    studio_test::expect_nails_clear(s.engine, {1}, "polish page, undo live");
    for (int i = 2; i >= 0; --i) {
        long sounds = s.button_sounds();
        s.tap("Undo_Button");
        EXPECT_EQ(s.button_sounds(), sounds + 1);
        if (i > 0) {
            EXPECT_EQ(canvas_of(s.nail(1)), before[static_cast<std::size_t>(i)]) << i;
        }
    }
    std::vector<std::uint8_t> blank = canvas_of(s.nail(1));
    EXPECT_EQ(blank, std::vector<std::uint8_t>(blank.size(), 0));
    EXPECT_FALSE(undo_live(s));
    long sounds = s.button_sounds();
    s.tap("Undo_Button");
    EXPECT_EQ(s.button_sounds(), sounds) << "a faded button does nothing";

    s.tap("Pattern_Forward");
    s.frame();
    EXPECT_FALSE(undo_shown(s)) << "on the way to the pattern page";
    s.seconds(1);
    EXPECT_TRUE(undo_shown(s)) << "free mode's pattern page has it too";
    EXPECT_FALSE(undo_live(s)) << "with nothing left to take back";
}

TEST(UndoButton, MatchPlayJudgesThePolishAsTheUndoLeftIt) {
    MatchScreen s;
    s.show_target_shape();
    s.open_nail(0);
    ASSERT_TRUE(undo_shown(s));
    EXPECT_FALSE(undo_live(s));
    s.choose_polish(0);
    s.paint_open_nail(8);
    std::vector<std::uint8_t> coat = canvas_of(s.nail(0));
    // A second coat in a wrong colour, then the right colour chosen again.
    s.choose_polish(3);
    s.paint_open_nail(8);
    s.choose_polish(0);
    s.tap("Done");
    EXPECT_FALSE(s.named("Pattern_Panel").active_in_hierarchy()) << "the wrong coat shows";
    ASSERT_TRUE(undo_live(s));
    studio_test::expect_nails_clear(s.engine, {0}, "match polish page, undo live");
    for (int i = 0; i < 8; ++i) s.tap("Undo_Button");
    EXPECT_EQ(canvas_of(s.nail(0)), coat);
    s.tap("Done");
    EXPECT_TRUE(s.named("Pattern_Panel").active_in_hierarchy()) << "the coat as it was";
    s.frame();
    EXPECT_FALSE(undo_shown(s)) << "between pages";
}

}  // namespace
