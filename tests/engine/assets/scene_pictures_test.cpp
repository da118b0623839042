/*
 * Tests collecting the names of the sprites a scene file mentions, straight from its JSON and
 * without building a scene. One test writes a file with sprites in many places and compares the
 * names found; the other gives a damaged file and an absent one, and expects an empty list from
 * both.
 */
#include "engine/assets/scene_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lq {
namespace {

namespace fs = std::filesystem;

TEST(ScenePictures, NamesEverySpriteTheFileMentionsOnce) {
    fs::path file = fs::temp_directory_path() / "lacquer-scene-pictures.json";
    // Names must be found under sprite, sprites, pimple_sprite and the dotted
    // SpriteRenderer.sprite, at any of the depths used here. Menu_Bg appears twice and must be
    // listed once, and the number 3 under sprite is no name. Prefabs are keyed by name here, a
    // form the scene loader refuses.
    std::ofstream(file) << R"({
      "name": "menu",
      "objects": [
        {"name": "Bg", "components": [{"type": "SpriteRenderer", "sprite": "Menu_Bg"}],
         "children": [{"name": "Spots", "components": [
            {"type": "ParticleSystem", "sprites": ["Sparkle", "Star"], "rate": 5}]}]},
        {"prefab": "Star_Slot", "fields": {"SpriteRenderer.sprite": "Star_Gold"},
         "overrides": {"Lit": {"fields": {"SpriteRenderer.sprite": "Menu_Bg"}}}},
        {"name": "Face", "components": [{"type": "Face", "pimple_sprite": "Pimple", "sprite": 3}]}
      ],
      "templates": [{"name": "Tip", "components": [{"type": "Image", "sprite": "Tip_Bubble"}]}],
      "prefabs": {"Star_Slot": {"components": [{"type": "SpriteRenderer", "sprite": "Star_Dim"}]}}
    })";
    std::vector<std::string> names = sprite_names_in(file.string());
    // Sorted first, so the test does not depend on the order in which names are found.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Menu_Bg", "Pimple", "Sparkle", "Star", "Star_Dim",
                                               "Star_Gold", "Tip_Bubble"}));
    fs::remove(file);
}

TEST(ScenePictures, AFileThatCannotBeReadNamesNone) {
    fs::path file = fs::temp_directory_path() / "lacquer-scene-pictures-broken.json";
    // Ends in the middle of a string, so it is not valid JSON.
    std::ofstream(file) << R"({"objects": [{"sprite": "Half)";
    EXPECT_TRUE(sprite_names_in(file.string()).empty());
    EXPECT_TRUE(sprite_names_in((file.parent_path() / "no-such-scene.json").string()).empty());
    fs::remove(file);
}

}  // namespace
}  // namespace lq
