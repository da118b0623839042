// A level is stored as indices into the level selection's sprite lists and
// judged in match play by the names its tables hold, and its colours are
// drawn from one palette and found again in another: the screens must agree
// on every list, entry for entry, or a stored level shows one design on its
// tile and asks for another.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/match/LevelPreview.h"

namespace {

using nlohmann::json;

json scene(const std::string& file) {
    std::ifstream in(std::string(LACQUER_ASSET_DIR "/scenes/") + file);
    return json::parse(in);
}

// The first component of `type` anywhere in the scene's objects.
json component(const json& node, const std::string& type) {
    if (node.contains("components"))
        for (const json& c : node["components"])
            if (c.value("type", "") == type) return c;
    for (const char* list : {"objects", "children"})
        if (node.contains(list))
            for (const json& child : node[list]) {
                json found = component(child, type);
                if (!found.is_null()) return found;
            }
    return nullptr;
}

TEST(MatchTables, TheLevelStoreAndMatchPlayListTheSameSpritesInTheSameOrder) {
    json levels = component(scene("match_select.json"), "LevelCreater");
    json play = component(scene("match.json"), "Match_Mode_Script");
    ASSERT_FALSE(levels.is_null());
    ASSERT_FALSE(play.is_null());
    // The tiles show previews of the hands and nails, by the studio's names.
    for (const char* table : {"hands", "thumb", "finger1", "finger2", "finger3", "finger4",
                              "thumb_overlay", "finger1_overlay", "finger2_overlay",
                              "finger3_overlay", "finger4_overlay", "nails_pattern", "stickers"}) {
        json studio = json::array();
        for (const json& name : levels[table])
            studio.push_back(studio_sprite_name(name.get<std::string>()));
        EXPECT_EQ(studio, play[table]) << table;
    }
}

TEST(MatchTables, EveryScreenWithAPaletteHasTheSameColours) {
    json reference = component(scene("match_select.json"), "Color_Manager");
    ASSERT_FALSE(reference.is_null());
    for (const char* file : {"match.json", "free.json"}) {
        json palette = component(scene(file), "Color_Manager");
        ASSERT_FALSE(palette.is_null()) << file;
        EXPECT_EQ(palette["nail_color"], reference["nail_color"]) << file;
    }
}

}  // namespace
