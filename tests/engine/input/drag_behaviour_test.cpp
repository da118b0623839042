/*
 * Drives a DragBehaviour through pointer input: a press, move or release feeds the pointer a point
 * and runs one frame, then the tests look at where the object stands and which steps ran. A press
 * fixes the offset from pointer to object, and later frames place the object at pointer plus
 * offset. The recording subclass and the subscribed listeners write to one list in the fixture, so
 * that list shows how hooks and notifications interleave.
 */
#include "engine/input/drag_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// A kind of drag that writes down every step it is given, and may clamp.
struct Recorder : DragBehaviour {
    std::vector<std::string>* steps;
    float max_x = 1e9f;  // clamps the object's world x in its own move step

    Recorder(std::vector<std::string>* s, RecordPos record = RecordPos::before_down_notice)
        : DragBehaviour(record), steps(s) {}
    void picked_up(const PointerEvent&) override { steps->push_back("picked_up"); }
    void moved(const PointerEvent&, Vec3 moved_to) override {
        steps->push_back("moved");
        Transform& t = object().transform();
        // The object already stands at moved_to when this hook runs, so only x needs correcting; y
        // and z keep the dragged values.
        if (moved_to.x > max_x) t.set_position({max_x, moved_to.y, moved_to.z});
    }
    void after_move_notice(const PointerEvent&, Vec3) override {
        steps->push_back("after_move_notice");
    }
    void dropped(const PointerEvent&) override { steps->push_back("dropped"); }
};

struct DragFixture : testing::EngineFixture {
    std::vector<std::string> steps;
    Vec2 at{0, 0};
    bool pressed = false;

    // The position is set in world space after parenting, so `where` is the same point under any
    // parent.
    Recorder& draggable(Vec2 where, Object* parent = nullptr) {
        Object& o =
            parent ? parent->add_child(std::make_unique<Object>("thing")) : scene->create("thing");
        o.add<BoxCollider>().size = {2, 2};
        o.transform().set_position({where.x, where.y, 0});
        return o.add<Recorder>(&steps);
    }
    void listen(DragBehaviour& d) {
        d.ActionDownEvent.subscribe([this] { steps.push_back("ActionDownEvent"); });
        d.ActionMoveEvent.subscribe([this] { steps.push_back("ActionMoveEvent"); });
        d.ActionUpEvent.subscribe([this] { steps.push_back("ActionUpEvent"); });
    }
    void pointer_frame() {
        engine.pointer.feed(engine.camera.world_to_screen(at), pressed);
        frame();
    }
    void press(Vec2 p) {
        at = p;
        pressed = true;
        pointer_frame();
    }
    // Leaves `pressed` alone: this is a drag while the button is held and a plain hover after a
    // release.
    void move(Vec2 p) {
        at = p;
        pointer_frame();
    }
    void release() {
        pressed = false;
        pointer_frame();
    }
};

Vec2 where(const DragBehaviour& d) {
    return d.object().transform().position().xy();
}

void expect_at(Vec2 seen, Vec2 expected) {
    EXPECT_NEAR(seen.x, expected.x, 1e-4);
    EXPECT_NEAR(seen.y, expected.y, 1e-4);
}

TEST(DragBehaviour, KeepsTheGrabOffsetWhileFollowingThePointer) {
    DragFixture f;
    // Under a turned, scaled parent the drag still works in world space.
    Object& parent = f.scene->create("parent");
    parent.transform().set_local_scale({2, 0.5f, 1});
    parent.transform().set_local_rotation({0, 0, 30});
    Recorder& d = f.draggable({1, 1}, &parent);
    // The offset is object minus pointer: 1 - 1.3 = -0.3 and 1 - 0.8 = 0.2. The move to (2, 2)
    // then gives 2 - 0.3 = 1.7 and 2 + 0.2 = 2.2.
    f.press({1.3f, 0.8f});
    expect_at(d.offset.xy(), {-0.3f, 0.2f});
    EXPECT_EQ(d.offset.z, 0);
    expect_at(d.pos.xy(), {1, 1});
    expect_at(where(d), {1, 1});  // the press frame does not move it
    f.move({2, 2});
    expect_at(where(d), {1.7f, 2.2f});
    f.move({2, 2});  // held still: still dragged, still in place
    expect_at(where(d), {1.7f, 2.2f});
    f.release();
    expect_at(where(d), {1.7f, 2.2f});
    f.move({-3, 0});
    expect_at(where(d), {1.7f, 2.2f});
}

TEST(DragBehaviour, StepsComeInTheirOrderAroundTheNotifications) {
    DragFixture f;
    Recorder& d = f.draggable({0, 0});
    f.listen(d);
    f.press({0, 0});
    // Only this frame adds move steps; the press frame and the release frame add none.
    f.move({0.5f, 0});
    f.release();
    EXPECT_EQ(f.steps,
              (std::vector<std::string>{"ActionDownEvent", "picked_up", "moved", "ActionMoveEvent",
                                        "after_move_notice", "ActionUpEvent", "dropped"}));
}

// A listener that moves the object at pointer down shows whether `pos` was
// taken before or after the notification.
TEST(DragBehaviour, PosIsTakenWhereTheKindOfDragSays) {
    struct Case {
        DragBehaviour::RecordPos record;
        float pos_x;
    };
    using R = DragBehaviour::RecordPos;
    // The object starts at x = 1, the listener moves it to 4, and pos is preset to -7. So 1 means
    // taken before the notification, 4 after it, and -7 not written at all.
    const Case cases[] = {{R::before_down_notice, 1}, {R::after_down_notice, 4}, {R::never, -7}};
    for (const Case& c : cases) {
        DragFixture f;
        Object& o = f.scene->create("thing");
        o.add<BoxCollider>();
        o.transform().set_position({1, 0, 0});
        Recorder& d = o.add<Recorder>(&f.steps, c.record);
        d.pos = {-7, 0, 0};
        d.ActionDownEvent.subscribe([&o] { o.transform().set_position({4, 0, 0}); });
        f.press({1, 0});
        EXPECT_FLOAT_EQ(d.pos.x, c.pos_x) << static_cast<int>(c.record);
    }
}

TEST(DragBehaviour, AClampInTheMoveStepIsSeenByTheMoveListeners) {
    DragFixture f;
    Recorder& d = f.draggable({0, 0});
    d.max_x = 1;
    float seen_x = 0;
    d.ActionMoveEvent.subscribe([&] { seen_x = where(d).x; });
    f.press({0, 0});
    f.move({3, 0.5f});
    expect_at(where(d), {1, 0.5f});
    EXPECT_FLOAT_EQ(seen_x, 1);
}

TEST(DragBehaviour, ShowsTheCursorAtDownAndAtRelease) {
    DragFixture f;
    f.draggable({0, 0});
    f.engine.pointer.set_cursor_visible(false);
    f.press({0, 0});
    EXPECT_TRUE(f.engine.pointer.cursor_visible());
    // Hidden again so that the move and the release are judged on their own: the move must leave
    // it hidden.
    f.engine.pointer.set_cursor_visible(false);
    f.move({1, 0});
    EXPECT_FALSE(f.engine.pointer.cursor_visible());
    f.release();
    EXPECT_TRUE(f.engine.pointer.cursor_visible());
}

TEST(DragBehaviour, AddedDuringAPressItWaitsForTheNextOne) {
    DragFixture f;
    Object& o = f.scene->create("thing");
    o.add<BoxCollider>().size = {2, 2};
    f.press({0.2f, 0});
    // The press has already been handed out, so this component missed its down call, and the drag
    // and release that follow must not reach its steps.
    Recorder& d = o.add<Recorder>(&f.steps);
    f.move({1, 1});
    f.release();
    EXPECT_TRUE(f.steps.empty());
    expect_at(where(d), {0, 0});
    // This grab sets the offset to 0 - 0.2 = -0.2, so a pointer at x = 1 puts the object at 0.8.
    f.press({0.2f, 0});
    f.move({1, 1});
    expect_at(where(d), {0.8f, 1});
}

TEST(DragBehaviour, AListenerMayRemoveTheBehaviourAndListenersCanLeave) {
    DragFixture f;
    Recorder& d = f.draggable({0, 0});
    int once = 0, always = 0;
    // Declared ahead of the subscription because the listener captures it by reference and reads
    // it later, once the ticket is assigned.
    Notification<>::Ticket first = 0;
    first = d.ActionMoveEvent.subscribe([&] {
        ++once;
        d.ActionMoveEvent.unsubscribe(first);  // while being notified
    });
    Notification<>::Ticket counting = d.ActionMoveEvent.subscribe([&] { ++always; });
    f.press({0, 0});
    f.move({0.1f, 0});
    f.move({0.2f, 0});
    d.ActionMoveEvent.unsubscribe(counting);
    f.move({0.3f, 0});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);

    // Destroys the object between ActionUpEvent and dropped, so `d` must not be used after the
    // release. The list of steps lives in the fixture and can still be read.
    d.ActionUpEvent.subscribe([&] { f.engine.destroy(d.object()); });
    f.release();
    ASSERT_FALSE(f.steps.empty());
    EXPECT_EQ(f.steps.back(), "after_move_notice");  // no "dropped"
}

// Dragged past the letterbox into a black bar, the object stops at the
// view's edge (keeping its grab offset) instead of vanishing off screen.
TEST(DragBehaviour, FollowsThePointerClampedToTheEdgeOfTheView) {
    DragFixture f;
    f.engine.camera.set_screen(2000, 900);  // 20:9: bars left and right
    Recorder& d = f.draggable({4, 0});
    f.press({4.5f, 0});
    const float edge = Camera::kWidth / 2;
    // This window shows 150 pixels per unit and has bars 200 pixels wide, so one unit past the
    // edge is still in the bar. The pointer counts as being at the edge, and the offset 4 - 4.5 =
    // -0.5 puts the object at edge - 0.5.
    f.move({edge + 1, 0.4f});
    expect_at(where(d), {edge - 0.5f, 0.4f});
    f.move({2, 0.4f});  // back inside: following again
    expect_at(where(d), {1.5f, 0.4f});
}

TEST(DragBehaviour, ACopyHasTheFieldsButNoListenersAndNoPress) {
    DragFixture f;
    Recorder& d = f.draggable({0, 0});
    d.ActionDownEvent.subscribe([] {});
    f.press({0.3f, 0.1f});
    // Copied in the middle of a press, so the original has an offset, a listener and a held state
    // for the copy to take or leave.
    Recorder copy(d);
    expect_at(copy.offset.xy(), d.offset.xy());
    expect_at(copy.pos.xy(), d.pos.xy());
    EXPECT_EQ(copy.ActionDownEvent.subscribers(), 0u);
    EXPECT_FALSE(copy.held());
    EXPECT_TRUE(d.held());
}

}  // namespace
}  // namespace lq
