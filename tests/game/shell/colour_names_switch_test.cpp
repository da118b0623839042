// Where the main menu's colour-names switch sits once the menu has come in:
// its button and its label inside the view, clear of the sound button and
// of the title, so it covers nothing a player looks at or taps.
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_geometry.h"
#include "game/shell/GameKeys.h"
#include "tests/game/studio/design_screen.h"

namespace {

TEST(ColourNamesSwitch, SitsBesideTheSoundButtonCoveringNothingOnTheLandedMenu) {
    studio_test::DesignScreen s;
    s.engine.camera.set_screen(1280, 720);
    s.engine.store().set_int(store_key::kConsent, 1);
    s.open("menu.json", screen::kMainMenu);
    s.seconds(4);
    lq::Object& button = s.named("Colour_Names_Button");
    lq::Rect switch_box = button.get<lq::SpriteRenderer>()->world_bounds();
    auto label = lq::ui_world_rect(*button.find_child("Label"));
    ASSERT_TRUE(label);
    lq::Rect sound = s.named("Sound_Button").get<lq::SpriteRenderer>()->world_bounds();
    lq::Rect title = s.named("Title").get<lq::SpriteRenderer>()->world_bounds();
    const lq::Rect view{{-16.0f / 3, -3}, {16.0f / 3, 3}};
    for (const lq::Rect& part : {switch_box, *label}) {
        EXPECT_TRUE(view.contains(part.min) && view.contains(part.max)) << "inside the view";
        EXPECT_FALSE(lq::overlaps(part, sound)) << "clear of the sound button";
        EXPECT_FALSE(lq::overlaps(part, title)) << "clear of the title";
    }
    EXPECT_FALSE(lq::overlaps(switch_box, *label));
    EXPECT_LE(label->max.y, switch_box.min.y + 0.01f) << "the label is under its button";
    EXPECT_NEAR(switch_box.min.y + switch_box.max.y, sound.min.y + sound.max.y, 0.01f)
        << "one settings row";
}

}  // namespace
