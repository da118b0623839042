// The quick and sloppy taps that broke free mode, replayed as a finger makes
// them: each lands while the screen is between pages, where it no longer
// answers, so the design comes out as a player who waited would have it.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/camera.h"
#include "engine/ui/ui_image.h"
#include "tests/game/studio/free_screen.h"

namespace {
using studio_test::kNailNames;

// Free mode on a 16:9 phone, where a button sliding in is pressable as soon
// as its middle is on screen.
struct FreeScreen : studio_test::FreeScreen {
    FreeScreen() { engine.camera.set_screen(1280, 720); }
};
bool star_lit(const FreeScreen& s, int i) {
    return s.named("Nail_Star" + std::to_string(i)).get<lq::UiImage>()->enabled();
}
bool active(const FreeScreen& s, const char* name) {
    return s.named(name).active_self();
}
float hand_scale(const FreeScreen& s) {
    return s.named("Main_Hand").transform().local_scale().x;
}

// Plays frames until the object's middle comes on screen, where a finger
// first reaches it; false if it never does within two seconds.
bool until_on_screen(FreeScreen& s, const std::string& name) {
    const lq::Camera& camera = s.engine.camera;
    for (int frame = 0; frame < 120; ++frame) {
        if (camera.in_view(camera.world_to_screen(lq::press_point(s.named(name))))) return true;
        s.frame();
    }
    return false;
}

// Nail i opened and taken to its sticker page by the arrows, a sticker on it.
void to_sticker_page(FreeScreen& s, int i) {
    s.open_nail(i);
    s.seconds(0.4);
    s.tap("Pattern_Forward");
    s.seconds(0.8);
    s.tap("Sticker_Forward");
    s.seconds(0.8);
    s.tap(*s.named("Sticker_Panel").child(4)->child(0));
}

TEST(FreeQuickTaps, ANailTappedBeforeTheStarLightsNeitherOpensNorTakesTheStar) {
    FreeScreen s;
    to_sticker_page(s, 2);
    s.tap("All_Done");
    s.seconds(1.1);
    s.tap(kNailNames[4]);
    s.seconds(2);
    EXPECT_TRUE(star_lit(s, 2));
    EXPECT_FALSE(star_lit(s, 4));
    EXPECT_FALSE(s.shown("Big_Star"));
    EXPECT_NEAR(hand_scale(s), 0.55f, 1e-3) << "the whole hand, no nail open";
    EXPECT_FALSE(active(s, "Main_Panel"));
}

TEST(FreeQuickTaps, APressOnAnotherNailDuringTheZoomDoesNotChangeTheNailOpened) {
    FreeScreen s;
    s.tap(kNailNames[1]);
    s.frames(2);
    s.pointer = lq::press_point(s.named(kNailNames[3]));
    s.pressed = true;
    s.frame();
    s.pointer = {0, 2.9f};  // slid off before the release: no click
    s.frame();
    s.pressed = false;
    s.frame();
    s.seconds(1.5);
    EXPECT_EQ(s.script().child_no2, 1);
    EXPECT_EQ(s.script().child_no, 1);
    EXPECT_TRUE(s.nail(1).active_self());
    EXPECT_FALSE(s.nail(3).active_self());
    EXPECT_TRUE(active(s, "Polish_Panel"));
}

TEST(FreeQuickTaps, HandBackDuringTheOpeningWaitsForThePageAndLeavesNoArrowBehind) {
    FreeScreen s;
    s.tap(kNailNames[2]);
    const double opened = s.now();
    // The back button slides in half a second before the page has opened:
    // the tap comes as soon as a finger can reach it.
    ASSERT_TRUE(until_on_screen(s, "Hand_Back_Button"));
    ASSERT_LT(s.now() - opened, 0.9) << "the tap lands while the page opens";
    s.tap("Hand_Back_Button");
    s.seconds(1.0);
    EXPECT_TRUE(active(s, "Polish_Panel")) << "the tap came while the page opened";
    EXPECT_NEAR(s.local("Pattern_Forward").x, 3.82f, 1e-3);
    s.back_to_hand();
    EXPECT_NEAR(s.local("Pattern_Forward").x, 5.66f, 1e-3);
    s.open_nail(3);
    s.seconds(0.4);
    EXPECT_TRUE(active(s, "Polish_Panel"));
    EXPECT_FALSE(active(s, "Pattern_Panel"));
    EXPECT_NEAR(s.local("Pattern_Backward").x, -6.5f, 1e-3);
}

// A late tap on the sticker page; then, as soon as the hand is whole, a
// tap on the next nail, while the star of the nail just finished is due.
TEST(FreeQuickTaps, AnArrowOrHandBackRightAfterAllDoneChangesNothing) {
    const struct {
        const char* late;
        int frames_after_all_done;
    } cases[] = {{"Pattern_Backward", 18}, {"Pattern_Backward", 4}, {"Hand_Back_Button", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.late) + " " + std::to_string(c.frames_after_all_done));
        FreeScreen s;
        to_sticker_page(s, 2);
        s.tap("All_Done");
        s.frames(c.frames_after_all_done);
        s.tap(c.late);
        s.seconds(0.6);
        s.tap(kNailNames[0]);
        s.seconds(2.4);
        EXPECT_NEAR(hand_scale(s), 0.55f, 1e-3);
        for (const char* panel : {"Pattern_Panel", "Pattern_Color_Panel", "Pattern_Slider"})
            EXPECT_FALSE(s.named(panel).active_in_hierarchy()) << panel;
        EXPECT_TRUE(star_lit(s, 2));
        s.open_nail(0);
        s.back_to_hand();
        s.seconds(2.5);
        EXPECT_FALSE(star_lit(s, 0)) << "the next nail opened gets no star";
    }
}

TEST(FreeQuickTaps, ADoubleTapOnTheDoneButtonsOpensThePatternPageOnly) {
    FreeScreen s;
    s.open_nail(1);
    s.seconds(0.4);
    s.tap("Polish_Done");
    s.tap("Pattern_Done");
    s.seconds(1);
    EXPECT_TRUE(active(s, "Pattern_Panel"));
    EXPECT_FALSE(active(s, "Sticker_Panel"));
    EXPECT_TRUE(s.named("Pattern_Slider").active_in_hierarchy());
    s.tap("Pattern_Done");
    s.seconds(1);
    EXPECT_TRUE(active(s, "Sticker_Panel"));
    EXPECT_FALSE(s.named("Pattern_Slider").active_in_hierarchy())
        << "no slider on the sticker page";
}

TEST(FreeQuickTaps, WhileHomeAsksOnlyItsAnswersTakeATap) {
    FreeScreen s;
    s.tap("Home");
    s.seconds(0.6);
    s.tap(kNailNames[1]);
    s.tap("Hand_Button");
    s.seconds(1.2);
    EXPECT_FALSE(active(s, "Main_Panel")) << "the nail under the question stays shut";
    EXPECT_EQ(s.sprite_name(s.named("Main_Hand")), "hand-1");
    s.tap("Cross");
    s.seconds(0.6);
    s.tap("Hand_Button");
    EXPECT_EQ(s.sprite_name(s.named("Main_Hand")), "hand-2") << "answered, the screen works again";
}

}  // namespace
