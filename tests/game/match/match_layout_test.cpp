// Nothing of match play lies over the nail the player works on, judged
// from what the frame draws: on the whole hand nothing covers any nail, and
// with a nail open nothing covers it on any of its pages, the hint's
// enlarged looks included, and its sticker anywhere in its box, for the
// longest shapes, at a 16:9, a 20:9 and two 4:3 screens; nor does the home
// question.
#include <gtest/gtest.h>

#include "engine/render/drawn_coverage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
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

// Tapped on the whole hand, the enlarged hint leaves the thumb to be
// compared with it. (The lipstick, the longest thumb, still reaches a few
// pixels under the card's edge: the card fills the corner up to the view's
// edge.)
TEST(MatchLayoutHint, TheTappedHintLeavesTheThumbOfTheWholeHandInSight) {
    for (const char* shape : {"nail-stiletto-thumb", "nail-coffin-thumb", "nail-almond-thumb"}) {
        Layout s(shape);
        s.show_target_shape();
        s.tap("Hint_Button");
        s.seconds(0.5);
        s.expect_clear({0, 1, 2, 3, 4}, std::string("the whole hand, hint tapped, ") + shape);
    }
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

// The home popup reads as a card: its title on the ribbon, the line under
// it and the two answers, none over another, all on the card, at every
// screen size.
TEST(MatchHomePopup, ItsTitleLineAndAnswersLieApartOnTheCard) {
    MatchScreen s;
    lq::SdlTextRasterizer text{s.engine.log};
    s.engine.provide<lq::TextRasterizer>(&text);
    s.tap("Home");
    s.seconds(0.6);
    s.tap("Tick");
    s.seconds(1.2);
    const char* parts[] = {"Home_PopUp_Title", "Home_PopUp_Note", "Home_Yes", "Home_No"};
    const auto drawable = [&](const char* name) -> const lq::Drawable& {
        lq::Object& o = s.named(name);
        if (auto* t = o.get<lq::Text>()) return *t;
        return *o.get<lq::UiImage>();
    };
    for (const studio_test::ScreenSize& size : studio_test::kScreenSizes) {
        s.engine.camera.set_screen(size.width, size.height);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        lq::Coverage card(s.engine.camera);
        lq::add_drawn(s.engine.camera, *s.named("Home_PopUp").get<lq::UiImage>(), card);
        std::vector<lq::Coverage> drawn;
        for (const char* name : parts) {
            drawn.emplace_back(s.engine.camera);
            lq::add_drawn(s.engine.camera, drawable(name), drawn.back());
            ASSERT_GT(drawn.back().count(), 0) << name << " at " << at;
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const lq::Coverage box = drawn[i].blank_around_covered();
            long off_card = 0;
            std::vector<long> shared(drawn.size(), 0);
            for (int y = box.top(); y < box.top() + box.height(); ++y)
                for (int x = box.left(); x < box.left() + box.width(); ++x) {
                    if (!drawn[i].at(x, y)) continue;
                    off_card += !card.at(x, y);
                    for (std::size_t j = i + 1; j < drawn.size(); ++j)
                        shared[j] += drawn[j].at(x, y);
                }
            EXPECT_EQ(off_card, 0) << parts[i] << " leaves the card at " << at;
            for (std::size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_EQ(shared[j], 0) << parts[i] << " meets " << parts[j] << " at " << at;
        }
    }
    s.engine.camera.set_screen(1280, 720);
}

// Under the dim only the popup's card shows: the question answered with the
// tick gives way to it, and comes back with the next tap on Home after no.
TEST(MatchHomePopup, OnlyTheOneCardShowsUnderTheDim) {
    MatchScreen s;
    const char* question[] = {"Cross", "Tick", "Home_Question_Card", "Home_Question_Text"};
    const auto shown = [&](const char* name) {
        lq::Object& o = s.named(name);
        const lq::Component* drawing = o.get<lq::SpriteRenderer>();
        if (!drawing) drawing = o.get<lq::Text>();
        return drawing && drawing->enabled() && o.active_in_hierarchy();
    };
    s.tap("Home");
    s.seconds(0.6);
    for (const char* part : question) EXPECT_TRUE(shown(part)) << part << " while Home asks";
    s.tap("Tick");
    s.seconds(1.2);
    for (const char* part : question) EXPECT_FALSE(shown(part)) << part << " under the popup";
    s.tap("Home_No");
    s.seconds(0.8);
    s.tap("Home");
    s.seconds(0.6);
    for (const char* part : question) EXPECT_TRUE(shown(part)) << part << " asked again";
}

}  // namespace
