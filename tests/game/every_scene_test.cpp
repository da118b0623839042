// Every scene the game can open loads cleanly, and every picture, sound and
// font it names is there: a missing asset is a bug in the content, found
// here rather than by a player looking at a magenta square.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {
namespace {

std::vector<std::string> scene_files() {
    std::vector<std::string> files;
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(LACQUER_ASSET_DIR) + "/scenes")) {
        const std::string name = entry.path().filename().string();
        // Files of shared prefabs are checked through the scenes that place them.
        const bool prefabs_only = name.size() > 13 && name.ends_with(".prefabs.json");
        if (entry.path().extension() == ".json" && name != "build.json" && !prefabs_only)
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(EveryScene, BuildTableNamesExistingFiles) {
    std::ifstream in(std::string(LACQUER_ASSET_DIR) + "/scenes/build.json");
    auto doc = nlohmann::json::parse(in);
    ASSERT_GE(doc["scenes"].size(), 9u);
    for (auto& entry : doc["scenes"]) {
        if (!entry.is_string()) continue;
        EXPECT_TRUE(std::filesystem::exists(std::string(LACQUER_ASSET_DIR) + "/scenes/" +
                                            entry.get<std::string>()))
            << entry;
    }
}

TEST(EveryScene, LoadsWithEveryAssetItNames) {
    auto files = scene_files();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Engine engine;
        engine.log.set_echo(false);
        AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
        engine.provide<AssetLibrary>(&assets);
        auto result = load_scene_file(file, 0, engine);
        ASSERT_EQ(result.error, "");
        for (const std::string& line : engine.log.lines()) ADD_FAILURE() << line;
        result.scene->for_each([&](Object& o) {
            for (auto& c : o.components()) {
                if (auto* audio = dynamic_cast<AudioSource*>(c.get())) {
                    EXPECT_NE(assets.sound_path(audio->clip), "")
                        << o.path() << ": sound " << audio->clip;
                }
                if (auto* text = dynamic_cast<Text*>(c.get())) {
                    EXPECT_NE(assets.font_path(text->font), "")
                        << o.path() << ": font " << text->font;
                }
            }
        });
    }
}

// A dim behind a popup or a camera's flash spreads over the whole view: on a
// 20:9 or 4:3 screen it darkens (or lights) the letterbox bars too, or the
// bars stay bright beside a dimmed screen.
TEST(EveryScene, AnImageOverTheWholeViewReachesIntoTheBars) {
    for (const std::string& file : scene_files()) {
        SCOPED_TRACE(file);
        Engine engine;
        engine.log.set_echo(false);
        AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
        engine.provide<AssetLibrary>(&assets);
        auto result = load_scene_file(file, 0, engine);
        ASSERT_EQ(result.error, "");
        result.scene->for_each([&](Object& o) {
            const auto* image = o.get<UiImage>();
            if (!image || image->size.x < Camera::kCanvasWidth ||
                image->size.y < Camera::kCanvasHeight)
                return;
            EXPECT_TRUE(image->into_bars) << o.path();
        });
    }
}

}  // namespace
}  // namespace lq
