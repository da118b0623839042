// Every entry of assets/art/sprites.json names a sprite that the build
// makes: one with its own SVG, or a preview ("of" another sprite's SVG). A
// renamed or deleted SVG otherwise leaves its pivot and pixels per unit
// behind while the new name silently falls back to the defaults, and the
// picture is drawn at the wrong size or place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/renderer.h"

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

// A picture drawn with a ring of copies must meet itself at its edges: the
// step in alpha from its last column to its first (and last row to first)
// is no bigger than a step inside it, or the nail shows a seam.
TEST(SpriteSettings, ATilingPictureMeetsItselfAtItsEdges) {
    const std::string art = std::string(LACQUER_ASSET_DIR) + "/art";
    std::ifstream in(art + "/sprites.json");
    auto doc = nlohmann::json::parse(in);
    int tiling = 0;
    for (auto& [name, settings] : doc.items()) {
        if (!settings.value("tiles", false)) continue;
        ++tiling;
        lq::Image image;
        ASSERT_TRUE(
            lq::read_png(std::string(LACQUER_BUILT_ASSET_DIR) + "/sprites/" + name + ".png", image))
            << name;
        const int w = image.width, h = image.height;
        auto alpha = [&](int x, int y) {
            return static_cast<int>(image.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3]);
        };
        // The mean step across a seam, against the worst of a few lines inside.
        auto across_columns = [&](int left, int right) {
            double sum = 0;
            for (int y = 0; y < h; ++y) sum += std::abs(alpha(left, y) - alpha(right, y));
            return sum / h;
        };
        auto across_rows = [&](int top, int bottom) {
            double sum = 0;
            for (int x = 0; x < w; ++x) sum += std::abs(alpha(x, top) - alpha(x, bottom));
            return sum / w;
        };
        double inside_x = 0, inside_y = 0;
        for (int k = 1; k <= 7; ++k) {
            inside_x = std::max(inside_x, across_columns(k * w / 8 - 1, k * w / 8));
            inside_y = std::max(inside_y, across_rows(k * h / 8 - 1, k * h / 8));
        }
        EXPECT_LE(across_columns(w - 1, 0), inside_x * 1.5 + 2) << name << ": left and right";
        EXPECT_LE(across_rows(h - 1, 0), inside_y * 1.5 + 2) << name << ": top and bottom";
    }
    EXPECT_GT(tiling, 0) << "the patterns tile";
}
