/*
 * Brings a match level to its end and checks the award card: when it appears, which number it
 * counts up to, when it goes and what it must leave visible. Both tests build a MatchScreen, light
 * the five hint stars to cause completion, then step simulated time before reading objects by
 * name. The second test compares the card with its surroundings twice, as world rectangles and
 * then pixel by pixel.
 */
#include "game/match/LevelAward.h"

#include <gtest/gtest.h>

#include "engine/input/camera.h"
#include "engine/render/drawn_coverage.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "tests/game/match/match_screen.h"

namespace {
using match_test::MatchScreen;

// Switches the renderers on directly, so no nail has to be played; the closing frame gives the
// scripts an update in which to see all five lit.
void light_every_star(MatchScreen& s) {
    for (int i = 0; i < 5; ++i)
        s.named("Hint_Star" + std::to_string(i)).get<lq::SpriteRenderer>()->set_enabled(true);
    s.frame();
}

std::string shown_award(MatchScreen& s) {
    return s.named("Award_Stars").get<lq::Text>()->text;
}

TEST(LevelAward, TheStarsEarnedCountUpOnACardAtCompletionAndTheCardMakesWay) {
    const struct {
        const char* level;
        const char* shown;
    } cases[] = {{"Level0", "+10"}, {"Level12", "+60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        MatchScreen s(c.level);
        s.seconds(1);
        EXPECT_FALSE(s.named("Award").active_in_hierarchy()) << "hidden while the level is played";
        light_every_star(s);
        s.frame();
        EXPECT_TRUE(s.named("Award").active_in_hierarchy());
        EXPECT_EQ(shown_award(s), "+0") << "counted from nothing";
        // The extra 0.05 s carries the clock past the end of the count, so the final number is
        // read and not one just short of it.
        s.seconds(LevelAward::kCountSeconds + 0.05);
        EXPECT_EQ(shown_award(s), c.shown);
        s.seconds(LevelAward::kShownSeconds + LevelAward::kPopSeconds);
        EXPECT_FALSE(s.named("Award").active_in_hierarchy()) << "the design is seen whole again";
    }
}

// The card lies in the view, clear of the finishing buttons, which slide
// in meanwhile, and of the nails of the finished design.
TEST(LevelAward, TheCardCoversNoFinishingButtonAndNoNail) {
    MatchScreen s("Level0");
    light_every_star(s);
    s.seconds(1);
    std::optional<lq::Rect> card = lq::ui_world_rect(s.named("Award"));
    ASSERT_TRUE(card);
    const lq::Rect view{{-lq::Camera::kWidth / 2, -lq::Camera::kHeight / 2},
                        {lq::Camera::kWidth / 2, lq::Camera::kHeight / 2}};
    EXPECT_TRUE(view.contains(card->min) && view.contains(card->max));
    for (const char* button :
         {"More_Face", "Rate_Face", "Camera_btn_Face", "Next_Face", "Home_Face"}) {
        lq::Rect face = s.named(button).get<lq::SpriteRenderer>()->world_bounds();
        EXPECT_FALSE(lq::overlaps(*card, face)) << button;
    }  // Nor does it hide the finished design's nails, at any screen shape.
    for (auto [w, h] : {std::pair{1280, 720}, {2400, 1080}, {800, 600}}) {
        s.engine.camera.set_screen(w, h);
        // New maps for each shape, made after set_screen so that they are built from the resized
        // camera.
        lq::Coverage nails(s.engine.camera), over(s.engine.camera);
        for (int i = 0; i < 5; ++i)
            lq::add_drawn(s.engine.camera, *s.nail(i).child(rig::kShape)->get<lq::SpriteRenderer>(),
                          nails);
        lq::add_drawn(s.engine.camera, *s.named("Award").get<lq::UiImage>(), over);
        long shared = 0;
        // A pixel counts only when both maps hold it. At 1280x720 that is 921,600 pixels, and a
        // single shared one fails the shape.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) shared += nails.at(x, y) && over.at(x, y);
        EXPECT_EQ(shared, 0) << w << "x" << h;
    }
}

}  // namespace
