/*
 * Checks a bowl that steps through an array of pictures on a repeating timer and, after the last
 * one, hands over to the next object. The fixture builds a small screen, plays fixed frames and
 * reads back the picture, colour, mirroring and positions. Three fields tie the operations
 * together: counterOfLimit is the number of pictures shown so far, limit is how many there are,
 * and Flag is true while a start is accepted. Starting clears Flag and stopping sets it, while
 * completing acts only once the counter has reached the limit. The last test drives the same
 * operations through bindings in scene text.
 */
#include "game/spa/BowlMixingAnimation.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/match/Drag.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

// A bowl of three pictures, a quarter of a second apart, shown on "Bowl",
// which starts transparent; "Done" is the finished object that carries the
// sticker drag and "Next" the one that comes in. Times are seconds since
// the screen opened.
struct Bowl : ShellScreen {
    // The animation's array holds pointers to these three, so they are members and stay in place
    // for the whole test.
    lq::Sprite a, b, c;
    BowlMixingAnimation* mixing;
    lq::SpriteRenderer* shown;

    Bowl() : ShellScreen(screen::kHandSpa) {
        a.name = "A";
        b.name = "B";
        c.name = "C";
        lq::Object& bowl = add("Bowl");
        shown = &bowl.add<lq::SpriteRenderer>();
        shown->set_color({1, 1, 1, 0});
        lq::Object& done = add("Done", nullptr, {3, -1, 0.5f});
        done.add<Drag>();
        // The holder is away from the origin, so local and world positions of "Next" differ: local
        // x -6 is world x -5. A move that mixed the two up would end one unit off.
        lq::Object& holder = add("Holder", nullptr, {1, 1, 0});
        add("Next", &holder, {-6, 0, 0.25f});
        mixing = &add("Mixer").add<BowlMixingAnimation>();
        mixing->animArray = {&a, &b, &c};
        mixing->waitInSeconds = 0.25f;
        mixing->NameOfSprite = "Bowl";
        // These three values must not survive the first frame: 99 has to become 3, 5 has to become
        // 0 and false has to become true. The screen is opened last, because opening moves the
        // scene away and starts its scripts.
        mixing->limit = 99;
        mixing->counterOfLimit = 5;
        mixing->Flag = false;
        open();
    }
    std::string picture() const { return shown->sprite_name(); }
};

TEST(BowlMixingAnimation, TheScreenOpensReadyWithTheLimitOfItsPictures) {
    Bowl s;
    EXPECT_EQ(s.mixing->limit, 3);
    EXPECT_EQ(s.mixing->counterOfLimit, 0);
    EXPECT_TRUE(s.mixing->Flag);
}

TEST(BowlMixingAnimation, StartingShowsEachPictureOnTheTimerAndFadesTheBowlIn) {
    Bowl s;
    s.mixing->StartAnimation();
    EXPECT_FALSE(s.mixing->Flag);
    // A quarter second is 15 frames. This plays 14 of them, so the single frame after it is the
    // one on which the timer first fires.
    s.run_for(0.25 - kFrame);
    EXPECT_EQ(s.picture(), "");
    EXPECT_GT(s.shown->color().a, 0.5f) << "fading in, default easing";
    s.frame();
    EXPECT_EQ(s.picture(), "A");
    s.run_for(0.25);
    EXPECT_EQ(s.picture(), "B");
    EXPECT_FLOAT_EQ(s.shown->color().a, 1);
}

TEST(BowlMixingAnimation, StartingTwiceRunsOneTimer) {
    Bowl s;
    s.mixing->StartAnimation();
    s.mixing->StartAnimation();
    // With a second timer the counter would already be at 2 after the first quarter second.
    s.run_for(0.25);
    EXPECT_EQ(s.mixing->counterOfLimit, 1);
    s.run_for(0.25);
    EXPECT_EQ(s.mixing->counterOfLimit, 2);
}

TEST(BowlMixingAnimation, AnimatePastTheLastPictureIdles) {
    Bowl s;
    // Calls four and five find no picture left: the counter stays at 3 and the last picture stays
    // on.
    for (int i = 0; i < 5; ++i) s.mixing->Animate();
    EXPECT_EQ(s.picture(), "C");
    EXPECT_EQ(s.mixing->counterOfLimit, 3);
    s.mixing->StartAnimation();
    s.run_for(1);
    EXPECT_EQ(s.picture(), "C") << "the timer runs on and shows nothing more";
    // Running out of pictures does not end the run. Flag stays false until the animation is
    // stopped.
    EXPECT_FALSE(s.mixing->Flag);
}

TEST(BowlMixingAnimation, AStopKeepsThePlaceAndTheNextStartShowsTheNextPicture) {
    Bowl s;
    s.mixing->StartAnimation();
    // Half a second is two ticks, which show A and B and leave the counter at 2. The full second
    // after the stop would have room for four more.
    s.run_for(0.5);
    EXPECT_EQ(s.picture(), "B");
    s.mixing->StopAnimation();
    EXPECT_TRUE(s.mixing->Flag);
    s.run_for(1);
    EXPECT_EQ(s.mixing->counterOfLimit, 2) << "stopped";
    s.mixing->StartAnimation();
    s.run_for(0.25);
    EXPECT_EQ(s.picture(), "C");
}

TEST(BowlMixingAnimation, APictureMirrorsForHalfASecondAfterHalfASecond) {
    Bowl s;
    s.mixing->Animate();
    // Half a second is 30 frames: 29 pass unmirrored and the 30th mirrors. The second half is
    // checked in the same way, so the picture turns back on frame 60.
    s.run_for(0.5 - kFrame);
    EXPECT_FALSE(s.shown->flip_x);
    s.frame();
    EXPECT_TRUE(s.shown->flip_x);
    s.run_for(0.5 - kFrame);
    EXPECT_TRUE(s.shown->flip_x);
    s.frame();
    EXPECT_FALSE(s.shown->flip_x);

    // A shake mirrors the picture without moving on, so the counter is still at the 1 that the
    // single step above gave it.
    s.mixing->ShakeLayer();
    s.run_for(0.5);
    EXPECT_TRUE(s.shown->flip_x) << "a shake on its own";
    EXPECT_EQ(s.mixing->counterOfLimit, 1);
}

TEST(BowlMixingAnimation, CompleteDoesNothingBeforeTheLastPicture) {
    Bowl s;
    s.mixing->Animate();
    s.mixing->Animate();
    // Only two of the three pictures have been shown. The 5 s that follow are longer than the
    // delays and the 1 s move together, so a hand-over that was merely late would still be seen.
    s.mixing->CompleteAnimation("Done", "Next", 0.5f, -0.5f, 1);
    s.run_for(5);
    EXPECT_TRUE(s.engine.find("Done")->get<Drag>());
    EXPECT_FLOAT_EQ(s.x("Done"), 3);
    EXPECT_FLOAT_EQ(s.x("Next"), -6);
}

TEST(BowlMixingAnimation, CompleteHandsOverAfterTwoAndTwoAndAHalfSeconds) {
    Bowl s;
    for (int i = 0; i < 3; ++i) s.mixing->Animate();
    // The height is changed just for the call and then put back. Leaving at -1.5 rather than -1
    // shows that the target is fixed at the call and not when the move begins 2 s later.
    s.engine.find("Done")->transform().set_position({3, -1.5f, 0.5f});
    s.mixing->CompleteAnimation("Done", "Next", 0.5f, -0.5f, 1);
    s.engine.find("Done")->transform().set_position({3, -1, 0.5f});
    EXPECT_FALSE(s.engine.find("Done")->get<Drag>()) << "its drag goes at once";

    // Counted from the call: "Done" starts to leave at 2 s and is gone by 3 s; "Next" starts at
    // 2.5 s and, with a duration of 1, arrives at 3.5 s. The four waits stop at 2, 2.5, 3 and 3.5
    // s.
    s.run_for(2);
    EXPECT_FLOAT_EQ(s.x("Done"), 3) << "leaves after 2 s";
    s.run_for(0.5);
    EXPECT_GT(s.x("Done"), 3);
    EXPECT_FLOAT_EQ(s.x("Next"), -6) << "comes in after 2.5 s";
    s.run_for(0.5);
    lq::Vec3 gone = s.engine.find("Done")->transform().position();
    EXPECT_NEAR(gone.x, 20, 1e-4);
    EXPECT_NEAR(gone.y, -1.5f, 1e-4) << "at the height it had when called";
    EXPECT_NEAR(gone.z, 0, 1e-4);
    s.run_for(0.5);
    // The target is a local position under the holder, and the object keeps its own depth of 0.25.
    EXPECT_NEAR(s.x("Next"), 0.5f, 1e-4);
    EXPECT_NEAR(s.y("Next"), -0.5f, 1e-4);
    EXPECT_NEAR(s.engine.find("Next")->transform().local_position().z, 0.25f, 1e-4);
}

TEST(BowlMixingAnimation, AfterItsObjectWasSwitchedOffItCanStartAgain) {
    Bowl s;
    s.mixing->StartAnimation();
    s.run_for(0.25);
    // Nothing calls StopAnimation here, yet the start after the object is switched back on has to
    // work. The place is kept: one picture was shown before, so the next is B and not A.
    s.engine.find("Mixer")->set_active(false);
    s.engine.find("Mixer")->set_active(true);
    s.mixing->StartAnimation();
    s.run_for(0.25);
    EXPECT_EQ(s.picture(), "B");
}

// The gallery's bowl as its scene file writes it, with a button for each
// operation: what a scene designer binds reaches the bowl.
TEST(BowlMixingAnimation, EveryOperationBindsFromASceneFile) {
    ShellScreen s(screen::kHandSpa);
    lq::AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, s.engine.log);
    // The scene text names sprites, so the library has to be provided before the text is loaded.
    s.engine.provide<lq::AssetLibrary>(&assets);
    lq::SceneLoadResult loaded = lq::load_scene_text(R"({"name": "bowl", "objects": [
        {"name": "Mix_Bowl", "components": [{"type": "SpriteRenderer", "sprite": "Mix_Bowl1"},
          {"type": "BowlMixingAnimation", "animArray": ["Mix_Bowl2", "Mix_Bowl3"],
           "waitInSeconds": 0.25, "NameOfSprite": "Mix_Bowl"}]},
        {"name": "Bottle"},
        {"name": "Ops", "components": [{"type": "Canvas"}], "children": [
          {"name": "Start", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.StartAnimation", "target": "Mix_Bowl"}]}]},
          {"name": "Stop", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.StopAnimation", "target": "Mix_Bowl"}]}]},
          {"name": "Step", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.Animate", "target": "Mix_Bowl"}]}]},
          {"name": "Shake", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.ShakeLayer", "target": "Mix_Bowl"}]}]},
          {"name": "Flip", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.layerFlip", "target": "Mix_Bowl"}]}]},
          {"name": "Pour", "components": [{"type": "Button", "on_click": [
            {"op": "BowlMixingAnimation.CompleteAnimation", "target": "Mix_Bowl",
             "args": ["Mix_Bowl", "Bottle", 1, 2, 0.5]}]}]}]}]})",
                                                     "bowl.json", screen::kHandSpa, s.engine);
    ASSERT_EQ(loaded.error, "");
    // Replaces the fixture's empty scene with the loaded one, which open then hands to the engine.
    s.building = std::move(loaded.scene);
    s.open();
    auto press = [&](const char* name) {
        for (const lq::Binding& b : s.engine.find(name)->get<lq::Button>()->on_click) b();
    };
    auto* bowl = s.engine.find("Mix_Bowl")->get<lq::SpriteRenderer>();
    press("Step");
    EXPECT_EQ(bowl->sprite_name(), "Mix_Bowl2");
    press("Flip");
    press("Shake");
    s.run_for(0.5);
    EXPECT_TRUE(bowl->flip_x);
    press("Start");
    s.run_for(0.25);
    EXPECT_EQ(bowl->sprite_name(), "Mix_Bowl3");
    press("Stop");
    EXPECT_TRUE(s.engine.find("Mix_Bowl")->get<BowlMixingAnimation>()->Flag);
    // The step showed the first of the two pictures and the timer the second, so the counter is at
    // its limit and the hand-over is allowed.
    press("Pour");
    // The bottle starts 2.5 s after the call and moves for 0.5 s, so it arrives just as these 3 s
    // end.
    s.run_for(3);
    EXPECT_NEAR(s.x("Bottle"), 1, 1e-4);
    EXPECT_NEAR(s.engine.find("Mix_Bowl")->transform().position().x, 20, 1e-4);
}

}  // namespace
