// Every entry of assets/art/sprites.json names a sprite that the build
// makes: one with its own SVG, or a preview ("of" another sprite's SVG). A
// renamed or deleted SVG otherwise leaves its pivot and pixels per unit
// behind while the new name silently falls back to the defaults, and the
// picture is drawn at the wrong size or place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

std::set<std::string> svg_stems(const std::string& folder) {
    std::set<std::string> stems;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg") stems.insert(entry.path().stem().string());
    return stems;
}

TEST(SpriteSettings, EveryEntryNamesASpriteTheBuildMakes) {
    const std::string art = std::string(LACQUER_ASSET_DIR) + "/art";
    std::ifstream in(art + "/sprites.json");
    ASSERT_TRUE(in) << art << "/sprites.json";
    auto doc = nlohmann::json::parse(in);
    const auto stems = svg_stems(art);
    ASSERT_FALSE(stems.empty());
    for (auto& [name, settings] : doc.items()) {
        if (settings.contains("of")) {
            const std::string of = settings["of"].get<std::string>();
            EXPECT_TRUE(stems.count(of))
                << "the preview " << name << " is of " << of << ", which has no SVG";
            EXPECT_FALSE(stems.count(name)) << "the preview " << name << " also has its own SVG";
            continue;
        }
        EXPECT_TRUE(stems.count(name)) << "sprites.json names " << name << ", which has no SVG";
    }
}

}  // namespace
