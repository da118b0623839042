/*
 * Checks which element gets a press when interface images, buttons and world colliders overlap.
 * The interface is asked first, topmost element first, and the world gets a press only if nothing
 * there takes it. Click counters on both sides show where each tap ended up.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/ui_geometry.h"
#include "tests/engine/ui/ui_fixture.h"

namespace lq {
namespace {

using EventSystemTest = testing::UiFixture;

TEST_F(EventSystemTest, InterfaceButtonTakesThePressBeforeAWorldColliderUnderIt) {
    int ui_clicks = 0, world_clicks = 0;
    world_button("Nail", {0, 0}, &world_clicks);  // 120 x 120 canvas units
    button("Play", {0, 0}, &ui_clicks);           // 200 x 100
    tap({0, 0});
    EXPECT_EQ(ui_clicks, 1);
    EXPECT_EQ(world_clicks, 0);
    // The button reaches up to y = 50 and the collider to y = 60, so 55 hits only the collider.
    tap({0, 55});  // on the collider, above the button
    EXPECT_EQ(ui_clicks, 1);
    EXPECT_EQ(world_clicks, 1);
}

TEST_F(EventSystemTest, WhatLiesOverTheWorldDecidesWhetherAPressReachesIt) {
    struct Case {
        const char* what;
        bool raycast_target;
        bool active;
        bool enabled;
        // When false, the panel is detached from its parent before the tap.
        bool on_canvas;
        int world_clicks;
    };
    const Case cases[] = {
        {"an image blocks", true, true, true, true, 0},
        {"an image that is no raycast target lets presses through", false, true, true, true, 1},
        {"an inactive image lets presses through", true, false, true, true, 1},
        {"a disabled image lets presses through", true, true, false, true, 1},
        {"an image off the canvas is no part of the interface", true, true, true, false, 1},
    };
    for (const Case& c : cases) {
        int world_clicks = 0;
        Button& behind = world_button("Nail", {0, 0}, &world_clicks);
        // Covers the whole 120 x 120 collider, so the tap reaches the world only if the panel lets
        // it through.
        Object& panel = image("Panel", {0, 0}, {400, 400});
        if (!c.on_canvas) panel.set_parent(nullptr);
        panel.get<UiImage>()->raycast_target = c.raycast_target;
        panel.get<UiImage>()->set_enabled(c.enabled);
        panel.set_active(c.active);
        tap({0, 0});
        EXPECT_EQ(world_clicks, c.world_clicks) << c.what;
        engine.destroy(behind.object());
        engine.destroy(panel);
        frame();
    }
}

TEST_F(EventSystemTest, TopmostIsLastInHierarchyOrderAndAnIconPressesItsButton) {
    int under = 0, over = 0;
    button("Under", {0, 0}, &under);
    // Spans x from -50 to 150 while the first button spans -100 to 100; they overlap from -50 to
    // 100, and -90 lies on the first alone.
    Button& top = button("Over", {50, 0}, &over);
    image("Icon", {-40, 0}, {60, 60}, &top.object());
    tap({20, 0});   // both buttons: the later one
    tap({10, 0});   // on the icon, a child of the later button
    tap({-90, 0});  // only under the first
    // Reaches 2 only if the icon, which has no handler of its own, passes its press up to the
    // parent button.
    EXPECT_EQ(over, 2);
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, AnImageOverAButtonBlocksIt) {
    int clicks = 0;
    button("Play", {0, 0}, &clicks);
    // Made after the button and not its child, so unlike an icon it stops the press instead of
    // passing it on.
    image("Curtain", {0, 0}, {1280, 720});
    tap({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, NothingUnderThePointerLeavesThePressToTheWorld) {
    int clicks = 0;
    button("Play", {0, 0}, &clicks);
    // press() returns whether the interface took the press; x = 400 is well past the button's edge
    // at 100.
    EXPECT_FALSE(events.press(event_at({400, 0})));
    EXPECT_TRUE(events.press(event_at({0, 0})));
}

// The automation driver presses the centre of this rectangle.
TEST_F(EventSystemTest, ElementWorldRectIsWhereItIsDrawn) {
    int clicks = 0;
    Button& b = button("Play", {240, 120}, &clicks);
    // Moves the button's lower left corner to its position, so it spans 240 to 440 by 120 to 220
    // instead of being centred on (240, 120).
    b.object().get<UiImage>()->pivot = {0, 0};
    auto rect = ui_world_rect(b.object());
    ASSERT_TRUE(rect);
    // Converts canvas units to world units, in which the rectangle is given.
    const float u = Camera::kCanvasUnit;
    EXPECT_NEAR(rect->min.x, 240 * u, 1e-4);
    EXPECT_NEAR(rect->min.y, 120 * u, 1e-4);
    EXPECT_NEAR(rect->max.x, 440 * u, 1e-4);
    EXPECT_NEAR(rect->max.y, 220 * u, 1e-4);
    Vec2 centre = engine.camera.world_to_screen(rect->center());
    engine.pointer.feed(centre, true);
    // Press and release each get a frame of their own, so the button sees the pointer go down
    // before it comes up.
    frame();
    engine.pointer.feed(centre, false);
    frame();
    EXPECT_EQ(clicks, 1);
    // The canvas object itself has no rectangle, and the result is empty rather than a zero-sized
    // one.
    EXPECT_FALSE(ui_world_rect(*canvas));
}

}  // namespace
}  // namespace lq
