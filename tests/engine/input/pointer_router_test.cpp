/*
 * Feeds a pointer into the engine one frame at a time and checks who hears of it, in what order
 * and at which point. Probes on collider objects, a greedy layer and a listener write what they
 * hear into lists, and each test compares the whole list, so an extra call fails it as surely as a
 * missing one. Points are given in world units and turned into screen pixels by the camera, so the
 * tests cover the way back as well. The cases turn on where a press began: that decides who hears
 * the rest of it, through letterbox bars, page moves and popups.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Writes to two lists: the shared one keeps the order of calls across objects, and its own keeps
// the full events so that points and frames can be checked later.
struct Probe : Component {
    std::vector<std::string>* events;
    int order;
    std::vector<PointerEvent> seen;
    Probe(std::vector<std::string>* e, int o) : events(e), order(o) {}
    void heard(const char* hook, const PointerEvent& e) {
        events->push_back(object().name() + ":" + hook);
        seen.push_back(e);
    }
    void on_pointer_down(const PointerEvent& e) override { heard("down", e); }
    void on_pointer_drag(const PointerEvent& e) override { heard("drag", e); }
    void on_pointer_up(const PointerEvent& e) override { heard("up", e); }
    void on_pointer_click(const PointerEvent& e) override { heard("click", e); }
    // Gives the object a place in the drawing order without a renderer. All probes share layer 0,
    // so the order number alone decides which of two overlapping boxes is on top.
    bool draw_order(int& layer, int& o) const override {
        layer = 0;
        o = order;
        return true;
    }
};

// A layer in front of the world (as the interface canvas is) that takes
// every press it is offered.
struct GreedyLayer : PointerLayer {
    // Not shared with the probes, so an empty list proves that the layer was not even offered the
    // press.
    std::vector<std::string> events;
    bool press(const PointerEvent&) override {
        events.push_back("press");
        return true;
    }
    void drag(const PointerEvent&) override { events.push_back("drag"); }
    void release(const PointerEvent&) override { events.push_back("release"); }
};

// The scene, the engine and the frame step come from the base fixture. The list here is the one
// that all probes made by box() write to.
struct PointerFixture : testing::EngineFixture {
    std::vector<std::string> events;
    Object& box(const char* name, Vec2 at, int order) {
        Object& o = scene->create(name);
        o.transform().set_local_position({at.x, at.y, 0});
        o.add<BoxCollider>();
        o.add<Probe>(&events, order);
        return o;
    }
    // One call is one frame. Feeding alone delivers nothing; the hooks are called while the frame
    // runs, so a press and its release need two calls.
    void pointer(Vec2 world, bool pressed) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        frame();
    }
    static Vec3 flat(Vec2 p) { return {p.x, p.y, 0}; }
};

// x and y have been to pixels and back and may be off by rounding. z takes no part in that, so it
// must match exactly.
void expect_near(Vec3 seen, Vec3 expected) {
    EXPECT_NEAR(seen.x, expected.x, 1e-4);
    EXPECT_NEAR(seen.y, expected.y, 1e-4);
    EXPECT_EQ(seen.z, expected.z);
}

TEST(PointerRouter, PressGoesToTopmostColliderThenDragsEveryFrameThenUp) {
    PointerFixture f;
    f.box("low", {0, 0}, 1);
    f.box("high", {0.2f, 0}, 5);
    // The point lies between the two centres, 0 and 0.2, where the boxes overlap, so the order
    // decides: 5 is above 1.
    f.pointer({0.1f, 0}, true);
    f.pointer({0.1f, 0}, true);  // held still: still a drag
    f.pointer({3, 2}, true);     // dragged off the box: the pressed object keeps the drag
    f.pointer({3, 2}, false);
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"high:down", "high:drag", "high:drag", "high:up"}));
}

TEST(PointerRouter, ClickNeedsReleaseOverTheSameObject) {
    PointerFixture f;
    f.box("a", {0, 0}, 0);
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    // Up comes before click, and both belong to the frame of the release.
    EXPECT_EQ(f.events, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
}

TEST(PointerRouter, InactiveAndDisabledCollidersAreNotHit) {
    PointerFixture f;
    Object& hidden = f.box("hidden", {0, 0}, 9);
    Object& off = f.box("off", {0, 0}, 8);
    // Placed at the bottom on purpose: the two above it, at 9 and 8, would take the press if
    // either still counted.
    f.box("under", {0, 0}, 0);
    hidden.set_active(false);
    off.get<BoxCollider>()->set_enabled(false);
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    EXPECT_EQ(f.events.front(), "under:down");
}

// A 20:9 phone: the 16:9 view in the middle, a black bar at either side.
constexpr int kWideW = 2000, kWideH = 900;
// World x is measured from the middle of the view, so the visible part runs from minus this to
// plus this.
constexpr float kViewHalfWidth = Camera::kWidth / 2;

TEST(PointerRouter, EveryHookIsToldTheScreenAndWorldPointAndTheFrame) {
    PointerFixture f;
    f.engine.camera.set_screen(kWideW, kWideH);
    Probe& probe = *f.box("box", {1, 0.5f}, 0).get<Probe>();
    f.pointer({1.2f, 0.4f}, true);
    f.pointer({2, -1}, true);
    f.pointer({1.1f, 0.6f}, true);
    f.pointer({1.1f, 0.6f}, false);
    ASSERT_EQ(f.events, (std::vector<std::string>{"box:down", "box:drag", "box:drag", "box:up",
                                                  "box:click"}));
    // One entry for each hook in the list above. The last two are the same because up and click
    // come from a single release.
    const Vec2 worlds[] = {{1.2f, 0.4f}, {2, -1}, {1.1f, 0.6f}, {1.1f, 0.6f}, {1.1f, 0.6f}};
    // The first frame is numbered 1. Up and click share frame 4.
    const std::uint64_t frames[] = {1, 2, 3, 4, 4};
    for (std::size_t i = 0; i < probe.seen.size(); ++i) {
        SCOPED_TRACE(f.events[i]);
        const PointerEvent& e = probe.seen[i];
        expect_near(e.world, PointerFixture::flat(worlds[i]));
        Vec2 screen = f.engine.camera.world_to_screen(worlds[i]);
        EXPECT_NEAR(e.screen.x, screen.x, 1e-3);
        EXPECT_NEAR(e.screen.y, screen.y, 1e-3);
        EXPECT_EQ(e.frame, frames[i]);
        EXPECT_EQ(e.button, 0);
        EXPECT_FALSE(e.outside_view);
    }
}

// The bars show nothing, so nothing there can be pressed: not an object
// parked off screen behind a bar, not the layers in front of the world.
TEST(PointerRouter, APressInALetterboxBarReachesNothing) {
    struct Case {
        const char* window;
        int w, h;
        Vec2 parked;  // inside the window, outside the view
    };
    // At 2000 by 900 the view is 1600 pixels wide with a bar of 200 at either side and 150 pixels
    // to a unit, so 0.6 units past the edge is 90 pixels into the bar. At 1000 by 1000 the bars
    // are 218.75 tall and 0.7 units is about 66 pixels.
    const Case cases[] = {
        {"wide, right bar", kWideW, kWideH, {kViewHalfWidth + 0.6f, 0.5f}},
        {"wide, left bar", kWideW, kWideH, {-kViewHalfWidth - 0.6f, -1}},
        {"square, top bar", 1000, 1000, {1, Camera::kHeight / 2 + 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        PointerFixture f;
        f.engine.camera.set_screen(c.w, c.h);
        f.box("parked", c.parked, 0);
        Vec2 screen = f.engine.camera.world_to_screen(c.parked);
        // Makes sure that the point is in a bar and not outside the window altogether, which would
        // be a different case.
        ASSERT_GT(screen.x, 0);
        ASSERT_LT(screen.x, c.w);
        ASSERT_GT(screen.y, 0);
        ASSERT_LT(screen.y, c.h);
        f.pointer(c.parked, true);
        f.pointer(c.parked, true);
        f.pointer(c.parked, false);
        EXPECT_TRUE(f.events.empty());

        GreedyLayer canvas;
        // Added only after the object has been tested, because a layer that takes every press
        // would otherwise hide whether the object could be reached.
        f.engine.router.add_layer(&canvas);
        f.pointer(c.parked, true);
        f.pointer(c.parked, false);
        EXPECT_TRUE(canvas.events.empty());
        f.pointer({0, 0}, true);  // the view itself still takes presses
        EXPECT_EQ(canvas.events, (std::vector<std::string>{"press"}));
        // The layer is declared after the fixture and is destroyed before it, so the router must
        // let go of its pointer first.
        f.engine.router.remove_layer(&canvas);
    }
}

TEST(PointerRouter, ADragThatLeavesTheViewIsToldTheNearestPointOnItsEdge) {
    PointerFixture f;
    f.engine.camera.set_screen(kWideW, kWideH);
    Probe& probe = *f.box("edge", {kViewHalfWidth - 0.2f, 0}, 0).get<Probe>();
    f.pointer({kViewHalfWidth - 0.3f, 0}, true);
    // x and y are held to the view separately, so this point becomes the view's top right corner.
    f.pointer({kViewHalfWidth + 1, 3.5f}, true);  // past the right edge, above the window
    f.pointer({kViewHalfWidth + 0.1f, 0.2f}, false);
    ASSERT_EQ(f.events, (std::vector<std::string>{"edge:down", "edge:drag", "edge:up"}));
    const PointerEvent& drag = probe.seen[1];
    EXPECT_TRUE(drag.outside_view);
    expect_near(drag.world, {kViewHalfWidth, Camera::kHeight / 2, 0});
    Rect view = f.engine.camera.viewport();
    EXPECT_NEAR(drag.screen.x, view.max.x, 1e-3);
    // Screen y grows downwards, so the top edge of the view is its smallest y.
    EXPECT_NEAR(drag.screen.y, view.min.y, 1e-3);
    // Released in the bar: its nearest edge point is on the box, but the
    // finger was not, so the release is no click.
    const PointerEvent& up = probe.seen[2];
    EXPECT_TRUE(up.outside_view);
    expect_near(up.world, {kViewHalfWidth, 0.2f, 0});
}

// Hears the pointer all over the view, as a painting controller does.
struct Listener : PointerListener {
    std::vector<std::string>* events;
    std::vector<PointerEvent> seen;
    explicit Listener(std::vector<std::string>* e) : events(e) {}
    void heard(const std::string& what, const PointerEvent& e) {
        events->push_back(what);
        seen.push_back(e);
    }
    void pointer_down(const PointerEvent& e) override { heard("listener:down", e); }
    void pointer_held(const PointerEvent& e) override { heard("listener:held", e); }
    void pointer_up(const PointerEvent& e) override { heard("listener:up", e); }
    void pointer_wheel(const PointerEvent& e, float notches) override {
        // Cut to a whole number so that the text reads "wheel 2"; a float would be written with
        // six decimals.
        heard("listener:wheel " + std::to_string(static_cast<int>(notches)), e);
    }
};

TEST(PointerRouter, AListenerHearsEveryPressInTheViewAfterTheObjectPressed) {
    PointerFixture f;
    f.box("box", {0, 0}, 0);
    Listener listener(&f.events);
    f.engine.router.listen(&listener);
    // The exact list below would show each call twice if the second registration counted.
    f.engine.router.listen(&listener);  // once is enough
    f.pointer({0, 0}, true);
    f.pointer({2, 1}, true);
    f.pointer({2, 1}, false);
    f.pointer({-2, 1}, true);  // over nothing: still heard
    f.pointer({-2, 1}, false);
    // The frame of the press gives down and no held; held starts with the next frame. On each
    // frame the object is told before the listener, and the press over nothing gives the
    // listener's calls alone.
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"box:down", "listener:down", "box:drag", "listener:held",
                                        "box:up", "listener:up", "listener:down", "listener:up"}));
    expect_near(listener.seen[1].world, {2, 1, 0});
    f.events.clear();
    f.engine.pointer.feed_wheel(2);
    // The pointer is up here, so the wheel is heard without a press and brings no other call with
    // it.
    f.pointer({-2, 1}, false);
    f.engine.pointer.feed_wheel(0);
    EXPECT_EQ(f.events, (std::vector<std::string>{"listener:wheel 2"}));
    f.events.clear();
    f.engine.router.stop_listening(&listener);
    f.pointer({-2, 1}, true);
    f.pointer({-2, 1}, false);
    EXPECT_TRUE(f.events.empty());
}

TEST(PointerRouter, AListenerHearsNoPressThatBeganInALetterboxBar) {
    PointerFixture f;
    // The view is 1280 by 720, which leaves bars of 120 pixels. At 120 pixels to a unit, the point
    // 0.6 units above the view is 72 pixels into the upper bar.
    f.engine.camera.set_screen(1280, 960);  // bars above and below
    Listener listener(&f.events);
    f.engine.router.listen(&listener);
    const Vec2 bar{-0.3f, Camera::kHeight / 2 + 0.6f};
    f.pointer(bar, true);
    f.pointer({0, 0}, true);  // dragged into the view: still the bar's press
    f.pointer({0, 0}, false);
    f.engine.pointer.feed_wheel(1);
    // The wheel is turned while the pointer is over the bar, and that is silent too.
    f.pointer(bar, false);
    f.engine.pointer.feed_wheel(0);
    EXPECT_TRUE(f.events.empty());
    // Begun in the view, a press that leaves it is heard at the view's edge.
    f.pointer({0, 0}, true);
    f.pointer(bar, true);
    f.pointer(bar, false);
    ASSERT_EQ(f.events,
              (std::vector<std::string>{"listener:down", "listener:held", "listener:up"}));
    // Only y is pulled in, to the top edge; x was within the view and stays at -0.3.
    expect_near(listener.seen[1].world, {bar.x, Camera::kHeight / 2, 0});
    EXPECT_TRUE(listener.seen[2].outside_view);
}

TEST(PointerRouter, AListenerThatJoinsDuringAPressHearsTheRestOfIt) {
    PointerFixture f;
    Listener late(&f.events);
    f.pointer({0, 0}, true);
    f.engine.router.listen(&late);
    f.pointer({0.5f, 0}, true);
    f.pointer({0.5f, 0}, false);
    // The down is not made up for afterwards: the listener starts with held on the first frame
    // after it joins.
    EXPECT_EQ(f.events, (std::vector<std::string>{"listener:held", "listener:up"}));
}

TEST(PointerRouter, BetweenPagesNoPressReachesAnythingAndAPressHeldAcrossAMoveIsNoClick) {
    PointerFixture f;
    f.box("button", {0, 0}, 0);
    GreedyLayer canvas;
    {
        // The router is on hold for as long as this object lives, so the braces mark where the
        // move begins and ends.
        PointerRouter::Hold move(f.engine.router);
        f.pointer({0, 0}, true);
        f.pointer({0, 0}, false);
        EXPECT_TRUE(f.events.empty()) << "a tap during the move";
    }
    f.pointer({0, 0}, true);
    {
        PointerRouter::Hold move(f.engine.router);
        // The press began before the hold, so it goes on: this frame is the drag in the list
        // below. What the hold takes away is the click at the end.
        f.pointer({0, 0}, true);
    }
    f.pointer({0, 0}, false);
    EXPECT_EQ(f.events, (std::vector<std::string>{"button:down", "button:drag", "button:up"}))
        << "pressed before the move, released after it";
    f.events.clear();
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    EXPECT_EQ(f.events, (std::vector<std::string>{"button:down", "button:up", "button:click"}))
        << "once the move has ended";
    EXPECT_FALSE(f.engine.router.holding());
}

TEST(PointerRouter, APopupTakesEveryPressWhileItIsUp) {
    PointerFixture f;
    f.box("nail", {0, 0}, 0);
    Object& popup = f.box("popup", {2, 0}, 0);
    Object& answer = popup.add_child(std::make_unique<Object>("answer"));
    // Local to the popup at (2, 0), so the answer stands at (2, 1) in the world, where the later
    // press is aimed.
    answer.transform().set_local_position({0, 1, 0});
    answer.add<BoxCollider>();
    answer.add<Probe>(&f.events, 1);
    f.pointer({0, 0}, true);  // held on the nail while the popup opens
    // The popup's root is enough: its child still takes presses, while the nail outside it does
    // not.
    f.engine.router.open_modal({Ref<Object>(&popup)});
    f.pointer({0, 0}, false);
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    f.pointer({2, 1}, true);
    f.pointer({2, 1}, false);
    // The nail hears the end of the press it already had, but as an up without a click. The full
    // tap on it that follows leaves no trace.
    EXPECT_EQ(f.events, (std::vector<std::string>{"nail:down", "nail:up", "answer:down",
                                                  "answer:up", "answer:click"}));
    f.events.clear();
    // Nothing closes the modal by hand. Once its object has been destroyed and a frame has run,
    // the router no longer counts it as open, and the nail can be clicked again.
    f.engine.destroy(popup);
    f.frame();
    EXPECT_FALSE(f.engine.router.modal_open()) << "a popup that is gone holds nothing";
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    EXPECT_EQ(f.events, (std::vector<std::string>{"nail:down", "nail:up", "nail:click"}));
}

TEST(Camera, LetterboxKeepsSixUnitsTallAndOffScreenStaysOff) {
    Camera cam;
    cam.set_screen(1000, 1000);  // square window: bars above and below
    Rect v = cam.viewport();
    EXPECT_NEAR(v.max.x - v.min.x, 1000, 1e-3);
    // The full width of 1000 at 16:9 gives 1000 * 9 / 16 = 562.5.
    EXPECT_NEAR(v.max.y - v.min.y, 562.5f, 1e-3);
    Vec2 top = cam.screen_to_world({500, v.min.y});
    // The view's upper edge is half of the six units above the middle, whatever the window's size
    // in pixels.
    EXPECT_NEAR(top.y, 3, 1e-4);
    Vec2 back = cam.screen_to_world(cam.world_to_screen({-4.2f, 1.1f}));
    EXPECT_NEAR(back.x, -4.2f, 1e-4);
    EXPECT_NEAR(back.y, 1.1f, 1e-4);
}

}  // namespace
}  // namespace lq
