/*
 * Plays a match level through its buttons, pointer and clock and checks what each step accepts:
 * shape, polish, pattern, sticker, then completion and leaving. The fixtures build on one another,
 * each SetUp finishing one more step of nail 0, so a test starts at the step it is about. Results
 * are read from the scene, from counts of started sounds, from log lines and from the store.
 * Simulated time matters throughout, because pages, hints and popups arrive only after waits.
 */
#include "game/match/Match_Mode_Script.h"

#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/input/box_collider.h"
#include "engine/ui/text.h"
#include "game/match/Drag.h"
#include "game/match/MatchHint.h"
#include "tests/game/match/match_screen.h"

namespace {

using match_test::MatchScreen;
using match_test::palette_colour;

// Starts from transparent black so that the result is defined even if hint::colour_of writes
// nothing.
lq::Color colour_of(lq::Object* o) {
    lq::Color c{0, 0, 0, 0};
    hint::colour_of(o, c);
    return c;
}

lq::Object* hint_thumb(MatchScreen& s) {
    return hint::whole_hand_nail(&s.named("Hint"), 0);
}

TEST(MatchPlay, OpensWithTheTargetInTheHintAndTheNailsShut) {
    MatchScreen s;
    // Levels are captioned from one: the default level is stored as Level3 and shown as 4.
    EXPECT_EQ(s.named("Level_Text").get<lq::Text>()->text, "Level 4");
    lq::Object* thumb = hint_thumb(s);
    EXPECT_EQ(s.sprite_name(*thumb), "nail-oval-thumb");
    EXPECT_EQ(s.sprite_name(*hint::layer(thumb, hint::kOverlay)), "gloss-oval-thumb");
    EXPECT_EQ(s.sprite_name(*hint::layer(thumb, hint::kPattern)), "pattern-dots");
    EXPECT_EQ(s.sprite_name(*hint::layer(thumb, hint::kSticker)), "sticker-heart");
    EXPECT_TRUE(same_color(colour_of(hint::layer(thumb, hint::kPolish)), palette_colour(0)));
    EXPECT_TRUE(same_color(colour_of(hint::layer(thumb, hint::kPattern)), palette_colour(5)));
    lq::Object* finger4 = hint::whole_hand_nail(&s.named("Hint"), 4);
    EXPECT_EQ(s.sprite_name(*hint::layer(finger4, hint::kSticker)), "sticker-crown");
    EXPECT_EQ(s.sprite_name(s.named("Hint_Palm")), "hand-2");
    EXPECT_FALSE(s.named("Hint_Nail_View").active_in_hierarchy());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.tappable(i)) << i;
}

TEST(MatchPlay, OnlyTheTargetShapeOpensTheNails) {
    MatchScreen s;
    s.tap(match_test::kNailNames[2]);
    s.seconds(1);
    EXPECT_FALSE(s.named("Hint_Nail_View").active_in_hierarchy()) << "a shut nail opened";
    // Each press moves on to the next shape and is judged at once, so the count of wrong sounds
    // goes 1, 2, 3 while the nails stay shut.
    for (int press = 0; press < 3; ++press) {  // square, squoval, round
        s.tap("Nails_Button");
        EXPECT_EQ(s.started("Wrong_Sound"), press + 1);
        EXPECT_FALSE(s.tappable(0));
    }
    s.tap("Nails_Button");  // oval
    EXPECT_EQ(s.started("Right_Sound"), 1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.tappable(i)) << i;
    EXPECT_FALSE(s.named("Nails_Button").get<lq::Button>()->enabled()) << "the shape stays fixed";
}

TEST(MatchPlay, TheHandIsJudgedBySoundOnly) {
    MatchScreen s;
    s.tap("Hand_Button");  // hand-1 -> hand-2, the target
    EXPECT_EQ(s.started("Right_Sound"), 1);
    // This press moves on from the target hand, so the choice that was right a moment ago now
    // counts as wrong.
    s.tap("Hand_Button");
    EXPECT_EQ(s.started("Wrong_Sound"), 1);
    s.tap("Bg_Button");
    // The sum is still the 2 from the hand presses, so the background press started neither sound.
    EXPECT_EQ(s.started("Right_Sound") + s.started("Wrong_Sound"), 2) << "the background is free";
}

// Starts with nail 0 open on its polish page. Sounds started during the setup are taken as a
// baseline, so wrong() and right() count only what happens afterwards, including the later steps
// of the derived fixtures.
struct OpenNail : ::testing::Test {
    MatchScreen s;
    long wrong_before = 0, right_before = 0;
    void SetUp() override {
        s.show_target_shape();
        s.open_nail(0);
        wrong_before = s.started("Wrong_Sound");
        right_before = s.started("Right_Sound");
    }
    long wrong() const { return s.started("Wrong_Sound") - wrong_before; }
    long right() const { return s.started("Right_Sound") - right_before; }
    bool pattern_page() const { return s.named("Pattern_Panel").active_in_hierarchy(); }
};

TEST_F(OpenNail, IsolatedWithItsPolishPageAndTheHintOnThatNail) {
    EXPECT_TRUE(s.named("Polish_Panel").active_in_hierarchy());
    EXPECT_TRUE(s.named("Hint_Nail_View").active_in_hierarchy());
    EXPECT_TRUE(s.named("Hint_Slot0").active_in_hierarchy());
    EXPECT_FALSE(s.named("Hint_Slot1").active_in_hierarchy());
    EXPECT_FALSE(s.named("Hint_Hand").active_in_hierarchy());
    // Starts at 1 because nail 0 is the open one; the other four must be hidden.
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(s.nail(i).active_in_hierarchy()) << i;
    EXPECT_FALSE(s.tappable(0));
}

TEST_F(OpenNail, DoneNeedsTheRightColourChosenLastAndEnoughOfIt) {
    s.choose_polish(3);
    EXPECT_EQ(wrong(), 1);
    EXPECT_TRUE(s.logged("here"));
    EXPECT_TRUE(s.logged("wrong"));
    s.paint_open_nail(8);
    s.tap("Done");
    EXPECT_FALSE(pattern_page()) << "painted in a wrong colour";

    // Choosing a colour repaints nothing. The right colour is now selected, but the nail still
    // carries the coat painted with colour 3.
    s.choose_polish(0);
    EXPECT_TRUE(s.logged("right"));
    s.tap("Done");
    EXPECT_FALSE(pattern_page()) << "the texels still hold the wrong colour";
    EXPECT_FALSE(s.script().pixels.empty());

    // One spot of the right colour leaves most of the old coat in place, so Done must still
    // refuse.
    s.dab();
    s.tap("Done");
    EXPECT_FALSE(pattern_page()) << "a spot is not a coat";
    s.paint_open_nail(8);
    s.tap("Done");
    EXPECT_TRUE(pattern_page());
}

// The reverse of the case above: the coat is right, but the last choice is not. Done looks at
// both.
TEST_F(OpenNail, AWrongColourChosenLastBlocksDone) {
    s.choose_polish(0);
    s.paint_open_nail(8);
    s.choose_polish(1);
    s.tap("Done");
    EXPECT_FALSE(pattern_page());
}

struct PatternStep : OpenNail {
    void SetUp() override {
        // The base setup has to come first: it opens the nail whose polish is finished here, and
        // it takes the sound baselines.
        OpenNail::SetUp();
        s.finish_polish(0);
        s.seconds(3.2);  // wait1: the hint shows the pattern, then the slider comes
    }
    bool sticker_page() const { return s.named("Sticker_Panel").active_in_hierarchy(); }
    void choose_pattern(int j) { s.tap(s.panel_button("Pattern_Panel", j)); }
    void choose_pattern_colour(int j) {
        s.tap(*s.named("Pattern_Colors").child(static_cast<std::size_t>(j)));
    }
};

// Tries both ends of the range and a value just outside each. The end values are floats: 0.3f is
// about 0.30000001, slightly more than the double 0.3, so an upper bound compared in double would
// refuse it.
TEST_F(PatternStep, TheSizeCountsFromPointTwoToPointThreeInclusive) {
    const struct {
        float v;
        bool finishes;
    } cases[] = {{0.19f, false}, {0.2f, true}, {0.3f, true}, {0.31f, false}};
    for (const auto& c : cases) {
        // Each value needs a screen of its own, since a size that is accepted moves the nail on to
        // the sticker page.
        MatchScreen fresh;
        fresh.show_target_shape();
        fresh.open_nail(0);
        fresh.finish_polish(0);
        fresh.seconds(3.2);
        // Pattern 0 and colour 5 are the thumb's targets, so the size alone decides the outcome.
        fresh.tap(fresh.panel_button("Pattern_Panel", 0));
        fresh.tap(*fresh.named("Pattern_Colors").child(5));
        fresh.release_slider_at(c.v);
        fresh.frame();
        EXPECT_EQ(fresh.named("Sticker_Panel").active_in_hierarchy(), c.finishes) << c.v;
    }
}

// Only the sound tells the player that the pattern is wrong. The step ends on the colour and the
// size, once some pattern has been pressed.
TEST_F(PatternStep, AWrongPatternWithTheRightColourAndSizeStillFinishes) {
    choose_pattern(4);
    EXPECT_EQ(wrong(), 1);
    choose_pattern_colour(5);
    EXPECT_TRUE(s.logged("done2"));
    s.release_slider_at(0.25f);
    s.frame();
    EXPECT_TRUE(s.logged("d"));
    EXPECT_TRUE(sticker_page());
}

TEST_F(PatternStep, WithoutAPatternPressTheSliderDecidesNothing) {
    // Colour 5 and size 0.25 would both be accepted; the missing pattern press is the only thing
    // that keeps the page from changing.
    choose_pattern_colour(5);
    s.release_slider_at(0.25f);
    s.frame();
    EXPECT_FALSE(sticker_page());
}

TEST_F(PatternStep, AWrongPatternColourKeepsTheStepOpen) {
    choose_pattern(0);
    // The target is colour 5. Pattern and size are right, so the neighbouring colour alone holds
    // the step open.
    choose_pattern_colour(6);
    s.release_slider_at(0.25f);
    s.frame();
    EXPECT_FALSE(sticker_page());
}

// Starts on the sticker page, with polish, pattern, colour and size all done correctly for nail 0.
// Each of the first three choices has added one to right().
struct StickerStep : PatternStep {
    void SetUp() override {
        PatternStep::SetUp();
        choose_pattern(0);
        choose_pattern_colour(5);
        s.release_slider_at(0.25f);
        s.seconds(3.2);  // wait2 shows the hint's sticker
    }
    lq::Object& sticker() { return s.layer(0, rig::kSticker); }
    lq::Object& guide() { return s.layer(0, rig::kStickerGuide); }
    // The tap goes to the button's child 0, not to the button itself as on the pattern page.
    void choose_sticker(int j) { s.tap(*s.panel_button("Sticker_Panel", j).child(0)); }
    // Picks the sticker up at its centre and moves its centre to `to`.
    void drag_sticker_to(lq::Vec2 to, bool release = true) {
        // The press gets a frame of its own at the sticker's centre, so it is picked up before it
        // moves. Six equal steps follow, one frame each: at k = 3 the pointer is halfway, at k = 6
        // exactly at the goal.
        lq::Vec3 at = sticker().transform().position();
        s.pointer = {at.x, at.y};
        s.pressed = true;
        s.frame();
        for (int k = 1; k <= 6; ++k) {
            float t = static_cast<float>(k) / 6;
            s.pointer = {at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t};
            s.frame();
        }
        // Leaves the pointer down, so the caller can check the held state and must release it
        // itself.
        if (!release) return;
        s.pressed = false;
        s.frame();
    }
    lq::Rect guide_bounds() { return guide().get<lq::SpriteRenderer>()->world_bounds(); }
};

TEST_F(StickerStep, TheRightStickerAtTheGuidesEdgeIsNotPlaced) {
    choose_sticker(1);      // sticker-heart, the thumb's target
    EXPECT_EQ(right(), 4);  // polish, pattern, pattern colour, sticker
    lq::Rect g = guide_bounds();
    lq::Vec3 centre = guide().transform().position();
    // Brought down from the tip to a hair above the guide's upper edge:
    // touching is not inside.
    drag_sticker_to({centre.x, g.max.y + 0.002f}, false);
    EXPECT_TRUE(guide().get<lq::SpriteRenderer>()->enabled()) << "the held right sticker lights it";
    EXPECT_NE(sticker().get<Drag>(), nullptr);
    s.pressed = false;
    s.frame();
    // The guide is lit only while the right sticker is held; letting go outside puts it out again.
    EXPECT_FALSE(guide().get<lq::SpriteRenderer>()->enabled());
    EXPECT_NE(sticker().get<Drag>(), nullptr) << "released outside, it stays movable";
}

TEST_F(StickerStep, StrictlyInsideItSnapsTurnsAndStaysForGood) {
    choose_sticker(1);
    lq::Vec3 centre = guide().transform().position();
    // Released 0.01 off the centre on both axes, so agreement to 1e-4 below shows a snap and not
    // just an accurate drag.
    drag_sticker_to({centre.x + 0.01f, centre.y + 0.01f});
    lq::Vec3 local = sticker().transform().local_position();
    lq::Vec3 guide_local = guide().transform().local_position();
    EXPECT_NEAR(local.x, guide_local.x, 1e-4);
    EXPECT_NEAR(local.y, guide_local.y, 1e-4);
    // With Drag and the collider gone the sticker can no longer be picked up, which is what makes
    // the placement final.
    EXPECT_EQ(sticker().get<Drag>(), nullptr);
    EXPECT_EQ(sticker().get<lq::BoxCollider>(), nullptr);
    s.seconds(0.2);
    EXPECT_NEAR(sticker().transform().local_rotation().z, s.script().sticker_rot[0].z, 0.01);
    // Leaves time for the return to the hand and for the star, which lights some time after the
    // sticker is placed.
    s.seconds(3);
    EXPECT_TRUE(s.script().nails_done[0]);
    EXPECT_TRUE(s.named("Hint_Star0").get<lq::SpriteRenderer>()->enabled());
    EXPECT_FALSE(s.tappable(0)) << "a finished nail never reopens";
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(s.tappable(i)) << i;
}

TEST_F(StickerStep, AFinishedNailIgnoresATapBeforeItsStarLights) {
    choose_sticker(1);
    lq::Vec3 centre = guide().transform().position();
    drag_sticker_to({centre.x, centre.y});
    s.seconds(1.2);  // the hand is back, the star not yet lit
    s.tap(match_test::kNailNames[0]);
    // Long enough for a nail view opened by that tap to be showing, had the tap been accepted.
    s.seconds(2);
    EXPECT_FALSE(s.named("Hint_Nail_View").active_in_hierarchy());
}

// Where the finger brings it decides, not where the box holds it: with the
// box away from the guide, a sticker brought onto the guide is placed.
TEST_F(StickerStep, TheFingersPlaceNotTheClampedOneMeetsTheGuide) {
    choose_sticker(1);
    lq::Vec3 guide_local = guide().transform().local_position();
    // Puts the sticker's box 0.5 to 0.8 away from the guide on both axes. A sticker judged by its
    // clamped place could never reach the guide, so a placement proves that the pointer's place
    // was used.
    s.script().sticker_rect_low[0] = {guide_local.x + 0.5f, guide_local.y + 0.5f};
    s.script().sticker_rect_high[0] = {guide_local.x + 0.8f, guide_local.y + 0.8f};
    lq::Vec3 centre = guide().transform().position();
    drag_sticker_to({centre.x, centre.y});
    EXPECT_EQ(sticker().get<Drag>(), nullptr) << "placed";
}

TEST_F(StickerStep, AWrongStickerMovesInItsBoxButNeverPlaces) {
    choose_sticker(0);  // sticker-gem
    EXPECT_EQ(wrong(), 1);
    lq::Vec3 centre = guide().transform().position();
    // Dropped on the very centre, where the right sticker would be placed, so only the choice of
    // sticker can be the reason it stays loose.
    drag_sticker_to({centre.x, centre.y});
    EXPECT_NE(sticker().get<Drag>(), nullptr);
    EXPECT_FALSE(s.script().nails_done[0]);
}

// The completion reads the hint's five stars; lighting them is what five
// finished nails do.
void light_every_star(MatchScreen& s) {
    for (int i = 0; i < 5; ++i)
        s.named("Hint_Star" + std::to_string(i)).get<lq::SpriteRenderer>()->set_enabled(true);
    // The stars are read during an update, so completion can't begin before a frame has run.
    s.frame();
}

TEST(MatchCompletion, MarksTheLevelAndPaysItsStarsOnce) {
    // The second row starts from 30 to show that the payment is added to what is held: 30 + 10 =
    // 40. Level12 pays 60, and Level20, past the twenty levels numbered from 0, pays nothing but
    // is still marked.
    const struct {
        const char* level;
        int stars_before, stars_after;
    } cases[] = {{"Level0", 20, 30}, {"Level0", 30, 40}, {"Level12", 20, 80}, {"Level20", 20, 20}};
    for (const auto& c : cases) {
        MatchScreen s(c.level);
        // Set after the screen was built, so the payment has to start from the store's value at
        // completion and not from one read on opening.
        s.engine.store().set_int(store_key::kStars, c.stars_before);
        light_every_star(s);
        // Three more frames with all the stars still lit: if payment or sound repeated on each
        // update, the totals below would be too high.
        s.frames(3);
        EXPECT_EQ(s.engine.store().get_int(store_key::kStars), c.stars_after) << c.level;
        EXPECT_EQ(s.engine.store().get_int(c.level), 1) << c.level;
        EXPECT_EQ(s.started("Win_Sound5"), 1) << c.level;
        EXPECT_TRUE(s.script().all_nail_main_helper);
    }
}

// Before the win leaving loses the level; after it the level and its stars
// are stored, and the question says so.
TEST(MatchCompletion, TheHomeQuestionNoLongerSaysTheLevelIsLostOnceItIsWon) {
    MatchScreen s;
    // The same text object is kept across the win, so the test sees its key change in place.
    const lq::Text& question = *s.named("Home_Question_Text").get<lq::Text>();
    EXPECT_EQ(question.key, "match.leave_question");
    light_every_star(s);
    s.seconds(0.5);
    EXPECT_EQ(question.key, "match.leave_question_won");
    EXPECT_EQ(question.shown(), "Leave? Your stars are kept");
}

TEST(MatchCompletion, NextLeavesForTheModeSelectionWithTheBanner) {
    MatchScreen s;
    light_every_star(s);
    s.seconds(0.5);
    s.tap("Next");
    // The destination is already recorded after the tap; the loading screen is expected as the
    // current one after a further frame.
    EXPECT_EQ(GameManager::Instance().scene_name, destination::kSelection);
    EXPECT_TRUE(GameManager::Instance().select_show);
    s.frame();
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kLoading);
}

// The popup asks again where the question was answered: its yes lies on
// the same side as the question's tick, so two taps on one side never
// mean yes and then no.
TEST(MatchHome, BothAsksPutYesOnTheSameSide) {
    MatchScreen s;
    s.tap("Home");
    s.seconds(0.6);
    const auto x = [&](const char* name) { return s.named(name).transform().position().x; };
    // Taken while the question is still up, after its 0.6 s to arrive. The answer that follows
    // replaces it with the popup.
    const bool tick_right = x("Tick") > x("Cross");
    s.tap("Tick");
    s.seconds(1.2);
    EXPECT_EQ(x("Home_Yes") > x("Home_No"), tick_right);
}

TEST(MatchHome, CrossAndNoBothGiveHomeBackAndYesLeavesWithoutStoring) {
    MatchScreen s;
    auto home_enabled = [&] { return s.named("Home").get<lq::Button>()->enabled(); };
    s.tap("Home");
    s.seconds(0.6);
    EXPECT_FALSE(home_enabled());
    // First way back: the cross refuses the question itself, and Home must work again or the
    // second round could not begin.
    s.tap("Cross");
    s.seconds(0.6);
    EXPECT_TRUE(home_enabled());

    s.tap("Home");
    s.seconds(0.6);
    s.tap("Tick");
    s.seconds(1.2);
    // The popup's height tells its two states apart: 0.95 while it asks, 573.05 once No has sent
    // it away.
    EXPECT_NEAR(s.named("Home_PopUp").transform().local_position().y, 0.95, 0.01);
    s.tap("Home_No");
    s.seconds(0.8);
    EXPECT_TRUE(home_enabled());
    EXPECT_NEAR(s.named("Home_PopUp").transform().local_position().y, 573.05, 0.01);

    s.tap("Home");
    s.seconds(0.6);
    s.tap("Tick");
    s.seconds(1.2);
    s.tap("Home_Yes");
    s.frame();
    // Yes leads straight to the mode selection, whereas Next after a win goes through the loading
    // screen.
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kModeSelection);
    // A level that was never won has no key and reads 0, so leaving has not marked it.
    EXPECT_EQ(s.engine.store().get_int("Level3"), 0);
}

}  // namespace
