// The level list's tiles show previews of the studio's hands, nails, gloss,
// patterns and stickers: each must be built, be its studio picture at the tile's size (no
// larger, or the list reads pixels it never shows; not much smaller, or it
// blurs), and name the studio picture match play is handed.
#include "game/match/LevelPreview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

namespace {

using nlohmann::json;

// With exceptions off, a missing or malformed file gives a discarded value instead of a throw, and
// the test's is_object() asserts then stop on it.
json read_json(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// The result points into `list`, so the JSON passed in must outlive it. The first match wins, and
// null means no node has that name, so callers assert before dereferencing.
const json* find_named(const json& list, const std::string& name) {
    for (const json& node : list)
        if (node.value("name", "") == name) return &node;
    return nullptr;
}

// An overriding "UiImage.size" in "fields" wins over the size in the node's own UiImage component.
// The size is returned by value because the component loop walks a temporary copy of the array.
// With neither present the result is a JSON null, which drawn() cannot index.
json image_size(const json& node) {
    if (node.contains("fields") && node["fields"].contains("UiImage.size"))
        return node["fields"]["UiImage.size"];
    for (const json& c : node.value("components", json::array()))
        if (c.value("type", "") == "UiImage") return c["size"];
    return nullptr;
}

struct Size {
    int width = 0, height = 0;
};

struct Drawn {
    float width = 0, height = 0;
};

// 1.5 pixels per canvas unit: a picture 60 units wide on a tile covers 90 pixels.
constexpr float kPixelsPerCanvasUnit = 1080.0f / 720.0f;

Drawn drawn(const json& size, float scale = 1) {
    return {size[0].get<float>() * scale * kPixelsPerCanvasUnit,
            size[1].get<float>() * scale * kPixelsPerCanvasUnit};
}

// The size starts at zero, and the preview test reads a zero width as a picture that was not
// built.
Size built_size(const std::string& name) {
    Size s;
    lq::read_png_size(std::string(LACQUER_BUILT_ASSET_DIR "/sprites/") + name + ".png", s.width,
                      s.height);
    return s;
}

// The prefix counts only at the very start, so "my-preview-hand-1" stays whole, and a bare
// "preview-" leaves an empty name.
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

// Works in two passes: first it pairs each LevelCreater list with the largest size its pictures
// get on the tile, then it measures every picture named in those lists against that size and
// against the studio picture.
TEST(LevelPreview, EveryPreviewATileShowsIsItsStudioPictureAtTheTileSize) {
    json scene = read_json(LACQUER_ASSET_DIR "/scenes/match_select.json");
    json settings = read_json(LACQUER_ASSET_DIR "/art/sprites.json");
    ASSERT_TRUE(scene.is_object());
    ASSERT_TRUE(settings.is_object());
    const json* tile = find_named(scene["templates"], "Level_Bg");
    ASSERT_NE(tile, nullptr);
    // Points into `scene`, which therefore has to stay unchanged while the lists are read.
    const json* levels = nullptr;
    for (const json& object : scene["objects"])
        if (object.contains("components"))
            for (const json& c : object["components"])
                if (c.value("type", "") == "LevelCreater") levels = &c;
    ASSERT_NE(levels, nullptr);

    // Each list and the largest size its pictures are shown at on a tile.
    std::vector<std::pair<std::string, Drawn>> lists;
    const json* hand = find_named((*tile)["children"], "Hand");
    ASSERT_NE(hand, nullptr);
    lists.emplace_back("hands", drawn(image_size(*hand)));
    // All five nails draw from one sticker list, so width and height are each raised to the
    // largest seen. Stickers of 40x30 and 35x36 pixels would give 40x36.
    Drawn sticker;
    for (const char* finger : {"thumb", "finger1", "finger2", "finger3", "finger4"}) {
        const json* nail = find_named((*tile)["children"], std::string("Nail_") + finger);
        ASSERT_NE(nail, nullptr) << finger;
        lists.emplace_back(finger, drawn(image_size(*nail)));
        // The gloss list is held to the size of the nail itself.
        lists.emplace_back(std::string(finger) + "_overlay", drawn(image_size(*nail)));
        Drawn on_nail = drawn(image_size((*nail)["overrides"]["Sticker"]));
        sticker = {std::max(sticker.width, on_nail.width),
                   std::max(sticker.height, on_nail.height)};
    }
    lists.emplace_back("stickers", sticker);
    const json* nail_prefab = find_named(scene["prefabs"], "Tile_Nail");
    ASSERT_NE(nail_prefab, nullptr);
    const json* pattern = find_named((*nail_prefab)["children"], "Pattern");
    ASSERT_NE(pattern, nullptr);
    // The pattern is also shrunk by its node's scale: 100 units at scale 0.5 cover 75 pixels.
    lists.emplace_back("nails_pattern", drawn(image_size(*pattern), pattern->value("scale", 1.0f)));

    for (const auto& [list, shown] : lists) {
        const float drawn_w = shown.width, drawn_h = shown.height;
        ASSERT_GT(drawn_w, 0) << list;
        ASSERT_FALSE((*levels)[list].empty()) << list;
        for (const json& entry : (*levels)[list]) {
            const std::string name = entry.get<std::string>();
            const std::string studio = studio_sprite_name(name);
            SCOPED_TRACE(list + ": " + name);
            ASSERT_NE(name, studio) << "a tile shows the studio's full-size picture";
            ASSERT_TRUE(settings.contains(name)) << "no entry in sprites.json";
            EXPECT_EQ(settings[name].value("of", ""), studio);

            Size preview = built_size(name), full = built_size(studio);
            ASSERT_GT(preview.width, 0) << "not built";
            ASSERT_GT(full.width, 0) << studio << " not built";
            // For a drawn width of 90.3 pixels the preview may be 68 to 92 wide: at most 91 + 1
            // above, at least 67.7 below.
            EXPECT_LE(preview.width, std::ceil(drawn_w) + 1);
            EXPECT_LE(preview.height, std::ceil(drawn_h) + 1);
            EXPECT_GE(preview.width, drawn_w * 0.75f);
            EXPECT_GE(preview.height, drawn_h * 0.75f);
            // The same picture: the shape of the studio's, at the same world size.
            EXPECT_NEAR(static_cast<float>(preview.width) / preview.height,
                        static_cast<float>(full.width) / full.height, 0.03f);
            // A rendered size is whole pixels: a few percent off at a tile's size.
            const float studio_units = full.width / settings[studio].value("ppu", 180.0f);
            // World size is pixels divided by "ppu", 180 when the entry gives none. A studio
            // picture 720 pixels wide at 180 is 4 units, so a 90 pixel preview needs a ppu near
            // 22.5 to land within 0.16 units of it.
            EXPECT_NEAR(preview.width / settings[name].value("ppu", 180.0f), studio_units,
                        studio_units * 0.04f);
        }
    }
}

}  // namespace
