/*
 * Plays the real hand spa scene frame by frame and checks how its script leads the player from one
 * tool to the next, from the opening to the exit. Each test builds its own SpaScreen, so the
 * store, the scene and the list of started sounds begin afresh. Later steps are reached by playing
 * the earlier ones, since a tool gets its drag when the step before it is done. A wait written as
 * a time minus 1.0 / 60 stops one frame short, and the single frame() after it pins the change to
 * that frame.
 */
#include "game/spa/Hand_Spa_Script.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;
using spa_test::steps;

// Where a tool lies once its step is done: x and y are local to its parent, as s.local() reads
// them, and sorting_order is that of its sprite at rest.
struct Rest {
    const char* tool;
    float x, y;
    int sorting_order;
};
// The playthrough pairs row i with steps()[i] by index and does not compare the tool names, so the
// rows must keep the order of steps().
const Rest kRests[] = {
    {"Soap_Bottle", -4.41f, 1.26f, 22}, {"Sponge", -2.57f, 0.16f, 22},
    {"Tube", -0.91f, 0.92f, 22},        {"Pimple_Remover", 0.15f, 0.81f, 19},
    {"Tissue", 2.05f, 0.1f, 20},        {"Nail_Cleaner", 3.645f, 0.913f, 20},
};

// Counts the drags because draggable() answers the same for one as for two. Components marked
// destroyed are left out, so a drag already taken away does not count.
int drags_on(const SpaScreen& s, const char* tool) {
    int n = 0;
    for (auto& c : s.named(tool).components())
        if (!c->destroyed() && dynamic_cast<Hand_Spa_Drag*>(c.get())) ++n;
    return n;
}

// Takes two frames, one pressed and one released, and leaves s.held naming the button, so a tool
// must be picked up again before work_on().
void tap(SpaScreen& s, const char* name) {
    s.pick_up(name);
    s.release();
}

TEST(HandSpaOpening, PanelSlidesInThenTheSoapBottleIsHandedOver) {
    SpaScreen s;
    EXPECT_FLOAT_EQ(s.local("Panel").y, -4.6f);
    s.seconds(0.5);
    EXPECT_FLOAT_EQ(s.local("Panel").y, -4.6f);
    // The slide runs from 0.5 s to 0.8 s. After 30 + 9 frames y is (-4.6 - 2.72) / 2 = -3.66; 8
    // more make 47, and the 48th frame ends it and gives the bottle its drag.
    s.seconds(0.15);
    EXPECT_NEAR(s.local("Panel").y, -3.66f, 0.01);  // halfway, linear
    s.seconds(0.15 - 1.0 / 60);
    EXPECT_FALSE(s.draggable("Soap_Bottle"));
    s.frame();
    EXPECT_NEAR(s.local("Panel").x, 0, 1e-5);
    EXPECT_NEAR(s.local("Panel").y, -2.72f, 1e-5);
    EXPECT_TRUE(s.draggable("Soap_Bottle"));
    EXPECT_TRUE(s.sparkling("Soap_Blinker"));
    for (const char* other : {"Sponge", "Tube", "Pimple_Remover", "Tissue", "Nail_Cleaner"})
        EXPECT_FALSE(s.draggable(other)) << other;
}

TEST(HandSpaSkip, StaysHiddenForTheWholeFirstVisit) {
    SpaScreen s;
    s.seconds(10);
    EXPECT_FALSE(s.named("Skip").active_in_hierarchy());
}

TEST(HandSpaSkip, ShowsWhenTheOpeningEndsOnLaterVisits) {
    SpaScreen s(1);
    s.seconds(0.8 - 1.0 / 60);
    EXPECT_FALSE(s.named("Skip").active_in_hierarchy());
    s.frame();
    EXPECT_TRUE(s.named("Skip").active_in_hierarchy());
    EXPECT_TRUE(s.named("Skip").get<lq::Button>()->enabled());
}

TEST(HandSpaSkip, PressedDuringTheCreamStepLeavesForTheModeSelection) {
    SpaScreen s(1);
    s.open();
    spa_test::play_steps(s, 2);
    ASSERT_TRUE(s.draggable("Tube"));
    tap(s, "Skip");
    s.seconds(0.2 - 1.0 / 60);
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kHandSpa);
    s.frame();
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kModeSelection);
    EXPECT_EQ(s.engine.store().get_int(store_key::kSkipSpa), 1);
}

// On a 20:9 phone the parked Next reaches into the right bar, where the
// player sees nothing; a tap there must not leave the spa for good.
TEST(HandSpaNext, ATapInTheLetterboxBarDoesNotPressTheParkedNext) {
    SpaScreen s;
    s.engine.camera.set_screen(2000, 900);
    s.open();
    ASSERT_TRUE(s.draggable("Soap_Bottle"));
    lq::Rect next = s.named("Next").get<lq::BoxCollider>()->world_bounds();
    // The window's right border in world units. A point halfway between it and the collider's left
    // side should lie both in the bar and on the button; the asserts below make sure, as otherwise
    // the tap would prove nothing.
    float window_edge = s.engine.camera.screen_to_world({2000, 0}).x;
    lq::Vec2 bar{(next.min.x + window_edge) / 2, next.center().y};
    ASSERT_GT(bar.x, lq::Camera::kWidth / 2);
    ASSERT_TRUE(next.contains(bar));
    s.pointer = bar;
    s.pressed = true;
    s.frame();
    EXPECT_FALSE(s.named("Next").get<lq::Button>()->held());
    s.release();
    s.seconds(1);
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kHandSpa);
    EXPECT_FALSE(s.engine.store().has("skip_btn"));
    EXPECT_TRUE(s.draggable("Soap_Bottle"));
}

TEST(HandSpaPlaythrough, SixStepsInOrderEachHandedOverOnceThenNext) {
    SpaScreen s;
    s.open();
    for (std::size_t i = 0; i < steps().size(); ++i) {
        const char* tool = steps()[i].tool;
        SCOPED_TRACE(tool);
        for (const auto& other : steps())
            EXPECT_EQ(drags_on(s, other.tool), other.tool == std::string(tool) ? 1 : 0)
                << other.tool;
        EXPECT_FLOAT_EQ(s.local("Next").x, 7.2f);
        spa_test::play_step(s, steps()[i]);
        // The test keeps holding on later frames; its transition must not
        // run again (it would hand the next tool a second drag).
        s.seconds(1.5);
        const Rest& rest = kRests[i];
        EXPECT_NEAR(s.local(tool).x, rest.x, 1e-4);
        EXPECT_NEAR(s.local(tool).y, rest.y, 1e-4);
        EXPECT_EQ(s.sprite(tool).sorting_order, rest.sorting_order);
        EXPECT_FALSE(s.draggable(tool));
    }
    // Every mark rewarded once (2 + 2 + 2 + 2 + 6 + 5) and the finale once.
    EXPECT_EQ(s.win_sounds(), 20);
    EXPECT_TRUE(s.sparkling("ConfettiExplosionPurpleLooped"));
    EXPECT_TRUE(s.shown("Nail_Cleaner_Shadow"));
    EXPECT_NEAR(s.local("Next").x, 3.85f, 1e-4);
    EXPECT_NEAR(s.local("Next").y, 0.47f, 1e-4);
    EXPECT_FALSE(s.named("Skip").active_in_hierarchy());
    // Parked, no tool lies on another.
    for (std::size_t i = 0; i < steps().size(); ++i)
        for (std::size_t j = i + 1; j < steps().size(); ++j)
            EXPECT_FALSE(lq::overlaps(s.sprite(steps()[i].tool).world_bounds(),
                                      s.sprite(steps()[j].tool).world_bounds()))
                << steps()[i].tool << " and " << steps()[j].tool;
    // Every part the scripts asked for by name was there.
    for (const std::string& line : s.engine.log.lines()) ADD_FAILURE() << line;

    // The key was not in the store when this visit began, so the 1 read below was written during
    // it.
    tap(s, "Next");
    s.seconds(0.2);
    EXPECT_EQ(s.engine.store().get_int(store_key::kSkipSpa), 1);
    EXPECT_EQ(s.engine.scenes.current_index(), screen::kModeSelection);
}

TEST(HandSpaPlaythrough, CreamBlobsGiveWayToSpreadCreamAndTheInjuriesFade) {
    SpaScreen s;
    s.open();
    spa_test::play_steps(s, 2);
    spa_test::play_step(s, steps()[2]);
    // play_step() returns right after the release, so these 48 frames count from there. The cream
    // has changed over by then, while the injuries need the next 60 frames to reach 0.
    s.seconds(0.3 + 0.5);
    for (const char* blob : {"Injury_Tube1", "Injury_Tube2"})
        EXPECT_FLOAT_EQ(s.alpha(blob), 0) << blob;
    for (const char* spread : {"Injury1_Tube2", "Injury2_Tube2"})
        EXPECT_FLOAT_EQ(s.alpha(spread), 1) << spread;
    for (const char* injury : {"Hand_Injury1", "Hand_Injury2"})
        EXPECT_GT(s.alpha(injury), 0) << injury;
    s.seconds(1.0);
    for (const char* injury : {"Hand_Injury1", "Hand_Injury2"})
        EXPECT_FLOAT_EQ(s.alpha(injury), 0) << injury;
    EXPECT_FLOAT_EQ(s.named("Tube").transform().rotation().z, 0);
}

TEST(HandSpaPlaythrough, DirtAndFoamGoWithThePimplesBubblesStay) {
    SpaScreen s;
    s.open();
    spa_test::play_steps(s, 4);
    for (const char* gone : {"Hand_Dust1", "Hand_Dust2", "Soap_on_Dust1", "Soap_on_Dust2"})
        EXPECT_FALSE(s.shown(gone)) << gone;
    for (const char* stays : {"Soap_Bubble1", "Soap_Bubble2"}) EXPECT_TRUE(s.shown(stays)) << stays;
}

TEST(HandSpaStep, FinishedWhileHeldTheToolLeavesThePointerForItsRest) {
    SpaScreen s;
    s.open();
    const auto& soap = steps()[0];
    s.pick_up(soap.tool);
    for (const std::string& mark : soap.marks) s.work_on(mark, soap.frames_per_mark);
    // The pointer is still pressed here. The bottle reaches its rest within these 36 frames all
    // the same, and neither moving the pointer nor letting go affects it afterwards.
    s.seconds(0.3 + 0.3);
    EXPECT_NEAR(s.local("Soap_Bottle").x, -4.41f, 1e-4);
    EXPECT_NEAR(s.local("Soap_Bottle").y, 1.26f, 1e-4);
    s.move_to({2, 1}, 10);
    EXPECT_NEAR(s.local("Soap_Bottle").x, -4.41f, 1e-4);
    s.release();
    EXPECT_EQ(s.started("Up_Sound"), 0);
    EXPECT_NEAR(s.local("Soap_Bottle").y, 1.26f, 1e-4);
    EXPECT_EQ(s.sprite("Soap_Bottle").sorting_order, 22);
}

TEST(HandSpaStep, TissueStepWaitsForTheRemovedPimplesToBeWiped) {
    SpaScreen s;
    s.open();
    spa_test::play_steps(s, 4);
    ASSERT_EQ(s.sprite("Pimple2").sprite_name(), "Pimple-6");
    s.pick_up("Tissue");
    for (const char* mark : {"Soap_Bubble1", "Soap_Bubble2", "Injury2_Tube2", "Pimple1"})
        s.work_on(mark, 52);
    // The tissue is wide: it wipes the cream from the side away from the pimple.
    lq::Vec2 cream = s.at("Injury1_Tube2");
    s.move_end_to({cream.x - 0.25f, cream.y + 0.25f});
    s.hold(51);
    // If the tissue had brushed Pimple2 while wiping the cream, the step could be over already and
    // the checks below would test nothing.
    ASSERT_EQ(s.alpha("Pimple2"), 1);
    s.release();
    s.seconds(1);
    // Five of the six marks are wiped. Letting go does not end the step, so the tissue keeps its
    // drag and can be picked up again for the last one.
    EXPECT_FALSE(s.draggable("Nail_Cleaner"));
    EXPECT_TRUE(s.draggable("Tissue"));
    s.pick_up("Tissue");
    s.work_on("Pimple2", 52);
    s.release();
    s.seconds(0.3);
    EXPECT_TRUE(s.draggable("Nail_Cleaner"));
}

TEST(HandSpaScript, WinSoundIsOneOfTheFiveAndEveryOneComesUp) {
    SpaScreen s;
    // SpaScreen seeds the generator, so the 200 picks repeat on each run. The set also holds
    // whatever started in the first frame, so a stray sound there would break the equality.
    for (int i = 0; i < 200; ++i) s.script().win_sound();
    std::set<std::string> heard(s.audio.started().begin(), s.audio.started().end());
    EXPECT_EQ(heard, (std::set<std::string>{"Win_Sound1", "Win_Sound2", "Win_Sound3", "Win_Sound4",
                                            "Win_Sound5"}));
}

}  // namespace
