/*
 * Plays match screens headlessly and checks that each choice is answered by a tick or a miss
 * placed over the matching part of the hint. The cue test drives the screen, reads the marks
 * through a small helper, then lets about a second pass so the next check can't see an old mark.
 * Steps run in the game's order, since each page of a nail opens only after the one before it is
 * finished. A last test compares scales instead of marks, tying the hint's drawn pattern size to
 * the slider.
 */
#include "game/match/JudgementCue.h"

#include <gtest/gtest.h>

#include "game/match/MatchHint.h"
#include "tests/game/match/match_screen.h"

namespace {

using match_test::MatchScreen;

// Which mark shows, and whether it stands over the given part of the hint.
struct Marked {
    MatchScreen& s;

    bool shown(const char* mark) const {
        return s.named(mark).get<lq::SpriteRenderer>()->enabled();
    }
    // Only the mark's centre is tested, in x and y, against the part's world bounds. A null part
    // or one without a sprite renderer gives false, so a failed lookup fails the expectation
    // instead of crashing here.
    bool over(const char* mark, lq::Object* part) const {
        if (!shown(mark) || !part) return false;
        const lq::Vec3 at = s.named(mark).transform().position();
        auto* r = part->get<lq::SpriteRenderer>();
        return r && r->world_bounds().contains({at.x, at.y});
    }
    // The opposite mark must be hidden too, so a stale miss beside a fresh tick fails.
    bool tick_over(lq::Object* part) const { return over("Cue_Tick", part) && !shown("Cue_Miss"); }
    bool miss_over(lq::Object* part) const { return over("Cue_Miss", part) && !shown("Cue_Tick"); }
    bool none() const { return !shown("Cue_Tick") && !shown("Cue_Miss"); }
    // A head shake turns the thing used, a few frames on.
    bool shaking(const std::string& name) const {
        // Advances the screen three frames, so later checks in the test see that later state. The
        // absolute value accepts a turn to either side.
        s.frames(3);
        return std::abs(s.named(name).transform().local_rotation().z) > 1;
    }
};

lq::Object* open_nail_layer(MatchScreen& s, int layer) {
    return hint::layer(hint::single_nail(&s.named("Hint_Nail_View"), 0), layer);
}

TEST(JudgementCue, TheHandAndTheShapeAreAnsweredOnTheHint) {
    MatchScreen s;
    Marked m{s};
    lq::Object& whole_hand = s.named("Hint_Hand");
    s.tap("Hand_Button");  // hand-2, the target
    EXPECT_TRUE(m.tick_over(&whole_hand));
    s.seconds(1);
    EXPECT_TRUE(m.none()) << "a mark stays only a moment";
    s.tap("Hand_Button");
    EXPECT_TRUE(m.miss_over(&whole_hand));
    EXPECT_TRUE(m.shaking("Hand_Button"));
    s.seconds(1);
    s.tap("Nails_Button");  // the square, not the oval
    // The shape is answered over nail 0 of the whole-hand hint, not over the hand itself.
    EXPECT_TRUE(m.miss_over(hint::whole_hand_nail(&s.named("Hint"), 0)));
}

TEST(JudgementCue, EveryStepOfANailIsAnsweredOnTheHintsNail) {
    MatchScreen s;
    Marked m{s};
    s.show_target_shape();
    s.open_nail(0);
    lq::Object* polish = open_nail_layer(s, hint::kPolish);

    s.choose_polish(3);
    EXPECT_TRUE(m.miss_over(polish)) << "a wrong colour";
    s.seconds(1);
    s.choose_polish(0);
    EXPECT_TRUE(m.tick_over(polish)) << "the right colour";
    s.seconds(1);
    s.tap("Done");
    EXPECT_TRUE(m.miss_over(polish)) << "Done on a bare nail";
    EXPECT_TRUE(m.shaking("Done"));
    s.seconds(1);
    s.paint_open_nail(8);
    s.tap("Done");
    EXPECT_TRUE(m.tick_over(polish)) << "Done on a painted nail";

    s.seconds(3.2);
    lq::Object* pattern = open_nail_layer(s, hint::kPattern);
    s.tap(s.panel_button("Pattern_Panel", 0));
    s.seconds(1);
    s.release_slider_at(0.1f);  // where the slider stands: a release, not a move
    EXPECT_TRUE(m.none()) << "a release that did not move the slider";
    s.release_slider_at(0.4f);
    EXPECT_TRUE(m.miss_over(pattern)) << "too big";
    EXPECT_TRUE(m.shaking("Pattern_Slider"));
    s.seconds(1);
    // The right size comes before the right colour so that each gets its own tick: 0.4 misses,
    // 0.25 ticks, then the colour completes the step.
    s.release_slider_at(0.25f);
    EXPECT_TRUE(m.tick_over(pattern)) << "the right size";
    s.seconds(1);
    s.tap(*s.named("Pattern_Colors").child(5));
    EXPECT_TRUE(m.tick_over(pattern)) << "the right pattern colour";

    s.seconds(3.2);
    lq::Object* sticker = open_nail_layer(s, hint::kSticker);
    s.tap(*s.panel_button("Sticker_Panel", 0).child(0));  // the gem, not the heart
    EXPECT_TRUE(m.miss_over(sticker)) << "a wrong sticker chosen";
    s.seconds(1);
    lq::Vec3 at = s.layer(0, rig::kSticker).transform().position();
    s.pointer = {at.x, at.y};
    // Held down rather than tapped, because the miss is expected on the press itself, before any
    // release.
    s.pressed = true;
    s.frame();
    EXPECT_TRUE(m.miss_over(sticker)) << "a wrong sticker picked up";
    s.pressed = false;
    s.frame();
}

}  // namespace

namespace {

// The hint asks for the size it shows: its pattern, against its nail, is
// the player's at the middle of the sizes judged right, along both axes.
TEST(MatchHintSize, TheHintsPatternIsThePlayersAtTheMiddleOfTheRightSizes) {
    MatchScreen s;
    s.show_target_shape();
    s.open_nail(2);
    s.finish_polish(2);
    s.seconds(3.2);
    s.tap(s.panel_button("Pattern_Panel", 2));
    s.release_slider_at(0.25f);
    s.frame();
    // Dividing by the nail's scale cancels the different zooms: a pattern at 0.5 on a nail at 2
    // and one at 0.25 on a nail at 1 both give 0.25.
    auto against_nail = [](lq::Object& pattern, lq::Object& nail) {
        const lq::Vec3 p = pattern.transform().lossy_scale(), n = nail.transform().lossy_scale();
        return lq::Vec2{p.x / n.x, p.y / n.y};
    };
    lq::Object* hint_nail = hint::single_nail(&s.named("Hint_Nail_View"), 2);
    const lq::Vec2 hint = against_nail(*hint::layer(hint_nail, hint::kPattern), *hint_nail);
    const lq::Vec2 player = against_nail(s.layer(2, rig::kPattern), s.layer(2, rig::kShape));
    EXPECT_NEAR(hint.x, player.x, 1e-4);
    EXPECT_NEAR(hint.y, player.y, 1e-4);
}

}  // namespace
