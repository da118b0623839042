// The hand spa's scene content against what its scripts rely on.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/game/spa/spa_screen.h"

namespace {
using spa_test::SpaScreen;

// The names must match the scene's objects letter for letter, since parts are looked up by name.
// Only names listed here are covered by the existence test below.
const char* const kNamed[] = {
    "Panel",
    "Soap_Bottle",
    "Sponge",
    "Tube",
    "Pimple_Remover",
    "Tissue",
    "Nail_Cleaner",
    "Soap_Blinker",
    "Sponge_Blinker",
    "Tube_Blinker",
    "Pimple_Blinker",
    "TissueBox_Blinker",
    "Nail_Cleaner_Blinker",
    "Soap_Bottle_Shadow",
    "Sponge_Shadow",
    "Tube_Shadow",
    "Nail_Cleaner_Shadow",
    "Hand_Dust1",
    "Hand_Dust2",
    "Soap_on_Dust1",
    "Soap_on_Dust2",
    "Soap_Bubble1",
    "Soap_Bubble2",
    "Hand_Injury1",
    "Hand_Injury2",
    "Injury_Tube1",
    "Injury_Tube2",
    "Injury1_Tube2",
    "Injury2_Tube2",
    "Pimple1",
    "Pimple2",
    "Nail1_Crack",
    "Nail2_Crack",
    "Nail3_Crack",
    "Nail4_Crack",
    "Nail5_Crack",
    "Hand_Dust1_Arrow",
    "Hand_Dust2_Arrow",
    "Hand_Injury1_Arrow",
    "Hand_Injury2_Arrow",
    "Hand_Pimple1_Arrow",
    "Hand_Pimple2_Arrow",
    "Nail1_Arrow",
    "Nail2_Arrow",
    "Nail3_Arrow",
    "Nail4_Arrow",
    "Nail5_Arrow",
    "Dust_Particle1",
    "Dust_Particle2",
    "Injury_Particle1",
    "Injury_Particle2",
    "Pimple_Particle1",
    "Pimple_Particle2",
    "Thumb_Particle",
    "Finger1_Particle",
    "Finger2_Particle",
    "Finger3_Particle",
    "Finger4_Particle",
    "ConfettiExplosionPurpleLooped",
    "Next",
    "Skip",
    "Spray_Sound",
    "Soap_Rub",
    "Cream_Sound",
    "Pimple_Remove",
    "Clean_Sound",
    "Crack_Clean",
    "Down_Sound",
    "Up_Sound",
    "Win_Sound1",
    "Win_Sound2",
    "Win_Sound3",
    "Win_Sound4",
    "Win_Sound5",
};

// Exactly one is required, not at least one: with two objects of the same name, a lookup by name
// could reach the wrong one.
TEST(SpaScene, EveryNamedPartExistsOnce) {
    SpaScreen s;
    for (const char* name : kNamed) EXPECT_EQ(s.engine.find_all(name).size(), 1u) << name;
    // The message is built only when the expectation fails, and then the log has at least one
    // line, so front() is never called on an empty list.
    EXPECT_EQ(s.engine.log.lines().size(), 0u) << s.engine.log.lines().front();
}

TEST(SpaScene, EverySoundAndPictureIsThere) {
    SpaScreen s;
    // Goes through the scene's objects instead of the name list, so parts that no script asks for
    // by name are checked as well.
    s.engine.for_each_live_object([&](lq::Object& o) {
        if (auto* audio = o.get<lq::AudioSource>()) {
            // A clip length above 0 shows that the audio side knows the clip; a name alone would
            // not prove that.
            EXPECT_GT(s.audio.clip_length(audio->clip), 0) << o.path();
            EXPECT_EQ(audio->clip, o.name());
        }
        if (auto* r = o.get<lq::SpriteRenderer>()) {
            EXPECT_TRUE(s.assets.has_sprite(r->sprite_name())) << o.path();
        }
        if (auto* p = o.get<lq::ParticleSystem>()) {
            for (const lq::Sprite* sprite : p->sprites) {
                EXPECT_TRUE(s.assets.has_sprite(sprite->name)) << o.path();
            }
        }
    });
}

TEST(SpaScene, MarksStartUnworked) {
    SpaScreen s;
    for (const char* grows : {"Soap_on_Dust1", "Soap_on_Dust2", "Soap_Bubble1", "Soap_Bubble2",
                              "Injury_Tube1", "Injury_Tube2"}) {
        lq::Vec3 scale = s.named(grows).transform().local_scale();
        EXPECT_LT(scale.x, 1) << grows;
        // Growth stops as soon as either axis reaches 1, so with unequal scales the other axis
        // would stay short and the step would not count the mark as grown.
        EXPECT_EQ(scale.x, scale.y) << grows;  // so both reach 1 on the same frame
    }
    // The bubbles are in both lists: the sponge grows them and the tissue later wipes them, so
    // they start small but fully opaque.
    for (const char* wipes : {"Soap_Bubble1", "Soap_Bubble2", "Pimple1", "Pimple2", "Nail1_Crack",
                              "Nail2_Crack", "Nail3_Crack", "Nail4_Crack", "Nail5_Crack"})
        EXPECT_FLOAT_EQ(s.alpha(wipes), 1) << wipes;
    // The spread cream starts invisible and is shown by the transition after the tube step; only
    // then can the tissue wipe it.
    for (const char* spread : {"Injury1_Tube2", "Injury2_Tube2"})
        EXPECT_FLOAT_EQ(s.alpha(spread), 0) << spread;
    const auto& pictures = s.script().pimple_sprite;
    // With a single picture the first would also be the last, and an untouched pimple would
    // already count as removed.
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_EQ(pictures.back()->name, "Pimple-6");
    for (const char* pimple : {"Pimple1", "Pimple2"})
        EXPECT_EQ(s.sprite(pimple).sprite, pictures.front()) << pimple;
}

TEST(SpaScene, ShadowsStayUnderTheirToolsAndArrowsOverAHeldOne) {
    SpaScreen s;
    struct Pair {
        const char* tool;
        const char* shadow;
        int lowest_rest;  // the cleaner rests at 20 once its step is over
    };
    for (const Pair& p :
         {Pair{"Soap_Bottle", "Soap_Bottle_Shadow", 22}, Pair{"Sponge", "Sponge_Shadow", 22},
          Pair{"Tube", "Tube_Shadow", 22}, Pair{"Nail_Cleaner", "Nail_Cleaner_Shadow", 20}}) {
        // The shadow has to be strictly below the tool's lowest resting order. For the cleaner
        // that is 20, so a shadow at 20 or 21 would fail even though the cleaner rests at 22 after
        // a plain release.
        EXPECT_LT(s.sprite(p.shadow).sorting_order, p.lowest_rest) << p.shadow;
        EXPECT_TRUE(s.shown(p.shadow)) << p.shadow;
    }
    for (const char* arrow : {"Hand_Dust1_Arrow", "Nail1_Arrow", "Hand_Pimple2_Arrow"}) {
        // A held tool is drawn at order 25, so an arrow at 25 or lower could disappear behind it.
        // One arrow each is sampled from the dust, nail and pimple marks.
        EXPECT_GT(s.sprite(arrow).sorting_order, 25) << arrow;
        EXPECT_FALSE(s.shown(arrow)) << arrow;
    }
}

TEST(SpaScene, NextWaitsOffScreenAndSkipHiddenBothBound) {
    SpaScreen s;
    // Half the camera width is the right edge of the view, so with its left edge beyond that the
    // whole button is out of sight.
    EXPECT_GT(s.sprite("Next").world_bounds().min.x, lq::Camera::kWidth / 2);
    EXPECT_FALSE(s.named("Skip").active_self());
    // The object is inactive and its button is disabled as well. Both have to be switched on
    // before Skip can be used, which happens when the opening ends on a later visit.
    EXPECT_FALSE(s.named("Skip").get<lq::Button>()->enabled());
    // The labels show which script method each button is bound to, without pressing it and leaving
    // the scene.
    EXPECT_EQ(s.named("Next").get<lq::Button>()->on_click.at(0).label, "Hand_Spa_Script.next_btn");
    EXPECT_EQ(s.named("Skip").get<lq::Button>()->on_click.at(0).label, "Hand_Spa_Script.skip");
    // The script shows Skip through this reference, so it has to point at the same object that
    // carries the button.
    EXPECT_EQ(s.script().skip_btn.get(), &s.named("Skip"));
}

}  // namespace
