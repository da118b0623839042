// Free mode's undo, held as a player holds it: every kind of change on a
// nail is one step that Undo_Button takes back alone, on whichever page;
// steps come back newest first across page turns; each nail keeps its own
// history, a shape change is in all of them; a nail keeps its thirty
// steps; and taps on Undo while the screen is between pages change nothing.
#include "game/studio/DesignHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/ui/slider.h"
#include "game/studio/RenderTexturePainter.h"
#include "tests/game/studio/free_screen.h"

namespace {

// The canvases need offscreen drawing from the screen's first frame.
struct WithCpu {
    // Sits in a base listed before FreeScreen, so it is constructed before FreeScreen's
    // constructor receives its address and destroyed after the screen is gone. As a plain member
    // of Studio it would be constructed too late for both.
    lq::CpuOffscreen cpu;
};

struct Studio : WithCpu, studio_test::FreeScreen {
    Studio() : FreeScreen(nullptr, &cpu) {}

    DesignHistory& history() { return *named("Free_Mode").get<DesignHistory>(); }
    std::size_t steps(int i) { return history().steps(i); }
    NailLook look(int i) { return NailLook::of(script(), i); }
    RenderTexturePainter& surface(int i) {
        return *layer(i, rig::kPolishHolder)
                    .child(rig::kPolishSurface)
                    ->get<RenderTexturePainter>();
    }
    // Empty while the surface has no render texture. An unmade canvas and a made but blank one
    // therefore compare as different.
    std::vector<std::uint8_t> canvas(int i) {
        std::vector<std::uint8_t> rgba;
        if (lq::RenderTexture* t = surface(i).renderTexture()) t->read_pixels(rgba);
        return rgba;
    }
    // Two objects carry the state: the face's sprite shows it and the button takes the tap. Both
    // must be on for this to be true, so EXPECT_FALSE on it alone does not tell which of them is
    // off.
    bool undo_live() {
        return named("Undo_Button_Face").get<lq::SpriteRenderer>()->enabled() &&
               named("Undo_Button").get<lq::Button>()->interactable;
    }
    void undo() {
        tap("Undo_Button");
        frame();
    }

    // The finger down at `from`, moved to `to` over some frames, lifted.
    void drag(lq::Vec2 from, lq::Vec2 to, int moves = 12) {
        // The press gets a frame of its own at `from`, so the move loop starts at 1. The last step
        // has t = 1 and lands exactly on `to`, and the release happens there without further
        // movement. With the default 12 moves, a stroke from -1.3 to 1.3 advances about 0.22 a
        // frame.
        pointer = from;
        pressed = true;
        frame();
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(moves);
            pointer = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            frame();
        }
        pressed = false;
        frame();
    }
    void stroke(float y) { drag({-1.3f, y}, {1.3f, y}); }

    void polish(int j) {
        tap_then_settle(*named("Polish_Panel").child(static_cast<std::size_t>(j)));
    }
    void pattern(int j) {
        tap_then_settle(*named("Pattern_Panel").child(static_cast<std::size_t>(j)));
    }
    void pattern_colour(int j) {
        tap_then_settle(*named("Pattern_Color_Panel").child(0)->child(static_cast<std::size_t>(j)));
    }
    void sticker(int j) {
        tap_then_settle(*named("Sticker_Panel").child(static_cast<std::size_t>(j))->child(0));
    }
    // dx is a distance the pointer travels, not a change of the slider's value. The grab point is
    // read from the handle on each call, so a second drag starts where the first one left it.
    void size_by(float dx) {
        const lq::Vec2 at =
            lq::press_point(*named("Pattern_Slider").get<lq::Slider>()->handle.get());
        drag(at, {at.x + dx, at.y});
    }
    void move_sticker(int i, lq::Vec2 by) {
        const lq::Vec2 at = lq::press_point(layer(i, rig::kSticker));
        drag(at, {at.x + by.x, at.y + by.y});
    }

    // The wait lets the page turn finish before the next tap; the callers go straight on to tap
    // things on the new page.
    void to_patterns() {
        tap("Pattern_Forward");
        seconds(1);
    }
    void to_stickers() {
        tap("Sticker_Forward");
        seconds(1);
    }
    void back_to_polish() {
        tap("Paint_Backward");
        seconds(1);
    }

  private:
    void tap_then_settle(lq::Object& o) {
        // The extra frame keeps a change apart from whatever the test does next. A test about a
        // tap with no such gap has to call tap itself.
        tap(o);
        frame();
    }
};

// Compares field by field instead of through same_as, so a failure names the field that differs,
// and `when` tells which undo it followed.
void expect_same_look(const NailLook& a, const NailLook& b, const std::string& when) {
    EXPECT_EQ(a.pen, b.pen) << when;
    EXPECT_EQ(a.pattern, b.pattern) << when;
    EXPECT_EQ(a.pattern_on, b.pattern_on) << when;
    EXPECT_EQ(a.pattern_tint, b.pattern_tint) << when;
    EXPECT_EQ(a.pattern_size, b.pattern_size) << when;
    EXPECT_EQ(a.sticker, b.sticker) << when;
    EXPECT_EQ(a.guide, b.guide) << when;
    EXPECT_EQ(a.sticker_on, b.sticker_on) << when;
    EXPECT_EQ(a.sticker_at, b.sticker_at) << when;
}

// One change of each kind, made on the page that offers it (after what it
// needs), and taken back alone.
struct Change {
    const char* kind;
    // `ready` runs before the test takes its snapshot, so the steps it makes belong to the
    // baseline. For a pattern colour it picks a pattern first: the count goes from 1 to 2 with
    // `make` and back to 1 with the undo.
    std::function<void(Studio&)> ready, make;
};

const Change kChanges[] = {
    {"a stroke", [](Studio&) {}, [](Studio& s) { s.stroke(0); }},
    {"a polish colour", [](Studio&) {}, [](Studio& s) { s.polish(4); }},
    {"a pattern", [](Studio& s) { s.to_patterns(); }, [](Studio& s) { s.pattern(2); }},
    {"a pattern colour",
     [](Studio& s) {
         s.to_patterns();
         s.pattern(2);
     },
     [](Studio& s) { s.pattern_colour(5); }},
    {"a pattern size",
     [](Studio& s) {
         s.to_patterns();
         s.pattern(2);
     },
     [](Studio& s) { s.size_by(1.2f); }},
    {"a sticker",
     [](Studio& s) {
         s.to_patterns();
         s.to_stickers();
     },
     [](Studio& s) { s.sticker(3); }},
    {"a sticker dragged",
     [](Studio& s) {
         s.to_patterns();
         s.to_stickers();
         s.sticker(3);
     },
     [](Studio& s) {
         // The nail number is fixed here and must match the one that the test running this table
         // opens.
         s.move_sticker(1, {0.3f, 0.4f});
     }},
};

TEST(DesignHistory, EachKindOfChangeIsOneStepThatUndoTakesBackAlone) {
    for (const Change& change : kChanges) {
        Studio s;
        s.open_nail(1);
        change.ready(s);
        const std::size_t steps = s.steps(1);
        const NailLook before = s.look(1);
        const std::vector<std::uint8_t> canvas = s.canvas(1);
        // The brush and the pattern previews are not part of the nail's look, yet they show its
        // colours. They are remembered separately so that an undo which restores the nail but
        // leaves the page's controls behind fails.
        const lq::Color brush = s.named("Brush").child(0)->get<lq::SpriteRenderer>()->tint;
        const lq::Color preview =
            s.named("Pattern_Panel").child(0)->child(0)->get<lq::UiImage>()->tint;

        change.make(s);
        s.frames(3);
        ASSERT_EQ(s.steps(1), steps + 1) << change.kind;
        EXPECT_TRUE(s.undo_live()) << change.kind;
        // Guards against a step that was counted although nothing happened. A stroke may leave the
        // look alone and alter only the canvas, so a difference in either one is enough.
        const bool looks_changed = !s.look(1).same_as(before);
        EXPECT_TRUE(looks_changed || s.canvas(1) != canvas) << change.kind << " changed nothing";

        const long sounds = s.button_sounds();
        s.undo();
        EXPECT_EQ(s.button_sounds(), sounds + 1) << change.kind;
        EXPECT_EQ(s.steps(1), steps) << change.kind;
        expect_same_look(s.look(1), before, change.kind);
        EXPECT_EQ(s.canvas(1), canvas) << change.kind;
        EXPECT_EQ(s.named("Brush").child(0)->get<lq::SpriteRenderer>()->tint, brush) << change.kind;
        EXPECT_EQ(s.named("Pattern_Panel").child(0)->child(0)->get<lq::UiImage>()->tint, preview)
            << change.kind;
        // Gives the history further frames after the restore; were it to take the restored look
        // for a new change, the count would rise here.
        s.frames(3);
        EXPECT_EQ(s.steps(1), steps) << change.kind << ": the undo itself is no step";
    }
}

TEST(DesignHistory, AKeptSizeStaysWithTheSliderAfterItIsTakenBack) {
    Studio s;
    s.open_nail(1);
    s.to_patterns();
    s.pattern(0);
    // Read after the pattern is chosen and before the first drag, so it is the value that undoing
    // both drags must bring back.
    const float was = s.named("Pattern_Slider").get<lq::Slider>()->value;
    s.size_by(1.5f);
    s.size_by(-0.6f);
    ASSERT_EQ(s.steps(1), 3u) << "a pattern and two drags of the size";
    s.undo();
    s.undo();
    EXPECT_FLOAT_EQ(s.named("Pattern_Slider").get<lq::Slider>()->value, was);
    // Time passes before the scale is read, so a size that the slider's logic puts back some
    // frames later is caught too.
    s.seconds(0.5);
    EXPECT_FLOAT_EQ(s.layer(1, rig::kPattern).transform().local_scale().x, was)
        << "the sizing logic keeps the size taken back";
    EXPECT_EQ(s.steps(1), 1u);
}

// Changes on every page, then the way back through them from the sticker
// page: each undo shows the nail as it was before that change.
TEST(DesignHistory, StepsComeBackNewestFirstAcrossPageTurns) {
    Studio s;
    s.open_nail(2);
    // Entry k holds the nail after k steps, with the untouched nail at 0. `kept` must follow every
    // change exactly once, or the entries and the steps drift apart.
    std::vector<NailLook> looks{s.look(2)};
    std::vector<std::vector<std::uint8_t>> canvases{s.canvas(2)};
    const auto kept = [&] {
        s.frames(2);
        looks.push_back(s.look(2));
        canvases.push_back(s.canvas(2));
    };
    s.stroke(-0.4f);
    kept();
    s.polish(6);
    kept();
    s.stroke(0.3f);
    kept();
    s.to_patterns();
    s.pattern(1);
    kept();
    s.pattern_colour(2);
    kept();
    s.back_to_polish();
    s.stroke(0.8f);
    kept();
    s.to_patterns();
    s.size_by(0.9f);
    kept();
    s.to_stickers();
    s.sticker(0);
    kept();
    s.move_sticker(2, {-0.2f, 0.3f});
    kept();
    // Nine changes were kept, so looks has ten entries and nine steps are due. The page turns in
    // between added none.
    ASSERT_EQ(s.steps(2), looks.size() - 1);

    // The test compares before it decrements: with ten entries the body first runs with k = 8, the
    // state before the ninth change, and last with k = 0. The unsigned index is never used after
    // wrapping.
    for (std::size_t k = looks.size() - 1; k-- > 0;) {
        ASSERT_TRUE(s.undo_live()) << "step " << k;
        s.undo();
        expect_same_look(s.look(2), looks[k], "after undoing step " + std::to_string(k + 1));
        EXPECT_EQ(s.canvas(2), canvases[k]) << "after undoing step " << k + 1;
    }
    EXPECT_FALSE(s.undo_live()) << "nothing left";
    const long sounds = s.button_sounds();
    s.undo();
    EXPECT_EQ(s.button_sounds(), sounds) << "a faded button does nothing";
}

TEST(DesignHistory, EveryNailKeepsItsOwnStepsWhileOthersAreOpened) {
    Studio s;
    s.open_nail(1);
    s.polish(3);
    s.stroke(0);
    s.back_to_hand();
    s.open_nail(3);
    EXPECT_FALSE(s.undo_live()) << "nail 3 has no step yet";
    s.polish(8);
    // Taken while nail 3 is open, so the comparison after its undo shows whether that undo reached
    // into another nail.
    const NailLook nail1 = s.look(1);
    s.undo();
    EXPECT_EQ(s.steps(3), 0u);
    expect_same_look(s.look(1), nail1, "nail 1 while nail 3 is taken back");
    EXPECT_EQ(s.steps(1), 2u);
    s.back_to_hand();
    s.open_nail(1);
    ASSERT_TRUE(s.undo_live());
    s.undo();
    s.undo();
    EXPECT_EQ(s.steps(1), 0u);
    // Both steps are gone, the stroke and then the polish, so each byte of the canvas must be zero
    // again. The pen is compared with the look taken after the polish and must have left that
    // colour.
    EXPECT_EQ(s.canvas(1), std::vector<std::uint8_t>(s.canvas(1).size(), 0));
    EXPECT_NE(s.look(1).pen, nail1.pen);
}

TEST(DesignHistory, AShapeChangeIsAStepOfEveryNailAndTakesTheWholeHandBack) {
    Studio s;
    Free_Mode_Script& rig = s.script();
    const int first = rig.shown_shape();
    const int counter = rig.nail;
    s.tap("Nails_Button");
    s.frame();
    const int second = rig.shown_shape();
    s.tap("Nails_Button");
    s.frame();
    ASSERT_NE(rig.shown_shape(), second);
    ASSERT_NE(second, first);
    // No nail has been opened yet, so the two shape steps reach all the histories from the
    // whole-hand view.
    for (int i = 0; i < rig::kNails; ++i) EXPECT_EQ(s.steps(i), 2u) << "nail " << i;

    const int third = rig.shown_shape();
    // Nail 0 now has three steps, two shapes and a stroke on top. The first undo must leave the
    // shape alone; the second takes one shape back on the whole hand.
    s.open_nail(0);
    s.stroke(0);
    s.undo();
    EXPECT_EQ(rig.shown_shape(), third) << "the stroke came after the shape";
    s.undo();
    EXPECT_EQ(rig.shown_shape(), second) << "one shape back";
    // A shape lives in three places on each nail: its sprite, its overlay and the mask texture of
    // its painting surface. If one were left behind, the picture and the paintable area would
    // disagree.
    for (int i = 0; i < rig::kNails; ++i) {
        EXPECT_EQ(s.sprite(s.layer(i, rig::kShape)).sprite, rig.shape_sprites(i)[second]) << i;
        EXPECT_EQ(s.sprite(s.layer(i, rig::kOverlay)).sprite, rig.shape_overlays(i)[second]) << i;
        EXPECT_EQ(s.surface(i).m_maskTex, rig.shape_textures(i)[second]) << i;
    }
    s.back_to_hand();
    s.open_nail(4);
    EXPECT_EQ(s.steps(4), 1u) << "taken back on nail 0, the step left nail 4's history";
    s.undo();
    EXPECT_EQ(rig.shown_shape(), first);
    // The counter has to return along with the shape, since the next press on the button goes on
    // from it.
    EXPECT_EQ(rig.nail, counter);
    EXPECT_EQ(s.steps(0), 0u);
    s.back_to_hand();
    s.tap("Nails_Button");
    s.frame();
    EXPECT_EQ(rig.shown_shape(), second) << "the next press shows what the undone one showed";
}

TEST(DesignHistory, ANailKeepsThirtyStepsAndLetsGoOfStrokesItCanNoLongerReach) {
    ASSERT_GE(DesignHistory::kSteps, 20u);
    Studio s;
    s.open_nail(1);
    // Entry 0 is the canvas before any change, so entry k + 1 is the canvas after change k.
    std::vector<std::vector<std::uint8_t>> canvases{s.canvas(1)};
    const int made = static_cast<int>(DesignHistory::kSteps) + 6;
    for (int k = 0; k < made; ++k) {
        // Only odd k reach polish, so the buttons run 1, 3, 5, 7, 9, 11 and around again. Two
        // polishes in a row never pick the same one.
        if (k % 2)
            s.polish(k % 12);
        else
            s.stroke(-0.9f + 0.05f * static_cast<float>(k));
        s.frame();
        canvases.push_back(s.canvas(1));
    }
    EXPECT_EQ(s.steps(1), DesignHistory::kSteps);
    // With thirty steps kept, 36 changes are made and changes 6 to 35 remain. Strokes are the even
    // ones, which leaves 15. Undoing all thirty leads back to the canvas after the first six
    // changes, entry 6.
    EXPECT_EQ(s.surface(1).undo_steps().steps(), DesignHistory::kSteps / 2)
        << "only the strokes the history still reaches";
    for (std::size_t k = 0; k < DesignHistory::kSteps; ++k) s.undo();
    EXPECT_FALSE(s.undo_live());
    EXPECT_EQ(s.canvas(1), canvases[static_cast<std::size_t>(made) - DesignHistory::kSteps]);
}

// Taps on Undo while the nail opens and while a page turns take nothing
// back and leave the flow where it was going.
TEST(DesignHistory, QuickTapsOnUndoWhileThePageMovesChangeNothing) {
    Studio s;
    s.open_nail(2);
    s.polish(5);
    s.stroke(0);
    s.back_to_hand();
    const long sounds = s.button_sounds();
    // Taps the nail directly instead of calling open_nail, so that the taps on Undo fall while it
    // is still opening.
    s.tap(studio_test::kNailNames[2]);
    for (int k = 0; k < 12; ++k) s.tap("Undo_Button");
    s.seconds(1.2);
    s.tap("Pattern_Forward");
    for (int k = 0; k < 12; ++k) s.tap("Undo_Button");
    s.seconds(1);
    EXPECT_EQ(s.steps(2), 2u);
    EXPECT_EQ(s.button_sounds(), sounds + 2) << "only the nail and the arrow answered";
    EXPECT_TRUE(s.named("Pattern_Panel").active_in_hierarchy());
    EXPECT_FLOAT_EQ(s.local("Sticker_Forward").x, 3.808f);
    // The button has to work again once the page is at rest, and from the pattern page it takes
    // back the stroke and the colour made on the polish page.
    s.undo();
    s.undo();
    EXPECT_EQ(s.steps(2), 0u);
}

// A change tapped just before the page moves, the next tap coming on the
// very next frame, is kept all the same.
TEST(DesignHistory, AChangeRightBeforeAPageMoveIsKept) {
    for (const char* move : {"Pattern_Forward", "Polish_Done", "Hand_Back_Button"}) {
        Studio s;
        s.open_nail(1);
        // Uses tap rather than polish(7), whose settling frame would give the change time to be
        // noticed before the page moves.
        s.tap(*s.named("Polish_Panel").child(7));
        s.tap(move);
        s.seconds(1.2);
        // This move leaves the nail, so it is opened again before the button is asked about its
        // history.
        if (std::string(move) == "Hand_Back_Button") s.open_nail(1);
        EXPECT_EQ(s.steps(1), 1u) << move;
        EXPECT_TRUE(s.undo_live()) << move;
    }
}

}  // namespace
