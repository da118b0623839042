/*
 * Checks that pressing a finger object records its name in a static field that survives screen
 * loads. The rig lays out five fingers with colliders and sends presses through the engine's
 * pointer. The cases check one press followed by a load, and two presses in a row.
 */
#include "game/shell/GetName.h"

#include <gtest/gtest.h>

#include "engine/input/box_collider.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct HandRig : ShellScreen {
    HandRig() : ShellScreen(screen::kFreeMode) {
        const char* fingers[] = {"Main_Thumb", "Main_Finger1", "Main_Finger2", "Main_Finger3",
                                 "Main_Finger4"};
        float x = -2;
        for (const char* name : fingers) {
            lq::Object& finger = add(name, nullptr, {x, 0, 0});
            // Centres are 1 apart and boxes 0.8 wide, so a press on a centre touches one finger
            // only.
            finger.add<lq::BoxCollider>().size = {0.8f, 0.8f};
            finger.add<GetName>();
            x += 1;
        }
        open();
    }
    // A real press and release through the pointer, the way a finger does it.
    void press(const char* name) {
        lq::Vec3 at = engine.find(name)->transform().position();
        lq::Vec2 screen = engine.camera.world_to_screen(at.xy());
        engine.pointer.feed(screen, true);
        // A frame runs after each feed, so that the engine sees the press and the release
        // separately.
        frame();
        engine.pointer.feed(screen, false);
        frame();
    }
};

TEST(GetName, PressingAFingerRemembersItsNameAcrossScreenLoads) {
    HandRig s;
    // Static, so a name left by an earlier test must be cleared.
    GetName::clickedCardName = "";
    s.press("Main_Finger2");
    EXPECT_EQ(GetName::clickedCardName, "Main_Finger2");
    EXPECT_TRUE(s.engine.log.contains("Main_Finger2-"));
    s.engine.scenes.load(screen::kModeSelection);
    s.run_for(1);
    ASSERT_EQ(s.screen(), screen::kModeSelection);
    EXPECT_EQ(GetName::clickedCardName, "Main_Finger2");
}

TEST(GetName, TheLastFingerPressedWins) {
    HandRig s;
    s.press("Main_Thumb");
    s.press("Main_Finger4");
    EXPECT_EQ(GetName::clickedCardName, "Main_Finger4");
}

}  // namespace
