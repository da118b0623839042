// No text of any screen runs past its box in any language, nor past the
// picture it is written on (a button's pill, a card): every scene the game
// opens is loaded at 800x600, the smallest screen it plays on, and each of
// its texts is set in every language's words at its own font and size. A
// text whose words code chooses is tried with each wording it may show.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/runtime/engine.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

const std::string kAssets = LACQUER_ASSET_DIR;

// What code may write into a text the scene leaves unkeyed, by the text's
// object name: every wording it may show there, with its fields at their
// longest.
struct CodeWording {
    const char* key;
    lq::TextFields fields;
};
const std::map<std::string, std::vector<CodeWording>>& code_worded() {
    static const std::map<std::string, std::vector<CodeWording>> kTexts = {
        {"Step_Text",
         {{"match.step.shape", {}},
          {"match.step.choose_nail", {}},
          {"match.step.polish", {}},
          {"match.step.pattern", {}},
          {"match.step.sticker", {}},
          {"match.step.complete", {}}}},
        {"Level_Text", {{"level.caption", {{"n", "20"}}}}},
        {"Caption", {{"level.caption", {{"n", "20"}}}}},
        {"Praise",
         {{"selection.praise.1", {}},
          {"selection.praise.2", {}},
          {"selection.praise.3", {}},
          {"selection.praise.4", {}},
          {"selection.praise.5", {}},
          {"selection.praise.6", {}}}},
        {"Label", {}},
        {"Load_Notice", {{"menu.screen_failed_file", {{"file", "match_select.json"}}}}},
        {"Camera_Message", {{"capture.saved", {}}, {"capture.failed", {}}}},
        {"Album_Note", {{"album.empty", {}}, {"album.in_downloads", {}}}},
        {"Album_Share_Note",
         {{"album.delete_failed", {}},
          {"album.folder_failed", {}},
          {"album.folder_opened", {}},
          {"album.copy_failed", {}},
          {"album.copied", {}}}},
        {"Hint_Colour_Names",
         {{"match.hint_polish", {{"colour", "Cherry red"}}},
          {"match.hint_pattern", {{"colour", "Cherry red"}}}}},
    };
    return kTexts;
}

std::vector<std::string> build_table_scenes() {
    std::ifstream in(kAssets + "/scenes/build.json");
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> files;
    for (const auto& entry : doc["scenes"])
        if (entry.is_string()) files.push_back(entry.get<std::string>());
    return files;
}

// Every wording the text may show in the table's language.
std::vector<std::string> wordings(const lq::Text& text, const lq::StringTable& table) {
    if (!text.key.empty()) return {table.text(text.key, text.text)};
    std::vector<std::string> said;
    auto found = code_worded().find(text.object().name());
    if (found != code_worded().end())
        for (const CodeWording& w : found->second)
            said.push_back(lq::fill(table.text(w.key, ""), w.fields));
    if (!text.text.empty()) said.push_back(text.text);
    return said;
}

bool inside(const lq::Rect& inner, const lq::Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

TEST(EveryTextFits, InItsBoxAndOnItsPictureInEveryLanguageAt800x600) {
    lq::StringTable table;
    std::string error;
    ASSERT_TRUE(table.load(kAssets + "/strings", error)) << error;
    const std::vector<std::string> scenes = build_table_scenes();
    ASSERT_GE(scenes.size(), 9u);
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        lq::Engine engine;
        engine.log.set_echo(false);
        engine.camera.set_screen(800, 600);
        lq::AssetLibrary assets{kAssets, LACQUER_BUILT_ASSET_DIR, engine.log};
        engine.provide<lq::AssetLibrary>(&assets);
        lq::SdlTextRasterizer rasterizer{engine.log};
        if (!rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
        engine.provide<lq::TextRasterizer>(&rasterizer);
        auto loaded = lq::load_scene_file(kAssets + "/scenes/" + scenes[index],
                                          static_cast<int>(index), engine);
        ASSERT_NE(loaded.scene, nullptr) << scenes[index] << ": " << loaded.error;
        std::vector<lq::Text*> texts;
        loaded.scene->for_each([&](lq::Object& o) {
            if (auto* text = o.get<lq::Text>()) texts.push_back(text);
        });
        engine.open_scene(std::move(loaded.scene));
        for (const std::string& code : table.languages()) {
            table.set_language(code);
            for (lq::Text* text : texts) {
                const std::string key = text->key, english = text->text;
                for (const std::string& words : wordings(*text, table)) {
                    text->key.clear();
                    text->text = words;
                    const lq::Vec2 size = text->rendered_size();
                    // The outline pads the ink on every side; the box holds the letters.
                    const float pad = 2 * text->outline + 2;
                    const std::string where = scenes[index] + " " + text->object().path() + " in " +
                                              code + ": \"" + words + "\"";
                    EXPECT_LE(size.x, text->box.x + pad) << where << " is wider than its box";
                    EXPECT_LE(size.y, text->box.y + pad) << where << " is taller than its box";
                    lq::Object* parent = text->object().parent();
                    const lq::UiImage* picture = parent ? parent->get<lq::UiImage>() : nullptr;
                    if (!picture || !picture->enabled()) continue;
                    const lq::Affine2 at = text->object().transform().world_matrix();
                    const lq::Rect on = lq::transformed_bounds(parent->transform().world_matrix(),
                                                               picture->local_rect());
                    // A text whose box the scene puts beside its parent's picture (a
                    // gain that rises from under its counter) is not written on it.
                    const lq::Rect box =
                        lq::transformed_bounds(at, {text->box * -0.5f, text->box * 0.5f});
                    if (!inside(box, on, 0.01f)) continue;
                    EXPECT_TRUE(inside(lq::transformed_bounds(at, text->drawn_rect()), on, 0.01f))
                        << where << " runs off its picture";
                }
                text->key = key;
                text->text = english;
            }
        }
    }
}

}  // namespace
