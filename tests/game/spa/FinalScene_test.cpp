/*
 * Runs FinalScene on the hand spa screen and checks what AddMask leaves behind: a second DepthMask
 * at the given point, a log line and one start of the eating sound. The scene objects are added
 * before open(), and AddMask is then called directly on the component. Without a mask, the sound
 * still plays and the log names the absent object.
 */
#include "game/spa/FinalScene.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

TEST(FinalScene, AddMaskPlacesAnUnturnedCopyOfTheMaskWithItsLineAndSound) {
    ShellScreen s(screen::kHandSpa);
    lq::Object& holder = s.add("Holder", nullptr, {2, 2, 0});
    // The holder is shifted and turned by 30 degrees, so a copy that took over its parent's
    // placement would fail the position and rotation checks below.
    holder.transform().set_local_rotation({0, 0, 30});
    lq::Object& mask = s.add("DepthMask", &holder, {1, 0, 0.5f});
    mask.add<lq::SpriteRenderer>().sorting_order = 4;
    s.add_sound("eatingsound");
    auto& final_scene = s.add("Final").add<FinalScene>();
    s.open();
    EXPECT_FALSE(s.engine.log.contains("Rect Start")) << "nothing when the screen opens";

    final_scene.AddMask(-1.5f, 0.75f);
    EXPECT_TRUE(s.engine.log.contains("Rect Start"));
    EXPECT_EQ(s.started("eatingsound"), 1);
    std::vector<lq::Object*> masks = s.engine.find_all("DepthMask");
    ASSERT_EQ(masks.size(), 2u);
    // The test relies on no order from find_all: the copy is whichever of the two is not the
    // original.
    lq::Object* copy = masks[0] == &mask ? masks[1] : masks[0];
    EXPECT_EQ(copy->transform().position(), (lq::Vec3{-1.5f, 0.75f, 0}));
    EXPECT_FLOAT_EQ(copy->transform().rotation().z, 0);
    ASSERT_NE(copy->get<lq::SpriteRenderer>(), nullptr);
    EXPECT_EQ(copy->get<lq::SpriteRenderer>()->sorting_order, 4);
    EXPECT_EQ(mask.transform().local_position(), (lq::Vec3{1, 0, 0.5f})) << "the original stays";
}

TEST(FinalScene, WithoutAMaskItStillLogsAndPlaysAndNamesWhatIsMissing) {
    ShellScreen s(screen::kHandSpa);
    s.add_sound("eatingsound");
    auto& final_scene = s.add("Final").add<FinalScene>();
    s.open();
    final_scene.AddMask(0, 0);
    EXPECT_EQ(s.started("eatingsound"), 1);
    EXPECT_TRUE(s.engine.log.contains("FinalScene: no object \"DepthMask\""));
}

}  // namespace
