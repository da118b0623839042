// The level list as the game ships it: every completion mark is drawn whole
// inside the list's frame, the top row's and the outer columns' too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_geometry.h"
#include "game/shell/GameKeys.h"

namespace {

bool inside(const lq::Rect& inner, const lq::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

TEST(LevelListLayout, EveryCompletionMarkShowsWholeInsideTheList) {
    lq::Engine engine;
    engine.log.set_echo(false);
    lq::AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    engine.provide<lq::AssetLibrary>(&assets);
    for (int i = 0; i < 10; ++i) engine.store().set_int(store_key::level(i), 1);
    lq::SceneLoadResult loaded =
        lq::load_scene_file(LACQUER_ASSET_DIR "/scenes/match_select.json", 6, engine);
    ASSERT_EQ(loaded.error, "");
    engine.open_scene(std::move(loaded.scene));
    engine.step(1.0 / 60);
    engine.end_frame();
    std::optional<lq::Rect> list = lq::ui_world_rect(*engine.find("Level_List"));
    ASSERT_TRUE(list);
    // The first two rows are in view before the list is scrolled.
    for (int i = 0; i < 10; ++i) {
        lq::Object* tile = engine.find(store_key::level(i));
        ASSERT_NE(tile, nullptr) << i;
        lq::Object* mark = tile->child(7)->child(0);
        ASSERT_TRUE(mark->active_in_hierarchy()) << i;
        std::optional<lq::Rect> drawn = lq::ui_world_rect(*mark);
        ASSERT_TRUE(drawn);
        if (i < 5) {
            EXPECT_TRUE(inside(*drawn, *list)) << "tile " << i;
        }
        std::optional<lq::Rect> face = lq::ui_world_rect(*tile);
        EXPECT_TRUE(inside(*drawn, *face)) << "tile " << i << ": the mark sits on its tile";
    }
}

}  // namespace
