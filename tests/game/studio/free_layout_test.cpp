// Nothing of free mode lies over the nail the player works on, judged from
// what the frame draws: the whole hand under the star row, and each nail
// opened on its three pages with its sticker anywhere in its box, for the
// longest shapes, at a 16:9, a 20:9 and two 4:3 screens; and the star a
// finished nail lights is the one nearest it.
#include <gtest/gtest.h>

#include "engine/input/box_collider.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/text.h"
#include "tests/game/studio/free_screen.h"
#include "tests/game/studio/nail_clear.h"

namespace {

using studio_test::FreeScreen;

struct Layout : FreeScreen {
    lq::SdlTextRasterizer text{engine.log};

    explicit Layout(int shape) {
        engine.provide<lq::TextRasterizer>(&text);
        for (int press = 0; press <= shape; ++press) tap("Nails_Button");
        seconds(0.5);
    }
};

class FreeLayout : public ::testing::TestWithParam<int> {};

TEST_P(FreeLayout, NothingCoversTheWholeHandOrTheOpenNail) {
    Layout s(GetParam());
    const std::string shape = s.sprite_name(s.layer(0, rig::kShape));
    studio_test::expect_nails_clear(s.engine, {0, 1, 2, 3, 4}, "the whole hand, " + shape);
    for (int i = 0; i < 5; ++i) {
        const std::string nail = shape + ", nail " + std::to_string(i);
        s.open_nail(i);
        s.seconds(0.3);
        studio_test::expect_nails_clear(s.engine, {i}, "polish page, " + nail);
        s.tap("Pattern_Forward");
        s.seconds(1);
        studio_test::expect_nails_clear(s.engine, {i}, "pattern page, " + nail);
        s.tap("Sticker_Forward");
        s.seconds(1);
        studio_test::expect_nails_clear(s.engine, {i}, "sticker page, " + nail);
        s.tap(*s.named("Sticker_Panel").child(4)->child(0));
        studio_test::expect_sticker_box_clear(s.engine, s.script(), i, nail);
        s.back_to_hand();
    }
}

// Stiletto, coffin and lipstick: the shapes that reach furthest.
INSTANTIATE_TEST_SUITE_P(LongShapes, FreeLayout, ::testing::Values(5, 6, 7));

TEST(FreeLayoutStars, AFinishedNailLightsTheStarNearestIt) {
    FreeScreen s;
    for (int i = 0; i + 1 < 5; ++i) {
        const float here = s.nail(i).transform().position().x;
        const float next = s.nail(i + 1).transform().position().x;
        const float star_here = s.named("Nail_Star" + std::to_string(i)).transform().position().x;
        const float star_next =
            s.named("Nail_Star" + std::to_string(i + 1)).transform().position().x;
        EXPECT_EQ(here > next, star_here > star_next) << "stars " << i << " and " << i + 1;
    }
}

}  // namespace

namespace {

bool drawn(studio_test::FreeScreen& s, const std::string& name) {
    lq::Object& o = s.named(name);
    lq::Component* c = o.get<lq::SpriteRenderer>();
    if (!c) c = o.get<lq::Text>();
    return c && c->enabled() && o.active_in_hierarchy();
}

// The home question reads as one: a card and a line that say what leaving
// costs come and go with its two answers, which are big enough for a finger;
// asked over the longest nails, it covers none of them.
TEST(FreeLayoutHome, TheQuestionSaysWhatLeavingCostsWithAnswersAFingerCanHit) {
    studio_test::FreeScreen s;
    lq::SdlTextRasterizer text{s.engine.log};
    s.engine.provide<lq::TextRasterizer>(&text);
    for (int press = 0; press <= 6; ++press) s.tap("Nails_Button");  // coffin, the longest
    s.tap("Home");
    s.seconds(0.6);
    studio_test::expect_nails_clear(s.engine, {0, 1, 2, 3, 4}, "the home question asked");
    EXPECT_TRUE(drawn(s, "Home_Question_Card"));
    EXPECT_TRUE(drawn(s, "Home_Question_Text"));
    EXPECT_EQ(s.named("Home_Question_Text").get<lq::Text>()->text,
              "Leave? Your design will be lost");
    for (const char* answer : {"Cross", "Tick"}) {
        const lq::Rect box = s.named(answer).get<lq::BoxCollider>()->world_bounds();
        // About 9 mm on a phone: 0.8 of a unit is 96 pixels of a 720-pixel screen.
        EXPECT_GE(box.max.x - box.min.x, 0.8f) << answer;
        EXPECT_GE(box.max.y - box.min.y, 0.8f) << answer;
    }
    s.tap("Cross");
    s.seconds(0.6);
    EXPECT_FALSE(drawn(s, "Home_Question_Card"));
    EXPECT_FALSE(drawn(s, "Home_Question_Text"));
    EXPECT_TRUE(s.named("Home").get<lq::Button>()->enabled()) << "the question withdrawn";
}

}  // namespace
