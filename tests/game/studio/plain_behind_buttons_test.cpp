// The studio's backgrounds keep their decorations (bottles, cotton pads,
// flowers, leaves) out from behind the buttons: under the face of every
// button a page of free mode or match play shows, each of the four
// backgrounds is all but one plain colour. Judged from the background's own
// pixels, on the whole hand, the pages of an open nail and the final screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/drawn_coverage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/match/Match_Mode_Script.h"
#include "tests/game/match/match_screen.h"
#include "tests/game/studio/backdrop_under.h"
#include "tests/game/studio/free_screen.h"

namespace {

using studio_test::FreeScreen;

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Whether an interface object sits on a picture of the interface (a panel,
// a card) rather than straight on the background.
bool on_a_panel(const lq::Object& o) {
    for (const lq::Object* p = o.parent(); p; p = p->parent())
        if (const auto* image = p->get<lq::UiImage>(); image && image->enabled()) return true;
    return false;
}

// Every button face the page shows in the view, over each background.
void expect_plain_behind_buttons(studio_test::DesignScreen& s, const std::string& page) {
    lq::SpriteRenderer& bg = *s.named("Bg").get<lq::SpriteRenderer>();
    const lq::Sprite* shipped = bg.sprite;
    const lq::Vec2 half{lq::Camera::kWidth / 2, lq::Camera::kHeight / 2};
    const lq::Rect view{s.engine.camera.position - half, s.engine.camera.position + half};
    for (const char* name : {"bg-studio-1", "bg-studio-2", "bg-studio-3", "bg-studio-4"}) {
        bg.sprite = s.assets.sprite(name);
        ASSERT_TRUE(bg.sprite && bg.sprite->texture && bg.sprite->texture->pixels_ready()) << name;
        const studio_test::Backdrop backdrop{bg};
        int faces = 0;
        s.engine.for_each_live_object([&](lq::Object& o) {
            const auto* face = o.get<lq::SpriteRenderer>();
            if (!face || !face->enabled() || !o.active_in_hierarchy() ||
                !ends_with(o.name(), "_Face"))
                return;
            const lq::Rect b = face->world_bounds();
            if (b.min.x < view.min.x || b.max.x > view.max.x || b.min.y < view.min.y ||
                b.max.y > view.max.y)
                return;  // parked off the screen
            ++faces;
            EXPECT_LT(backdrop.busy_under(b, true), studio_test::kBusiestShare)
                << page << ": " << name << " has a decoration behind " << o.name();
        });
        EXPECT_GT(faces, 0) << page << ": no button face in the view";
        // The interface's buttons that lie straight on the background, on
        // no panel of their own (the pattern colours).
        s.engine.for_each_live_object([&](lq::Object& o) {
            const auto* image = o.get<lq::UiImage>();
            if (!image || !image->enabled() || !o.get<lq::Button>() || !o.active_in_hierarchy() ||
                on_a_panel(o))
                return;
            lq::Coverage drawn(s.engine.camera);
            lq::add_drawn(s.engine.camera, *image, drawn);
            if (drawn.count() == 0) return;
            const lq::Coverage box = drawn.blank_around_covered();
            const lq::Vec2 low = s.engine.camera.screen_to_world(
                {static_cast<float>(box.left()), static_cast<float>(box.top() + box.height())});
            const lq::Vec2 high = s.engine.camera.screen_to_world(
                {static_cast<float>(box.left() + box.width()), static_cast<float>(box.top())});
            EXPECT_LT(backdrop.busy_under({low, high}, true), studio_test::kBusiestShare)
                << page << ": " << name << " has a decoration behind " << o.path();
        });
    }
    bg.sprite = shipped;
}

TEST(PlainBehindButtons, NoDecorationOfAnyBackgroundLiesBehindAButtonOnAnyPage) {
    FreeScreen s;
    expect_plain_behind_buttons(s, "the whole hand");
    s.open_nail(0);
    expect_plain_behind_buttons(s, "polish page");
    s.tap("Pattern_Forward");
    s.seconds(1);
    expect_plain_behind_buttons(s, "pattern page");
    s.tap("Sticker_Forward");
    s.seconds(1);
    expect_plain_behind_buttons(s, "sticker page");
    s.back_to_hand();
    s.to_final_screen();
    expect_plain_behind_buttons(s, "the final screen");
}

TEST(PlainBehindButtons, NoDecorationOfAnyBackgroundLiesBehindAButtonInMatchPlay) {
    match_test::MatchScreen s;
    s.show_target_shape();
    s.seconds(0.5);
    expect_plain_behind_buttons(s, "match play, the whole hand");
    s.open_nail(0);
    expect_plain_behind_buttons(s, "match play, polish page");
    s.script().hand_back_btn();
    s.seconds(1.2);
    for (const lq::Ref<lq::Object>& star : s.script().nail_stars)
        star->get<lq::SpriteRenderer>()->set_enabled(true);
    s.seconds(1);
    expect_plain_behind_buttons(s, "match play, the level complete");
}

}  // namespace
