// No text of any screen runs past its box in any language, nor past the
// picture it is written on (a button's pill, a card): every scene the game
// opens is loaded at 800x600, the smallest screen it plays on, and each of
// its texts is set in every language's words at its own font and size. A
// text whose words code chooses is tried with each wording it may show.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/scene_file.h"
#include "engine/platform/house_catalogue.h"
#include "engine/platform/house_video.h"
#include "engine/runtime/engine.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

const std::string kAssets = LACQUER_ASSET_DIR;

// What code may write into a text, beside the key the scene gives it if
// any, by the text's object name: every wording it may show there, with its
// fields at their longest.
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
        {"Home_Question_Text", {{"match.leave_question_won", {}}}},
        {"Pattern_Size_Readout",
         {{"match.size.smaller", {}}, {"match.size.right", {}}, {"match.size.bigger", {}}}},
        {"Level_Text", {{"level.caption", {{"n", "20"}}}}},
        {"Caption", {{"level.caption", {{"n", "20"}}}}},
        {"Praise",
         {{"selection.praise.1", {}},
          {"selection.praise.2", {}},
          {"selection.praise.3", {}},
          {"selection.praise.4", {}},
          {"selection.praise.5", {}},
          {"selection.praise.6", {}}}},
        {"Load_Notice",
         {{"menu.screen_failed", {}},
          {"menu.screen_failed_file", {{"file", "match_select.json"}}}}},
        {"Camera_Message", {{"capture.saved", {}}, {"capture.failed", {}}}},
        {"Album_Note", {{"album.empty", {}}, {"album.waiting", {}}}},
        {"Album_Share_Note",
         {{"album.delete_failed", {}},
          {"album.folder_failed", {}},
          {"album.folder_opened", {}},
          {"album.copy_failed", {}},
          {"album.copied", {}},
          {"album.downloaded", {}},
          {"album.download_failed", {}},
          {"album.share_failed", {}}}},
        {"Ad_Headline",
         {{"ads.native.1.headline", {}},
          {"ads.native.2.headline", {}},
          {"ads.native.3.headline", {}}}},
        {"Ad_Call_To_Action",
         {{"ads.native.1.call_to_action", {}},
          {"ads.native.2.call_to_action", {}},
          {"ads.native.3.call_to_action", {}}}},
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
    std::vector<std::string> said;
    if (!text.key.empty()) said.push_back(table.text(text.key, text.text));
    auto found = code_worded().find(text.object().name());
    if (found != code_worded().end())
        for (const CodeWording& w : found->second)
            said.push_back(lq::fill(table.text(w.key, ""), w.fields));
    if (text.key.empty() && !text.text.empty()) said.push_back(text.text);
    return said;
}

bool inside(const lq::Rect& inner, const lq::Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

// Every wording `text` may show in every language, each against its box
// and the picture it is written on; `screen` names it in a failure.
void expect_fits(lq::Text& text, lq::StringTable& table, const std::string& screen) {
    const std::string key = text.key, english = text.text;
    for (const std::string& code : table.languages()) {
        table.set_language(code);
        for (const std::string& words : wordings(text, table)) {
            text.key.clear();
            text.text = words;
            const lq::Vec2 size = text.rendered_size();
            // The outline pads the ink on every side; the box holds the letters.
            const float pad = 2 * text.outline + 2;
            const std::string where =
                screen + " " + text.object().path() + " in " + code + ": \"" + words + "\"";
            EXPECT_LE(size.x, text.box.x + pad) << where << " is wider than its box";
            EXPECT_LE(size.y, text.box.y + pad) << where << " is taller than its box";
            lq::Object* parent = text.object().parent();
            const lq::UiImage* picture = parent ? parent->get<lq::UiImage>() : nullptr;
            if (!picture || !picture->enabled()) continue;
            const lq::Affine2 at = text.object().transform().world_matrix();
            const lq::Rect on =
                lq::transformed_bounds(parent->transform().world_matrix(), picture->local_rect());
            // A text whose box the scene puts beside its parent's picture (a
            // gain that rises from under its counter) is not written on it.
            const lq::Rect box = lq::transformed_bounds(at, {text.box * -0.5f, text.box * 0.5f});
            if (!inside(box, on, 0.01f)) continue;
            EXPECT_TRUE(inside(lq::transformed_bounds(at, text.drawn_rect()), on, 0.01f))
                << where << " runs off its picture";
        }
        text.key = key;
        text.text = english;
    }
    table.set_language(lq::StringTable::kFallback);
}

// An engine at the smallest screen, with the game's assets, tables and fonts.
struct SmallScreen {
    lq::Engine engine;
    lq::AssetLibrary assets{kAssets, LACQUER_BUILT_ASSET_DIR, engine.log};
    lq::SdlTextRasterizer rasterizer{engine.log};
    lq::StringTable table;
    SmallScreen() {
        engine.log.set_echo(false);
        engine.camera.set_screen(800, 600);
        engine.provide<lq::AssetLibrary>(&assets);
        engine.provide<lq::TextRasterizer>(&rasterizer);
        std::string error;
        EXPECT_TRUE(table.load(kAssets + "/strings", error)) << error;
        engine.provide<lq::StringTable>(&table);
    }
    std::vector<lq::Text*> texts() {
        std::vector<lq::Text*> found;
        engine.scene()->for_each([&](lq::Object& o) {
            if (auto* text = o.get<lq::Text>()) found.push_back(text);
        });
        return found;
    }
};

TEST(EveryTextFits, InItsBoxAndOnItsPictureInEveryLanguageAt800x600) {
    const std::vector<std::string> scenes = build_table_scenes();
    ASSERT_GE(scenes.size(), 9u);
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        SmallScreen screen;
        if (!screen.rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
        auto loaded = lq::load_scene_file(kAssets + "/scenes/" + scenes[index],
                                          static_cast<int>(index), screen.engine);
        ASSERT_NE(loaded.scene, nullptr) << scenes[index] << ": " << loaded.error;
        screen.engine.open_scene(std::move(loaded.scene));
        for (lq::Text* text : screen.texts()) expect_fits(*text, screen.table, scenes[index]);
    }
}

// The house rewarded videos are drawn by the engine over any screen.
TEST(EveryTextFits, OnEveryHouseVideoInEveryLanguageAt800x600) {
    SmallScreen screen;
    if (!screen.rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
    std::ifstream in(kAssets + "/ads/house.json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const lq::HouseCatalogue catalogue = lq::parse_house_catalogue(json, "house.json", error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(catalogue.videos.empty());
    for (const lq::HouseVideo& video : catalogue.videos) {
        for (const std::string& code : screen.table.languages()) {
            screen.table.set_language(code);
            screen.engine.open_scene(std::make_unique<lq::Scene>("screen", 6));
            lq::play_house_video(screen.engine, screen.assets, video, catalogue.video_art,
                                 lq::tr(screen.engine, {"ads.network.native", "Native-ad network"}),
                                 nullptr);
            // Each slide in turn, its caption set by the overlay; the last at
            // the end, where the countdown says the reward is earned.
            for (std::size_t s = 0; s < video.slides.size(); ++s) {
                const double each = video.seconds / static_cast<double>(video.slides.size());
                for (int f = 0; f < static_cast<int>(each * 60); ++f) screen.engine.step(1.0 / 60);
                for (lq::Text* text : screen.texts()) {
                    const std::string words = text->text;
                    const lq::Vec2 size = text->rendered_size();
                    const float pad = 2 * text->outline + 2;
                    EXPECT_LE(size.x, text->box.x + pad)
                        << code << " \"" << words << "\" is wider than its box";
                    EXPECT_LE(size.y, text->box.y + pad)
                        << code << " \"" << words << "\" is taller than its box";
                }
            }
        }
    }
}

}  // namespace
