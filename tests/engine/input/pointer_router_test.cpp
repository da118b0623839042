#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

struct Probe : Component {
    std::vector<std::string>* events;
    int order;
    Probe(std::vector<std::string>* e, int o) : events(e), order(o) {}
    void on_pointer_down() override { events->push_back(object().name() + ":down"); }
    void on_pointer_drag() override { events->push_back(object().name() + ":drag"); }
    void on_pointer_up() override { events->push_back(object().name() + ":up"); }
    void on_pointer_click() override { events->push_back(object().name() + ":click"); }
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
};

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
