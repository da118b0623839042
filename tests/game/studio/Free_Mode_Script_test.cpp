/*
 * Plays the free-mode screen with taps and stepped time, then checks where its objects stand,
 * which are active or enabled, which sounds started and which scene is current. Each test builds
 * its own FreeScreen, and open_nail and back_to_hand carry it between the whole hand and a single
 * nail. Many checks fall in the middle of a move, so the waits are part of what is tested:
 * changing one can put a check on the wrong side of an event. A frame lasts 1/60 of a second, and
 * waiting a frame less than a delay, then stepping once, pins an event to its frame.
 */
#include "game/studio/Free_Mode_Script.h"

#include <gtest/gtest.h>

#include "engine/input/box_collider.h"
#include "engine/ui/ui_image.h"
#include "game/shell/GameKeys.h"
#include "game/studio/FollowMouse.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::FreeScreen;
using studio_test::kNailNames;

lq::Vec2 xy(const FreeScreen& s, const char* name) {
    return s.local(name).xy();
}

TEST(FreeModeOpening, TheWholeHandWithItsThreeButtonsAndHome) {
    FreeScreen s;
    // Nothing has moved yet, so the places are compared exactly. Places reached by a move are
    // compared within a tolerance elsewhere.
    EXPECT_EQ(xy(s, "Hand_Button"), (lq::Vec2{-4.03f, -0.62f}));
    EXPECT_EQ(xy(s, "Nails_Button"), (lq::Vec2{-4.03f, 0.71f}));
    EXPECT_EQ(xy(s, "Bg_Button"), (lq::Vec2{-4.03f, -1.93f}));
    EXPECT_EQ(xy(s, "Home"), (lq::Vec2{-4.29f, 2.59f}));
    EXPECT_EQ(xy(s, "Next"), (lq::Vec2{5.67f, 0}));
    EXPECT_FALSE(s.named("Brush").active_self());
    EXPECT_FALSE(s.shown("Cross"));
    EXPECT_FALSE(s.shown("Tick"));
}

TEST(FreeModeNails, OpeningANailShowsItsPolishPage) {
    FreeScreen s;
    // Uses tap instead of open_nail to see the stages on the way. The main panel is on by 0.55 s
    // while the polish panel is still off, the polish panel is on by 0.75 s with its sound not yet
    // started, and by 1.35 s all is in place.
    s.tap(kNailNames[1]);
    EXPECT_EQ(s.button_sounds(), 1);
    s.seconds(0.55);  // isolated, the whole-hand buttons gone, the hand sprite hidden
    EXPECT_NEAR(s.local("Hand_Button").x, -6.3f, 1e-4);
    EXPECT_NEAR(s.local("Home").x, -6.56f, 1e-4);
    EXPECT_FALSE(s.sprite("Main_Hand").enabled());
    EXPECT_TRUE(s.named("Main_Panel").active_self());
    EXPECT_FALSE(s.named("Polish_Panel").active_self());
    s.seconds(0.2);
    EXPECT_TRUE(s.named("Polish_Panel").active_self());
    EXPECT_EQ(s.started("Entry_Sound"), 0);
    s.seconds(0.6);
    EXPECT_NEAR(s.local("Polish_Panel").y, rig::kPanelShown.y, 1e-3);
    EXPECT_NEAR(s.local("Pattern_Forward").x, 3.82f, 1e-3);
    EXPECT_NEAR(s.local("Hand_Back_Button").x, -4.29f, 1e-3);
    EXPECT_TRUE(s.named("Brush").get<FollowMouse>()->enabled());
    EXPECT_EQ(s.started("Entry_Sound"), 1);
    EXPECT_TRUE(s.script().finger1_helper);
    EXPECT_FALSE(s.script().finger2_helper);
}

TEST(FreeModeNext, ShowsOnlyAfterFiveDifferentNailsWereOpened) {
    FreeScreen s;
    // Opens the same nail five times, which must count as one.
    for (int k = 0; k < 5; ++k) {
        s.open_nail(3);
        s.back_to_hand();
    }
    EXPECT_FALSE(s.script().main_helper);
    EXPECT_NEAR(s.local("Next").x, 5.67f, 1e-3);

    // With nail 3 from before, these make four different nails, one short of the five needed. Next
    // must stay at 5.67, off to the right, after each of them.
    for (int i : {0, 1, 2}) {
        s.open_nail(i);
        s.back_to_hand();
        EXPECT_NEAR(s.local("Next").x, 5.67f, 1e-3) << "after nail " << i;
    }
    s.open_nail(4);
    // The flag is set as soon as the fifth nail opens, but the button waits for the return to the
    // hand.
    EXPECT_TRUE(s.script().main_helper);
    EXPECT_NEAR(s.local("Next").x, 5.67f, 1e-3);  // it comes with the hand
    s.back_to_hand();
    EXPECT_NEAR(s.local("Next").x, 3.84f, 1e-3);
}

TEST(FreeModeReturn, FromTheStickerPageEverythingIsPutAway) {
    FreeScreen s;
    s.open_nail(0);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    s.tap("Sticker_Forward");
    s.seconds(0.8);
    EXPECT_TRUE(s.named("Sticker_Panel").active_self());
    s.back_to_hand();
    for (const char* panel : {"Main_Panel", "Polish_Panel", "Pattern_Panel", "Pattern_Color_Panel",
                              "Sticker_Panel", "Pattern_Scaler"})
        EXPECT_FALSE(s.named(panel).active_self()) << panel;
    // An arrow or panel left in its shown place would turn up on the next nail, which has to start
    // at the polish page again whatever page the last one was left on.
    EXPECT_NEAR(s.local("Pattern_Backward").x, -6.5f, 1e-3);
    EXPECT_NEAR(s.local("Sticker_Panel").y, rig::kPanelHidden.y, 1e-2);

    s.open_nail(1);
    EXPECT_TRUE(s.named("Polish_Panel").active_self());
    EXPECT_FALSE(s.named("Sticker_Panel").active_self());
    lq::Object& panel = s.named("Polish_Panel");
    for (std::size_t j = 0; j < panel.child_count(); ++j) {
        // A panel child without a child of its own is passed over rather than failed.
        if (lq::Object* cover = panel.child(j)->child(0)) {
            EXPECT_TRUE(cover->get<lq::UiImage>()->enabled()) << "polish button " << j;
        }
    }
}

TEST(FreeModeDone, TheDoneButtonsOpenTheNextPageInPlaceWithItsArrows) {
    FreeScreen s;
    s.open_nail(1);
    s.back_to_hand();  // every panel is now put away below the screen
    s.open_nail(2);
    s.tap("Polish_Done");
    // No time passes between the tap and these checks: Done swaps the pages at once, whereas the
    // forward arrow needs a wait. The panel was last put away at its hidden height, so Done has to
    // set its height as well as activate it.
    EXPECT_FALSE(s.named("Polish_Panel").active_self());
    EXPECT_TRUE(s.named("Pattern_Panel").active_self());
    EXPECT_NEAR(s.local("Pattern_Panel").y, rig::kPanelShown.y, 1e-4);
    EXPECT_NEAR(s.local("Pattern_Forward").x, 5.66f, 1e-4);
    EXPECT_NEAR(s.local("Paint_Backward").x, -2.76f, 1e-4);
    EXPECT_NEAR(s.local("Sticker_Forward").x, 3.808f, 1e-4);
    // The scaler comes later than the page. It is off right after the tap and on by half a second.
    EXPECT_FALSE(s.named("Pattern_Scaler").active_self());
    s.seconds(0.5);
    EXPECT_TRUE(s.named("Pattern_Scaler").active_self());
    EXPECT_EQ(s.started("Entry_Sound"), 2);  // only the two polish pages slid in

    s.tap("Pattern_Done");
    EXPECT_TRUE(s.named("Sticker_Panel").active_self());
    EXPECT_NEAR(s.local("Sticker_Panel").y, rig::kPanelShown.y, 1e-4);
    EXPECT_NEAR(s.local("Pattern_Backward").x, -3.5f, 1e-4);
    EXPECT_NEAR(s.local("Sticker_Forward").x, 6.32f, 1e-4);
    EXPECT_FALSE(s.named("Pattern_Panel").active_self());
    EXPECT_FALSE(s.named("PatternScaleCheck").get<Pattern_Scaler_Script>()->enabled());
}

TEST(FreeModeAllDone, TheBigStarComesAndGoesThenTheNailsStarGrows) {
    FreeScreen s;
    s.open_nail(2);
    s.script().all_done();
    const double pressed = s.now();
    // Stops one frame short of 1.5 s, so the star is shown to be off on the last frame before it
    // is due and on at the very next.
    s.seconds(1.5 - 1.0 / 60);
    EXPECT_FALSE(s.sprite("Big_Star").enabled());
    s.frame();
    EXPECT_NEAR(s.now() - pressed, 1.5, 1e-6);
    EXPECT_TRUE(s.sprite("Big_Star").enabled());
    EXPECT_NEAR(s.local("Main_Hand").x, 0.09f, 1e-4);  // back on the whole hand
    // The same bracket around its end: the big star stays for one second, and the nail's own star
    // is enabled in the frame that hides it.
    s.seconds(1.0 - 1.0 / 60);
    EXPECT_TRUE(s.sprite("Big_Star").enabled());
    s.frame();
    EXPECT_FALSE(s.sprite("Big_Star").enabled());
    lq::Object& star = s.named("Nail_Star2");
    EXPECT_TRUE(star.get<lq::UiImage>()->enabled());
    s.seconds(0.3);
    EXPECT_NEAR(star.transform().local_scale().x, 0.7f, 1e-4);
    EXPECT_NEAR(star.transform().local_scale().y, 0.7f, 1e-4);
    // Nail 2 was the open one, so the stars of the other four must stay off.
    for (int other : {0, 1, 3, 4})
        EXPECT_FALSE(s.named("Nail_Star" + std::to_string(other)).get<lq::UiImage>()->enabled());
}

TEST(FreeModeFinalScreen, NailsCannotBeTappedAndBackRestoresTheHand) {
    FreeScreen s;
    // All five nails are opened because Next does not come on screen before that.
    for (int i = 0; i < 5; ++i) {
        s.open_nail(i);
        s.back_to_hand();
    }
    s.tap("Next");
    s.seconds(1.0);
    for (const char* b : {"Back", "More", "Rate", "Camera_btn", "Replay"})
        EXPECT_GT(s.local(b).x, -4.3f) << b;
    EXPECT_NEAR(s.local("Replay").x, 3.84f, 1e-3);
    EXPECT_NEAR(s.local("Home").x, -4.29f, 1e-3);
    for (int i = 0; i < 5; ++i) {
        // Only the button is switched off; the collider stays on, so it is the button's state that
        // keeps a tap from opening the nail.
        EXPECT_FALSE(s.nail(i).get<lq::Button>()->enabled());
        EXPECT_TRUE(s.nail(i).get<lq::BoxCollider>()->enabled());
    }
    s.tap(kNailNames[0]);
    s.seconds(1);
    // Opening nail 0 would isolate it, so a different nail still being active shows that the tap
    // had no effect.
    EXPECT_TRUE(s.nail(1).active_self());  // nothing opened

    s.tap("Back");
    s.seconds(1.0);
    EXPECT_NEAR(s.local("Next").x, 3.84f, 1e-3);
    EXPECT_NEAR(s.local("Hand_Button").x, -4.03f, 1e-3);
    EXPECT_NEAR(s.local("Back").x, -5.5f, 1e-3);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.nail(i).get<lq::Button>()->enabled());
}

TEST(FreeModeHome, CrossWithdrawsTheQuestionAndFreesHomeHalfASecondLater) {
    FreeScreen s;
    s.tap("Home");
    s.seconds(0.6);
    EXPECT_FALSE(s.named("Home").get<lq::Button>()->enabled());
    EXPECT_TRUE(s.shown("Cross"));
    EXPECT_TRUE(s.shown("Tick"));
    EXPECT_NEAR(s.local("Cross").y, -0.506f, 1e-3);
    EXPECT_NEAR(s.local("Tick").x, 0.53f, 1e-3);
    EXPECT_TRUE(s.named("Cross").get<lq::Button>()->enabled());

    s.tap("Cross");
    // Each of the three waits ends on a frame boundary: allow a frame each.
    s.seconds(0.5 - 1.0 / 60);
    // Checked from both sides: Home is still off a frame before half a second and on at most two
    // frames after it.
    EXPECT_FALSE(s.named("Home").get<lq::Button>()->enabled());
    s.frames(3);
    EXPECT_TRUE(s.named("Home").get<lq::Button>()->enabled());
    EXPECT_FALSE(s.shown("Cross"));
    EXPECT_FALSE(s.named("Tick").get<lq::BoxCollider>()->enabled());
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kFreeMode);
}

TEST(FreeModeHome, TickLeavesForTheModeSelection) {
    FreeScreen s;
    s.tap("Home");
    s.seconds(0.6);
    s.tap("Tick");
    // One frame short of 0.2 s the scene must not have changed yet; the next frame makes the
    // switch.
    s.seconds(0.2 - 1.0 / 60);
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kFreeMode);
    s.frame();
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kModeSelection);
}

TEST(FreeModeReplay, GoesThroughTheLoadingScreenWithoutASound) {
    FreeScreen s;
    // Called directly, without a tap on the button, so the sound count covers what replay does
    // itself. The current scene is the loading screen, and the place to go on to is read from
    // GameManager.
    s.script().replay();
    s.seconds(0.2);
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kLoading);
    EXPECT_EQ(GameManager::Instance().scene_name, destination::kSelection);
    EXPECT_EQ(s.button_sounds(), 0);
}

TEST(FreeModeLinks, MoreAndRateOpenTheConfiguredPages) {
    FreeScreen s;
    s.script()._more();
    s.script()._rate();
    // Must stop the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(s.browser.opened().size(), 2u);
    EXPECT_NE(s.browser.opened()[0], "");
    EXPECT_NE(s.browser.opened()[0], s.browser.opened()[1]);
}

// Every colour but white, the pattern's own tint before any choice: a
// choice that did nothing would still pass with white.
TEST(FreeModePattern, APatternColourTintsThePatternAndThePatternChoices) {
    FreeScreen s;
    s.open_nail(1);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    s.tap(*s.named("Pattern_Panel").child(2));
    lq::Object& colours = *s.named("Pattern_Color_Panel").child(0);
    for (std::size_t j : {0u, 3u, 7u}) {
        s.tap(*colours.child(j));
        // The expected colour is read from the button's own picture, so the test follows a changed
        // palette. The assertion after it fails if one of the three buttons turns white.
        const lq::Color chosen = colours.child(j)->child(1)->get<lq::UiImage>()->tint;
        ASSERT_NE(chosen, (lq::Color{1, 1, 1, 1}));
        EXPECT_EQ(s.sprite(s.layer(1, 3)).tint, chosen) << j;
        // Looks at choice 4 although choice 2 was tapped: the tint must reach the choices that are
        // not in use.
        EXPECT_EQ(s.named("Pattern_Panel").child(4)->child(0)->get<lq::UiImage>()->tint, chosen);
    }
}

TEST(FreeModeNails, TheWayBackPutsTheBackButtonAway) {
    FreeScreen s;
    s.open_nail(2);
    EXPECT_NEAR(s.local("Hand_Back_Button").x, -4.29f, 1e-3);
    s.back_to_hand();
    EXPECT_NEAR(s.local("Hand_Back_Button").x, -5.87f, 1e-3);
    EXPECT_NEAR(s.local("Hand_Back_Button").y, 2.57f, 1e-3);
    EXPECT_NEAR(s.local("Home").x, -4.29f, 1e-3) << "Home takes its place";
}

}  // namespace
