#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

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
    bool draw_order(int& layer, int& o) const override {
        layer = 0;
        o = order;
        return true;
    }
};

struct PointerFixture : testing::EngineFixture {
    std::vector<std::string> events;
    Object& box(const char* name, Vec2 at, int order) {
        Object& o = scene->create(name);
        o.transform().set_local_position({at.x, at.y, 0});
        o.add<BoxCollider>();
        o.add<Probe>(&events, order);
        return o;
    }
    void pointer(Vec2 world, bool pressed) {
        engine.pointer.feed(engine.camera.world_to_screen(world), pressed);
        frame();
    }
    static Vec3 flat(Vec2 p) { return {p.x, p.y, 0}; }
};

void expect_near(Vec3 seen, Vec3 expected) {
    EXPECT_NEAR(seen.x, expected.x, 1e-4);
    EXPECT_NEAR(seen.y, expected.y, 1e-4);
    EXPECT_EQ(seen.z, expected.z);
}

TEST(PointerRouter, PressGoesToTopmostColliderThenDragsEveryFrameThenUp) {
    PointerFixture f;
    f.box("low", {0, 0}, 1);
    f.box("high", {0.2f, 0}, 5);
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
    EXPECT_EQ(f.events, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
}

TEST(PointerRouter, InactiveAndDisabledCollidersAreNotHit) {
    PointerFixture f;
    Object& hidden = f.box("hidden", {0, 0}, 9);
    Object& off = f.box("off", {0, 0}, 8);
    f.box("under", {0, 0}, 0);
    hidden.set_active(false);
    off.get<BoxCollider>()->set_enabled(false);
    f.pointer({0, 0}, true);
    f.pointer({0, 0}, false);
    EXPECT_EQ(f.events.front(), "under:down");
}

// A 20:9 phone: the 16:9 view in the middle, a black bar at either side.
constexpr int kWideW = 2000, kWideH = 900;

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
    const Vec2 worlds[] = {{1.2f, 0.4f}, {2, -1}, {1.1f, 0.6f}, {1.1f, 0.6f}, {1.1f, 0.6f}};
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
    }
}

TEST(Camera, LetterboxKeepsSixUnitsTallAndOffScreenStaysOff) {
    Camera cam;
    cam.set_screen(1000, 1000);  // square window: bars above and below
    Rect v = cam.viewport();
    EXPECT_NEAR(v.max.x - v.min.x, 1000, 1e-3);
    EXPECT_NEAR(v.max.y - v.min.y, 562.5f, 1e-3);
    Vec2 top = cam.screen_to_world({500, v.min.y});
    EXPECT_NEAR(top.y, 3, 1e-4);
    Vec2 back = cam.screen_to_world(cam.world_to_screen({-4.2f, 1.1f}));
    EXPECT_NEAR(back.x, -4.2f, 1e-4);
    EXPECT_NEAR(back.y, 1.1f, 1e-4);
}

}  // namespace
}  // namespace lq
