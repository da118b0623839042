/*
 * Checks a drag that treats one object, the strip "bg", differently from all others by playing
 * pointer input through a real engine. The strip may only slide sideways within a fixed reach,
 * while the card follows the pointer freely. Each test presses on an object, moves in small steps
 * and releases, with one frame for each change. The listener test fixes the order within a move:
 * first the pointer's place, then the notification, then the strip's rule.
 */
#include "game/spa/DragSelection.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/box_collider.h"
#include "engine/runtime/engine.h"

namespace {

// A strip "bg" under a parent away from the origin, so local and world
// positions differ, and a loose card beside it; both carry the drag. The
// pointer moves in world units, one frame per step.
struct StripScreen {
    lq::Engine engine;
    lq::Vec2 pointer{0, 0};
    bool pressed = false;
    // Both objects belong to the scene, which is handed to the engine; these are only views of
    // them.
    lq::Object* strip = nullptr;
    lq::Object* card = nullptr;

    StripScreen() {
        engine.log.set_echo(false);
        engine.camera.set_screen(1280, 720);
        auto scene = std::make_unique<lq::Scene>("strip", 9);
        lq::Object& track = scene->create("Track");
        // With the track at (1, -0.5), the strip's local (0, 1.06) is (1, 0.56) in the world.
        track.transform().set_local_position({1, -0.5f, 0});
        strip = &track.add_child(std::make_unique<lq::Object>("bg"));
        strip->transform().set_local_position({0, 1.06f, 0});
        strip->add<lq::BoxCollider>().size = {1, 1};
        strip->add<DragSelection>();
        card = &scene->create("Card");
        card->transform().set_local_position({-4, -2, 0});
        card->add<lq::BoxCollider>().size = {1, 1};
        card->add<DragSelection>();
        engine.open_scene(std::move(scene));
        frame();
    }
    void frame() {
        // The pointer is fed before the step, so the frame being played already sees the new place
        // and button state.
        engine.pointer.feed(engine.camera.world_to_screen(pointer), pressed);
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    // The offset is from the object's centre and must stay under 0.5 each way, or the press misses
    // the 1 by 1 collider.
    void press_on(lq::Object& o, lq::Vec2 grab = {}) {
        lq::Vec3 p = o.transform().position();
        pointer = {p.x + grab.x, p.y + grab.y};
        pressed = true;
        frame();
    }
    // Splits the way into equal parts, one frame each, so the drag passes through places in
    // between instead of jumping.
    void move_by(lq::Vec2 d, int steps = 10) {
        for (int i = 0; i < steps; ++i) {
            pointer = {pointer.x + d.x / steps, pointer.y + d.y / steps};
            frame();
        }
    }
    void release() {
        pressed = false;
        frame();
    }
};

struct StripMove {
    const char* what;
    lq::Vec2 by;
    float local_x;
};

TEST(DragSelection, TheStripSlidesSidewaysAtItsHeightAndStopsAtItsReach) {
    // The reach is 2.49 to either side in local x: a move by -6 ends at -2.49, while one by 2.4 is
    // kept whole.
    const StripMove moves[] = {
        {"up and a little right", {0.5f, 1.5f}, 0.5f},
        {"down and a little left", {-0.75f, -2.0f}, -0.75f},
        {"far left", {-6, 0.3f}, -2.49f},
        {"far right", {7, -0.3f}, 2.49f},
        {"just inside the right", {2.4f, 0}, 2.4f},
    };
    for (const StripMove& m : moves) {
        StripScreen s;
        s.press_on(*s.strip, {0.2f, -0.1f});
        s.move_by(m.by);
        lq::Vec3 local = s.strip->transform().local_position();
        EXPECT_NEAR(local.x, m.local_x, 1e-3) << m.what;
        EXPECT_FLOAT_EQ(local.y, 1.06f) << m.what;
        s.release();
        EXPECT_NEAR(s.strip->transform().local_position().x, m.local_x, 1e-3)
            << m.what << ": it stays where it was let go";
    }
}

TEST(DragSelection, AnyOtherObjectFollowsFreelyWithItsGrabOffsetAndStaysWhereDropped) {
    StripScreen s;
    s.press_on(*s.card, {0.3f, 0.2f});
    s.move_by({5, 3.5f});
    s.release();
    // From (-4, -2), a move by (5, 3.5) gives (1, 1.5). The grab offset does not appear in the
    // result, so the card did not jump to the pointer.
    lq::Vec3 at = s.card->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-3);
    EXPECT_NEAR(at.y, 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(s.strip->transform().local_position().x, 0) << "the strip was not touched";
}

// The move notification comes before the strip rule: a listener sees where
// the pointer took the strip, the next frame starts from the rule's place.
TEST(DragSelection, MoveListenersSeeThePointersPlaceBeforeTheStripIsHeld) {
    StripScreen s;
    auto* drag = s.strip->get<DragSelection>();
    float seen_y = 0;
    drag->ActionMoveEvent.subscribe([&] { seen_y = s.strip->transform().local_position().y; });
    s.press_on(*s.strip);
    // A single step, so the listener's value comes from this one move: 1.06 + 1 = 2.06. After the
    // frame the strip is back at 1.06.
    s.move_by({0, 1}, 1);
    EXPECT_NEAR(seen_y, 2.06f, 1e-3);
    EXPECT_FLOAT_EQ(s.strip->transform().local_position().y, 1.06f);
    EXPECT_EQ(drag->pos, (lq::Vec3{})) << "pos is not taken";
}

}  // namespace
