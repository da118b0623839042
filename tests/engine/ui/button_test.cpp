/*
 * Plays pointer presses, moves and releases against buttons and checks how often their handlers
 * run and how the buttons look meanwhile. Positions are in canvas units from the centre of the
 * canvas, for interface buttons and taps alike. A click needs both the press and the release on
 * the same button, and several tests break that pair in different ways. The helpers that make
 * buttons take a counter that goes up with each click.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace lq {
namespace {

using ButtonTest = testing::UiFixture;

// The pointer goes down at the first point, is held over the others and
// released at the last; the button (200 x 100 at the centre) fires only
// when the release is over it.
TEST_F(ButtonTest, FiresOnceOnReleaseOverItself) {
    struct Case {
        const char* what;
        // Needs at least two points: the last is used only for the release, the ones before it for
        // holding.
        std::vector<Vec2> path;
        int clicks;
    };
    const Case cases[] = {
        {"tap on it", {{0, 0}, {0, 0}}, 1},
        {"held a while, released on its edge", {{10, 0}, {10, 0}, {10, 0}, {99, 49}}, 1},
        {"dragged off and released outside", {{0, 0}, {150, 0}, {300, 0}}, 0},
        {"dragged off and back", {{0, 0}, {300, 0}, {20, 10}}, 1},
        {"pressed outside, released on it", {{300, 0}, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        Button& b = button("Play", {0, 0}, &clicks);
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i) pointer(c.path[i], true);
        pointer(c.path.back(), false);
        // Extra frames give a late or repeated click the chance to be counted.
        frames(3);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // Removed so that the next case has the centre to itself.
        engine.destroy(b.object());
        frame();
    }
}

TEST_F(ButtonTest, ShrinksWhileHeldAndRestoresOnRelease) {
    int clicks = 0;
    Button& b = button("Play", {0, 0}, &clicks);
    b.pressed_scale = 0.5f;
    b.object().transform().set_local_scale({2, 2, 1});
    pointer({0, 0}, true);
    EXPECT_TRUE(b.held());
    // pressed_scale multiplies the button's own scale, 2 x 0.5 = 1, and leaves z alone.
    EXPECT_EQ(b.object().transform().local_scale(), (Vec3{1, 1, 1}));
    pointer({500, 0}, false);
    EXPECT_FALSE(b.held());
    // Back to the 2 it had before the press, not to a plain scale of 1, even though the release
    // was elsewhere.
    EXPECT_EQ(b.object().transform().local_scale(), (Vec3{2, 2, 1}));
}

TEST_F(ButtonTest, DeactivatedWhileHeldRestoresItsLookAndNeverFires) {
    int clicks = 0;
    Button& b = button("Play", {0, 0}, &clicks);
    pointer({0, 0}, true);
    b.object().set_active(false);
    EXPECT_EQ(b.object().transform().local_scale(), (Vec3{1, 1, 1}));
    b.object().set_active(true);
    // The press was dropped on deactivation, so a release over the reactivated button does not
    // complete it.
    pointer({0, 0}, false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableNeitherFiresNorShrinksButStillBlocksTheWorld) {
    int ui_clicks = 0, world_clicks = 0;
    world_button("Behind", {0, 0}, &world_clicks);
    Button& b = button("Play", {0, 0}, &ui_clicks);
    b.interactable = false;
    pointer({0, 0}, true);
    EXPECT_EQ(b.object().transform().local_scale(), (Vec3{1, 1, 1}));
    pointer({0, 0}, false);
    EXPECT_EQ(ui_clicks, 0);
    // The disabled button still takes the press, so the world button behind it gets nothing.
    EXPECT_EQ(world_clicks, 0);

    b.interactable = true;
    tap({0, 0});
    EXPECT_EQ(ui_clicks, 1);
}

TEST_F(ButtonTest, SelectionIsTheButtonBeforeItsHandlerRuns) {
    int clicks = 0;
    Button& first = button("First", {-300, 0}, &clicks);
    Button& second = button("Second", {300, 0}, &clicks);
    Button& tapped = world_button("Tapped", {0, -2}, &clicks);
    std::vector<Object*> seen;
    // Put at the front of the list so it records the selection before the button's other handlers
    // run. The taps below come in another order than the buttons were made, so the recorded order
    // has to follow the taps.
    for (Button* b : {&first, &second, &tapped})
        b->on_click.insert(b->on_click.begin(),
                           Binding{"seen", [&] { seen.push_back(events.selected()); }});
    tap({300, 0});
    tap({-300, 0});
    // World y of -2 is -240 on the canvas, as one world unit is 120 canvas units.
    tap({0, -240});
    EXPECT_EQ(seen, (std::vector<Object*>{&second.object(), &first.object(), &tapped.object()}));
}

TEST_F(ButtonTest, WorldTapButtonFiresOnReleaseOverItsCollider) {
    int clicks = 0;
    world_button("Nail", {1, 1}, &clicks);
    tap({120, 120});
    // Pressed on the collider but released away from it, so only the tap before counts.
    pointer({120, 120}, true);
    pointer({-240, 0}, false);
    EXPECT_EQ(clicks, 1);
}

// Handlers commonly close the panel that holds their button, or rebind the
// button for its next use; the click in progress runs the handlers it had.
TEST_F(ButtonTest, HandlerMayDestroyOrRebindItsOwnButton) {
    int clicks = 0, rebound = 0;
    Button& closes = button("Close", {-300, 0}, &clicks);
    Object& panel = closes.object();
    closes.on_click.insert(closes.on_click.begin(),
                           Binding{"close", [&] { engine.destroy(panel); }});
    tap({-300, 0});
    frames(2);
    tap({-300, 0});
    // The first tap counts although its button was destroyed by the handler ahead of the counter;
    // the second finds no button.
    EXPECT_EQ(clicks, 1);

    Button& next = button("Next", {300, 0}, &clicks);
    // Replaces the handler list while a click is running through it. That click must keep its old
    // handlers alive: clicks goes from 1 to 2 and rebound stays 0. The next tap runs the eight new
    // ones and none of the old.
    next.on_click.insert(
        next.on_click.begin(),
        Binding{"rebind", [&] { next.on_click.assign(8, counter("Next", &rebound)); }});
    tap({300, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rebound, 0);
    tap({300, 0});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rebound, 8);
}

}  // namespace
}  // namespace lq
