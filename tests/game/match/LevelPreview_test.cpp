// The level list's tiles show previews of the studio's hand, nails and
// gloss: each must be built, be its studio picture at the tile's size (no
// larger, or the list reads pixels it never shows; not much smaller, or it
// blurs), and name the studio picture match play is handed.
#include "game/match/LevelPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/renderer.h"

namespace {

using nlohmann::json;

json read_json(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

const json* find_named(const json& list, const std::string& name) {
    for (const json& node : list)
        if (node.value("name", "") == name) return &node;
    return nullptr;
}

// The size a tile's child gives its image, from the template's own fields.
json tile_image_size(const json& tile, const std::string& child) {
    const json* node = find_named(tile["children"], child);
    if (!node) return nullptr;
    if (node->contains("fields")) return (*node)["fields"]["UiImage.size"];
    for (const json& c : (*node)["components"])
        if (c.value("type", "") == "UiImage") return c["size"];
    return nullptr;
}

struct Size {
    int width = 0, height = 0;
};

Size built_size(const std::string& name) {
    Size s;
    lq::read_png_size(std::string(LACQUER_BUILT_ASSET_DIR "/sprites/") + name + ".png", s.width,
                      s.height);
    return s;
}

constexpr float kPixelsPerCanvasUnit = 1080.0f / 720.0f;

TEST(LevelPreview, StudioNamesDropOnlyThePreviewPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"preview-hand-1", "hand-1"},
        {"preview-nail-oval-thumb", "nail-oval-thumb"},
        {"hand-2", "hand-2"},
        {"pattern-dots", "pattern-dots"},
        {"preview-", ""},
        {"", ""},
        {"my-preview-hand-1", "my-preview-hand-1"},
    };
    for (auto [shown, studio] : cases) EXPECT_EQ(studio_sprite_name(shown), studio) << shown;
}

TEST(LevelPreview, EveryPreviewATileShowsIsItsStudioPictureAtTheTileSize) {
    json scene = read_json(LACQUER_ASSET_DIR "/scenes/match_select.json");
    json settings = read_json(LACQUER_ASSET_DIR "/art/sprites.json");
    ASSERT_TRUE(scene.is_object());
    ASSERT_TRUE(settings.is_object());
    const json* tile = find_named(scene["templates"], "Level_Bg");
    ASSERT_NE(tile, nullptr);
    const json* levels = nullptr;
    for (const json& object : scene["objects"])
        if (object.contains("components"))
            for (const json& c : object["components"])
                if (c.value("type", "") == "LevelCreater") levels = &c;
    ASSERT_NE(levels, nullptr);

    // Each list and the tile child whose size its pictures are shown at.
    const std::pair<const char*, const char*> lists[] = {
        {"hands", "Hand"},
        {"thumb", "Nail_thumb"},
        {"finger1", "Nail_finger1"},
        {"finger2", "Nail_finger2"},
        {"finger3", "Nail_finger3"},
        {"finger4", "Nail_finger4"},
        {"thumb_overlay", "Nail_thumb"},
        {"finger1_overlay", "Nail_finger1"},
        {"finger2_overlay", "Nail_finger2"},
        {"finger3_overlay", "Nail_finger3"},
        {"finger4_overlay", "Nail_finger4"},
    };
    for (auto [list, child] : lists) {
        json size = tile_image_size(*tile, child);
        ASSERT_TRUE(size.is_array()) << child;
        const float drawn_w = size[0].get<float>() * kPixelsPerCanvasUnit;
        const float drawn_h = size[1].get<float>() * kPixelsPerCanvasUnit;
        for (const json& entry : (*levels)[list]) {
            const std::string name = entry.get<std::string>();
            const std::string studio = studio_sprite_name(name);
            SCOPED_TRACE(std::string(list) + ": " + name);
            ASSERT_NE(name, studio) << "a tile shows the studio's full-size picture";
            ASSERT_TRUE(settings.contains(name)) << "no entry in sprites.json";
            EXPECT_EQ(settings[name].value("of", ""), studio);

            Size preview = built_size(name), full = built_size(studio);
            ASSERT_GT(preview.width, 0) << "not built";
            ASSERT_GT(full.width, 0) << studio << " not built";
            EXPECT_LE(preview.width, std::ceil(drawn_w) + 1);
            EXPECT_LE(preview.height, std::ceil(drawn_h) + 1);
            EXPECT_GE(preview.width, drawn_w * 0.75f);
            EXPECT_GE(preview.height, drawn_h * 0.75f);
            // The same picture: the shape of the studio's, at the same world size.
            EXPECT_NEAR(static_cast<float>(preview.width) / preview.height,
                        static_cast<float>(full.width) / full.height, 0.03f);
            const float studio_ppu = settings[studio].value("ppu", 180.0f);
            EXPECT_NEAR(preview.width / settings[name].value("ppu", 180.0f),
                        full.width / studio_ppu, 0.05f);
        }
    }
}

}  // namespace
