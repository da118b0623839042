/*
 * Plays the spa tools on a built screen frame by frame and checks what each does to the marks on
 * the hand. A test opens the screen, gives a tool its drag where it has none yet, picks it up,
 * brings its working end over a mark and then reads the mark's scale, alpha or picture along with
 * sounds, sparkles and arrows. Work advances by a fixed amount per frame, so exact frame counts
 * stand for progress. Finishing a mark and being rewarded for it fall on different frames, which
 * several tests depend on. The screen must be open before a tool is handed over, and the tool
 * handed over before it is pressed.
 */
#include "game/spa/Hand_Spa_Drag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/spa/SpaTools.h"
#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;

// A spot on the tray's side of the screen that no target covers.
const lq::Vec2 kClear{3.0f, -1.0f};

// The drag works by the name of its tool, whatever the step, so a tool can
// be handed one directly to look at its work alone.
void hand(SpaScreen& s, const char* tool) {
    // A tool the current step has already made draggable keeps the drag it has; a second one would
    // act on the same tool beside it.
    if (!s.draggable(tool)) s.named(tool).add<Hand_Spa_Drag>();
}

// Sets the world position, so two objects can be laid on top of each other even when their parents
// differ.
void put_on(SpaScreen& s, const char* name, lq::Vec2 world) {
    s.named(name).transform().set_position({world.x, world.y, 0});
}

TEST(HandSpaDrag, SoapBottleDroppedWithoutTouchingASpot) {
    SpaScreen s;
    s.open();
    lq::Vec2 home = s.at("Soap_Bottle");
    // Hidden beforehand, so that the check after the pick-up shows the press itself bringing the
    // cursor back.
    s.engine.pointer.set_cursor_visible(false);
    s.pick_up("Soap_Bottle");
    EXPECT_EQ(s.started("Down_Sound"), 1);
    EXPECT_TRUE(s.engine.pointer.cursor_visible());
    EXPECT_FALSE(s.shown("Soap_Bottle_Shadow"));
    // A held tool is raised to 25 to be drawn over the rest and goes back to 22 when it is let go.
    EXPECT_EQ(s.sprite("Soap_Bottle").sorting_order, 25);
    s.move_to(kClear, 20);
    s.hold(90);  // the sparkles already in the air die out
    EXPECT_FALSE(s.sparkling("Soap_Blinker"));
    EXPECT_TRUE(s.shown("Hand_Dust1_Arrow"));
    EXPECT_TRUE(s.shown("Hand_Dust2_Arrow"));
    EXPECT_NEAR(s.at("Soap_Bottle").x, kClear.x, 1e-3);
    EXPECT_NEAR(s.at("Soap_Bottle").y, kClear.y, 1e-3);

    s.release();
    EXPECT_EQ(s.started("Up_Sound"), 1);
    EXPECT_FLOAT_EQ(s.at("Soap_Bottle").x, home.x);
    EXPECT_FLOAT_EQ(s.at("Soap_Bottle").y, home.y);
    EXPECT_FALSE(s.shown("Hand_Dust1_Arrow"));
    EXPECT_FALSE(s.shown("Hand_Dust2_Arrow"));
    EXPECT_TRUE(s.shown("Soap_Bottle_Shadow"));
    EXPECT_TRUE(s.sparkling("Soap_Blinker"));
    EXPECT_EQ(s.sprite("Soap_Bottle").sorting_order, 22);
    EXPECT_FLOAT_EQ(s.scale("Soap_on_Dust1"), 0);
}

TEST(HandSpaDrag, GrabbedOffCentreTheToolKeepsItsOffset) {
    SpaScreen s;
    s.open();
    lq::Vec2 home = s.at("Sponge");
    hand(s, "Sponge");
    // The grab is 0.3 right of and 0.2 below the tool's position, and the tool keeps that
    // distance: with the pointer at (1, 1) it stands at (1 - 0.3, 1 + 0.2) = (0.7, 1.2).
    s.pointer = {home.x + 0.3f, home.y - 0.2f};
    s.pressed = true;
    s.frame();
    s.move_to({1, 1}, 5);
    EXPECT_NEAR(s.at("Sponge").x, 0.7f, 1e-3);
    EXPECT_NEAR(s.at("Sponge").y, 1.2f, 1e-3);
}

// How a tool lies once it is let go. A null shadow means there is none to check, and shadow_back
// tells whether the shadow returns on release.
struct Resting {
    const char* tool;
    const char* shadow;
    bool shadow_back;
    int order;
};

TEST(HandSpaDrag, EachToolRestsAsItShouldAfterRelease) {
    // Two tools differ from the rest: the tissue goes back to order 20 and not 22, and the nail
    // cleaner's shadow stays hidden after release.
    const Resting cases[] = {
        {"Soap_Bottle", "Soap_Bottle_Shadow", true, 22},
        {"Sponge", "Sponge_Shadow", true, 22},
        {"Tube", "Tube_Shadow", true, 22},
        {"Pimple_Remover", nullptr, false, 22},
        {"Tissue", nullptr, false, 20},
        {"Nail_Cleaner", "Nail_Cleaner_Shadow", false, 22},
    };
    for (const Resting& c : cases) {
        SCOPED_TRACE(c.tool);
        SpaScreen s;
        s.open();
        hand(s, c.tool);
        s.pick_up(c.tool);
        EXPECT_EQ(s.sprite(c.tool).sorting_order, 25);
        if (c.shadow) {
            EXPECT_FALSE(s.shown(c.shadow));
        }
        s.move_to(kClear);
        s.release();
        EXPECT_EQ(s.sprite(c.tool).sorting_order, c.order);
        if (c.shadow) {
            EXPECT_EQ(s.shown(c.shadow), c.shadow_back);
        }
    }
}

// The tilt is set outright on the press. Further frames leave it at 152, so it does not add up
// while the tool moves, and release puts it back to 0.
TEST(HandSpaDrag, TubeTiltsTowardsTheHandWhileHeld) {
    SpaScreen s;
    s.open();
    hand(s, "Tube");
    s.pick_up("Tube");
    EXPECT_FLOAT_EQ(s.named("Tube").transform().rotation().z, 152);
    s.move_to(kClear, 5);
    EXPECT_FLOAT_EQ(s.named("Tube").transform().rotation().z, 152);
    s.release();
    EXPECT_FLOAT_EQ(s.named("Tube").transform().rotation().z, 0);
}

TEST(HandSpaDrag, GrowthIsCountedInFramesHeldOverTheSpot) {
    SpaScreen s;
    s.open();
    s.pick_up("Soap_Bottle");
    // Each frame over the spot adds 0.01, so 50 frames give 0.5 and 49 more give about 0.99. Two
    // further frames are played where one would do on paper, since a hundred additions of 0.01 in
    // floating point may end just short of 1. After that the scale must stay where it stopped.
    s.work_on("Hand_Dust1", 50);  // still: the pointer does not move after the first frame
    EXPECT_NEAR(s.scale("Soap_on_Dust1"), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(s.named("Soap_on_Dust1").transform().local_scale().y, s.scale("Soap_on_Dust1"));
    s.hold(49);
    EXPECT_LT(s.scale("Soap_on_Dust1"), 1);
    s.hold(2);
    EXPECT_GE(s.scale("Soap_on_Dust1"), 1);
    float done = s.scale("Soap_on_Dust1");
    s.hold(10);
    EXPECT_FLOAT_EQ(s.scale("Soap_on_Dust1"), done);
    EXPECT_FLOAT_EQ(s.scale("Soap_on_Dust2"), 0);
}

TEST(HandSpaDrag, GrowthStopsWhenEitherScaleReachesOne) {
    SpaScreen s;
    s.open();
    // One picture is full in x alone and the other in y alone. Either is enough to count as
    // finished, so the smaller side stays at 0.5 and both marks are rewarded.
    s.named("Soap_on_Dust1").transform().set_local_scale({1, 0.5f, 1});
    s.named("Soap_on_Dust2").transform().set_local_scale({0.5f, 1, 1});
    s.pick_up("Soap_Bottle");
    s.work_on("Hand_Dust1", 5);
    s.work_on("Hand_Dust2", 5);
    EXPECT_FLOAT_EQ(s.named("Soap_on_Dust1").transform().local_scale().y, 0.5f);
    EXPECT_FLOAT_EQ(s.named("Soap_on_Dust2").transform().local_scale().x, 0.5f);
    EXPECT_EQ(s.win_sounds(), 2);  // finished for the tool...
    s.seconds(1);
    EXPECT_FALSE(s.script()._hand_dust_helper);  // ...but not grown for the step
}

// The tool's outline may cover a mark; only its working area counts: a mark
// just beyond its reach is left alone, one just within it is worked.
TEST(HandSpaDrag, OnlyAWorkingAreaOverlappingTheMarkWorksIt) {
    SpaScreen s;
    s.open();
    s.pick_up("Soap_Bottle");
    const float reach = find_spa_tool("Soap_Bottle")->reach;
    lq::Rect area = s.sprite("Hand_Dust1").world_bounds();
    // The working end is put to the left of the mark, its reach plus 0.01 away, which leaves a gap
    // of 0.01 and no work even after five more frames. The second position overlaps by 0.01 and
    // brings one frame's growth at once.
    s.move_end_to({area.min.x - reach - 0.01f, area.center().y});
    s.hold(5);
    EXPECT_FLOAT_EQ(s.scale("Soap_on_Dust1"), 0);
    s.move_end_to({area.min.x - reach + 0.01f, area.center().y});
    EXPECT_NEAR(s.scale("Soap_on_Dust1"), 0.01f, 1e-6);
    EXPECT_FALSE(s.shown("Hand_Dust1_Arrow")) << "the arrow goes when the work starts";
}

TEST(HandSpaDrag, WipingIsCountedInFramesAndWhitensTheMark) {
    SpaScreen s;
    s.open();
    // The mark starts in a dull colour, because on a white one the whitening could not be seen.
    s.sprite("Nail2_Crack").set_color({0.4f, 0.5f, 0.6f, 1});
    hand(s, "Nail_Cleaner");
    s.pick_up("Nail_Cleaner");
    // Each frame takes 0.02 off the alpha: 0.98 after one, 0.5 after 25 and about 0.02 after 49.
    // Two more frames carry it to zero or just below, whatever the rounding, and from there it no
    // longer changes.
    s.work_on("Nail2_Crack", 1);
    lq::Color c = s.sprite("Nail2_Crack").color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 0.98f);
    s.hold(24);
    EXPECT_NEAR(s.alpha("Nail2_Crack"), 0.5f, 1e-4);
    s.hold(24);
    EXPECT_GT(s.alpha("Nail2_Crack"), 0);
    s.hold(2);
    EXPECT_LE(s.alpha("Nail2_Crack"), 0);
    float done = s.alpha("Nail2_Crack");
    s.hold(10);
    EXPECT_FLOAT_EQ(s.alpha("Nail2_Crack"), done);
}

TEST(HandSpaDrag, PimpleStepsThroughOnePicturePerFrameAndStopsAtTheRemovedLook) {
    SpaScreen s;
    s.open();
    hand(s, "Pimple_Remover");
    s.pick_up("Pimple_Remover");
    EXPECT_EQ(s.sprite("Pimple2").sprite_name(), "Pimple-1");
    s.move_end_to(s.at("Pimple2"));
    // Arriving already plays one frame, so the loop begins at the second picture with a count of
    // 1. The picture's number stays one ahead of the count until "Pimple-6" and 5, where both
    // stop; the other pimple must not have moved on at all.
    for (int shown = 2; shown <= 6; ++shown) {
        EXPECT_EQ(s.sprite("Pimple2").sprite_name(), "Pimple-" + std::to_string(shown));
        EXPECT_EQ(s.script().pimple2_count, shown - 1);
        s.frame();
    }
    s.hold(5);
    EXPECT_EQ(s.sprite("Pimple2").sprite_name(), "Pimple-6");
    EXPECT_EQ(s.script().pimple2_count, 5);
    EXPECT_EQ(s.script().pimple1_count, 0);
    EXPECT_EQ(s.sprite("Pimple1").sprite_name(), "Pimple-1");
}

// Two hit areas under the tool, one finished (not yet rewarded) and one
// not. A reward stops the working sound and work starts it, so whether it
// plays after the frame tells which of the two came first.
struct Overlap {
    const char* tool;
    const char* first;   // hit area earlier in the tool's table
    const char* second;  // moved onto the first
    const char* done;    // the worked object that is already finished
    bool done_by_growing;
    const char* sound;
    bool sound_plays;
};

TEST(HandSpaDrag, OverlappingHitAreasAreWorkedInTableOrderInOneFrame) {
    // In the first case the finished spot comes first: its reward stops the spray, then work on
    // the second spot starts it again, so it is heard. In the second the bubble is worked first
    // and the finished pimple's reward comes after it, so the sound is off. The opposite order
    // would turn both results round.
    const Overlap cases[] = {
        {"Soap_Bottle", "Hand_Dust1", "Hand_Dust2", "Soap_on_Dust1", true, "Spray_Sound", true},
        {"Tissue", "Soap_Bubble1", "Pimple1", "Pimple1", false, "Clean_Sound", false},
    };
    for (const Overlap& c : cases) {
        SCOPED_TRACE(c.tool);
        SpaScreen s;
        s.open();
        // Full-sized bubbles give the tissue something to overlap and to wipe.
        for (const char* bubble : {"Soap_Bubble1", "Soap_Bubble2"})
            s.named(bubble).transform().set_local_scale({1, 1, 1});
        put_on(s, c.second, s.at(c.first));
        // Growing tools see a mark as finished by its scale, wiping tools by its alpha, so the
        // finished state has to be set up in the matching way.
        if (c.done_by_growing)
            s.named(c.done).transform().set_local_scale({1, 1, 1});
        else
            s.sprite(c.done).set_color({1, 1, 1, 0});
        hand(s, c.tool);
        s.pick_up(c.tool);
        s.move_end_to(s.at(c.first));
        // One of the two marks is finished, so exactly one reward is due.
        EXPECT_EQ(s.win_sounds(), 1);
        EXPECT_EQ(s.sounding(c.sound), c.sound_plays);
    }
}

TEST(HandSpaDrag, BothOverlappingSpotsGrowTogether) {
    SpaScreen s;
    s.open();
    // The second spot and its soap are both laid on the first. After ten frames each soap has
    // grown by its full 0.1, so one spot under the tool does not keep the other from being worked.
    put_on(s, "Hand_Dust2", s.at("Hand_Dust1"));
    put_on(s, "Soap_on_Dust2", s.at("Hand_Dust1"));
    s.pick_up("Soap_Bottle");
    s.work_on("Hand_Dust1", 10);
    EXPECT_NEAR(s.scale("Soap_on_Dust1"), 0.1f, 1e-5);
    EXPECT_NEAR(s.scale("Soap_on_Dust2"), 0.1f, 1e-5);
}

TEST(HandSpaDrag, RewardComesOncePerTargetAndTool) {
    SpaScreen s;
    s.open();
    s.pick_up("Soap_Bottle");
    s.move_end_to(s.at("Hand_Dust1"));
    while (s.scale("Soap_on_Dust1") < 1) s.frame();
    EXPECT_EQ(s.win_sounds(), 0);  // finished on this frame, rewarded on a later one
    EXPECT_TRUE(s.sounding("Spray_Sound"));
    s.frame();
    EXPECT_EQ(s.win_sounds(), 1);
    EXPECT_TRUE(s.sparkling("Dust_Particle1"));
    EXPECT_FALSE(s.sounding("Spray_Sound"));
    // Neither leaving the mark and coming back nor letting go and grabbing the tool again may
    // bring a second reward, so the count has to stay at 1.
    s.move_to(kClear);
    s.move_end_to(s.at("Hand_Dust1"));
    s.hold(5);
    s.release();
    s.pick_up("Soap_Bottle");
    s.move_end_to(s.at("Hand_Dust1"));
    EXPECT_EQ(s.win_sounds(), 1);
    s.release();

    // The next tool comes with its own flags: the same mark rewards again.
    s.named("Soap_Bubble1").transform().set_local_scale({1, 1, 1});
    hand(s, "Sponge");
    s.pick_up("Sponge");
    // The bubble is already full, so the sponge has nothing left to grow and is rewarded on
    // arrival, which brings the total to 2.
    s.move_end_to(s.at("Soap_on_Dust1"));
    EXPECT_EQ(s.win_sounds(), 2);
}

// Which sparkle bursts over which mark, per tool. The pimples' particles
// are crossed over in name: "Pimple1" bursts "Pimple_Particle2".
struct Reward {
    const char* tool;
    const char* hit_area;
    const char* particle;
};

TEST(HandSpaDrag, EachFinishedMarkBurstsItsOwnParticle) {
    const Reward cases[] = {
        {"Soap_Bottle", "Hand_Dust1", "Dust_Particle1"},
        {"Soap_Bottle", "Hand_Dust2", "Dust_Particle2"},
        {"Sponge", "Soap_on_Dust1", "Dust_Particle1"},
        {"Sponge", "Soap_on_Dust2", "Dust_Particle2"},
        {"Tube", "Hand_Injury1", "Injury_Particle1"},
        {"Tube", "Hand_Injury2", "Injury_Particle2"},
        {"Pimple_Remover", "Pimple1", "Pimple_Particle2"},
        {"Pimple_Remover", "Pimple2", "Pimple_Particle1"},
        {"Tissue", "Soap_Bubble1", "Dust_Particle1"},
        {"Tissue", "Soap_Bubble2", "Dust_Particle2"},
        {"Tissue", "Injury1_Tube2", "Injury_Particle1"},
        {"Tissue", "Injury2_Tube2", "Injury_Particle2"},
        {"Tissue", "Pimple1", "Pimple_Particle2"},
        {"Tissue", "Pimple2", "Pimple_Particle1"},
        {"Nail_Cleaner", "Nail1_Crack", "Thumb_Particle"},
        {"Nail_Cleaner", "Nail2_Crack", "Finger1_Particle"},
        {"Nail_Cleaner", "Nail3_Crack", "Finger2_Particle"},
        {"Nail_Cleaner", "Nail4_Crack", "Finger3_Particle"},
        {"Nail_Cleaner", "Nail5_Crack", "Finger4_Particle"},
    };
    // One screen serves all the cases, so what earlier cases leave behind has to be cleared away
    // in the loop.
    SpaScreen s;
    s.open();
    // Every mark finished, so the first frame over one gives its reward.
    for (const char* grown : {"Soap_on_Dust1", "Soap_on_Dust2", "Soap_Bubble1", "Soap_Bubble2",
                              "Injury_Tube1", "Injury_Tube2"})
        s.named(grown).transform().set_local_scale({1, 1, 1});
    // A pimple showing the last picture of the list counts as removed.
    for (const char* pimple : {"Pimple1", "Pimple2"})
        s.sprite(pimple).sprite = s.script().pimple_sprite.back();
    // The steps' own transitions stay out of this: every step counts as done.
    Hand_Spa_Script& script = s.script();
    for (bool* done :
         {&script._hand_dust_helper, &script._hand_soap_helper, &script._hand_injury_helper,
          &script._hand_pimple_helper, &script._hand_all_helper, &script._hand_nail_helper})
        *done = true;
    for (const Reward& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " over " + c.hit_area);
        // Marks to be wiped are finished once they are transparent. They are made so when the
        // wiping tool's turn comes, which leaves the pimples visible for the remover's cases
        // before it.
        if (std::string(c.tool) == "Tissue")
            for (const char* wiped : {"Soap_Bubble1", "Soap_Bubble2", "Injury1_Tube2",
                                      "Injury2_Tube2", "Pimple1", "Pimple2"})
                s.sprite(wiped).set_color({1, 1, 1, 0});
        if (std::string(c.tool) == "Nail_Cleaner")
            for (int i = 1; i <= 5; ++i)
                s.sprite("Nail" + std::to_string(i) + "_Crack").set_color({1, 1, 1, 0});
        s.seconds(2);  // earlier bursts die out
        // Several tools share a particle, for instance "Dust_Particle1" with the soap, the sponge
        // and the tissue. It must have died out, or an old burst would pass for the new one.
        ASSERT_FALSE(s.sparkling(c.particle));
        hand(s, c.tool);
        // A wide tool rewards a neighbouring mark on its way: each case
        // starts with the flags of a tool just handed over.
        Hand_Spa_Drag& drag = *s.named(c.tool).get<Hand_Spa_Drag>();
        // Goes through the flags by pointers to members and lowers each, so the next case with the
        // same tool can be rewarded again.
        for (bool Hand_Spa_Drag::*flag :
             {&Hand_Spa_Drag::dust1_helper, &Hand_Spa_Drag::dust2_helper,
              &Hand_Spa_Drag::injury1_helper, &Hand_Spa_Drag::injury2_helper,
              &Hand_Spa_Drag::pimple1_helper, &Hand_Spa_Drag::pimple2_helper,
              &Hand_Spa_Drag::thumb_helper, &Hand_Spa_Drag::finger1_helper,
              &Hand_Spa_Drag::finger2_helper, &Hand_Spa_Drag::finger3_helper,
              &Hand_Spa_Drag::finger4_helper})
            drag.*flag = false;
        s.pick_up(c.tool);
        s.move_end_to(s.at(c.hit_area));
        EXPECT_TRUE(s.sparkling(c.particle));
        s.release();
    }
}

TEST(HandSpaDrag, MarkFinishedAtReleaseIsRewardedOnTheNextPass) {
    SpaScreen s;
    s.open();
    s.pick_up("Soap_Bottle");
    s.move_end_to(s.at("Hand_Dust2"));
    while (s.scale("Soap_on_Dust2") < 1) s.frame();
    // Letting go right after the finishing frame leaves no frame for the reward, so it is still
    // owed. Picking the tool up and holding it elsewhere does not pay it; coming over the mark
    // does.
    s.release();
    EXPECT_EQ(s.win_sounds(), 0);
    s.pick_up("Soap_Bottle");
    s.move_to(kClear, 3);
    EXPECT_EQ(s.win_sounds(), 0);
    s.move_end_to(s.at("Hand_Dust2"));
    EXPECT_EQ(s.win_sounds(), 1);
}

TEST(HandSpaDrag, ArrowsPointAtTheMarksStillToDo) {
    SpaScreen s;
    s.open();
    s.pick_up("Soap_Bottle");
    s.move_end_to(s.at("Hand_Dust1"));
    EXPECT_FALSE(s.shown("Hand_Dust1_Arrow"));
    EXPECT_TRUE(s.shown("Hand_Dust2_Arrow"));
    // Away from an unfinished mark the arrow returns. Once the soap has reached full size it stays
    // hidden, also on the next pick-up, while the untouched mark still gets its arrow.
    s.move_to(kClear);
    EXPECT_TRUE(s.shown("Hand_Dust1_Arrow"));
    s.move_end_to(s.at("Hand_Dust1"));
    while (s.scale("Soap_on_Dust1") < 1) s.frame();
    s.move_to(kClear);
    EXPECT_FALSE(s.shown("Hand_Dust1_Arrow"));  // finished: left as it was
    s.release();
    s.pick_up("Soap_Bottle");
    EXPECT_FALSE(s.shown("Hand_Dust1_Arrow"));
    EXPECT_TRUE(s.shown("Hand_Dust2_Arrow"));
}

TEST(HandSpaDrag, ToolHandedOverWhileAlreadyPressedWaitsForTheNextPress) {
    SpaScreen s;
    s.open();
    lq::Vec2 home = s.at("Sponge");
    // The press happens while the sponge has no drag, so the drag added next finds the button
    // already down. It must wait for a fresh press: the sponge stays at home, and the release
    // makes no sound because nothing was held.
    s.pick_up("Sponge");
    hand(s, "Sponge");
    s.move_to(kClear, 5);
    EXPECT_FLOAT_EQ(s.at("Sponge").x, home.x);
    s.release();
    EXPECT_EQ(s.started("Up_Sound"), 0);
    EXPECT_FLOAT_EQ(s.at("Sponge").x, home.x);
}

}  // namespace
