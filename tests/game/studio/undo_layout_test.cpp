// Undo_Button sits with each page's buttons and covers none of them: on
// free mode's three pages and match play's polish page, at the screens a
// player has, its picture and its press area stay inside the view and clear
// of every control the page offers (the nail itself is checked with all
// that is drawn, in the screens' layout tests).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_geometry.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/free_screen.h"
#include "tests/game/studio/nail_clear.h"

namespace {

// Where a control answers a finger.
std::optional<lq::Rect> press_area(const lq::Object& o) {
    if (auto rect = lq::ui_world_rect(o)) return rect;
    auto* collider = o.get<lq::BoxCollider>();
    if (collider && collider->enabled()) return collider->world_bounds();
    return std::nullopt;
}

bool pressable(const lq::Object& o) {
    auto* button = o.get<lq::Button>();
    auto* slider = o.get<lq::Slider>();
    return o.active_in_hierarchy() &&
           ((button && button->enabled()) || (slider && slider->enabled()));
}

lq::Rect joined(lq::Rect a, lq::Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::string text(lq::Rect r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" +
           std::to_string(r.max.x) + ", " + std::to_string(r.max.y) + ")";
}

void expect_undo_clear(studio_test::DesignScreen& s, const std::string& page) {
    lq::Object& undo = s.named("Undo_Button");
    const auto* face = s.named("Undo_Button_Face").get<lq::SpriteRenderer>();
    ASSERT_TRUE(face->enabled() && undo.active_in_hierarchy()) << page << ": no undo button";
    for (const studio_test::ScreenSize& size : studio_test::kScreenSizes) {
        s.engine.camera.set_screen(size.width, size.height);
        const std::string when =
            page + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        const lq::Rect mine =
            joined(face->world_bounds(), undo.get<lq::BoxCollider>()->world_bounds());
        const lq::Rect view = s.engine.camera.viewport();
        const lq::Vec2 low = s.engine.camera.screen_to_world({view.min.x, view.max.y});
        const lq::Vec2 high = s.engine.camera.screen_to_world({view.max.x, view.min.y});
        EXPECT_TRUE(mine.min.x >= low.x && mine.min.y >= low.y && mine.max.x <= high.x &&
                    mine.max.y <= high.y)
            << when << ": the button " << text(mine) << " runs off the view " << text({low, high});
        s.engine.for_each_live_object([&](lq::Object& o) {
            if (&o == &undo || !pressable(o)) return;
            const std::optional<lq::Rect> theirs = press_area(o);
            if (theirs && lq::overlaps(mine, *theirs))
                ADD_FAILURE() << when << ": the undo button " << text(mine) << " covers "
                              << o.path() << " " << text(*theirs);
        });
    }
    s.engine.camera.set_screen(1280, 720);
}

TEST(UndoLayout, SitsClearOfEveryControlOnFreeModesPages) {
    studio_test::FreeScreen s;
    s.open_nail(2);
    s.seconds(0.3);
    expect_undo_clear(s, "free polish page");
    s.tap("Pattern_Forward");
    s.seconds(1);
    expect_undo_clear(s, "free pattern page");
    s.tap("Sticker_Forward");
    s.seconds(1);
    expect_undo_clear(s, "free sticker page");
}

TEST(UndoLayout, SitsClearOfEveryControlOnMatchPlaysPolishPage) {
    match_test::MatchScreen s;
    s.show_target_shape();
    s.open_nail(0);
    expect_undo_clear(s, "match polish page");
}

}  // namespace
