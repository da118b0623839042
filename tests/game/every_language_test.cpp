// Every language's table is read whole by the game, and every letter it
// uses is drawn by every font of the game and by the built-in one that
// stands in when a font is missing: no player meets an empty box for "ß".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/string_table.h"

namespace lq {
namespace {

const std::string kStrings = std::string(LACQUER_ASSET_DIR) + "/strings";

TEST(EveryLanguage, EachTableIsReadAndNamesItsLanguage) {
    StringTable tables;
    std::string error;
    ASSERT_TRUE(tables.load(kStrings, error)) << error;
    EXPECT_EQ(tables.languages(), (std::vector<std::string>{"de", "en", "es"}));
    for (const auto& [code, name] :
         {std::pair{"en", "English"}, {"es", "Español"}, {"de", "Deutsch"}}) {
        ASSERT_TRUE(tables.set_language(code));
        EXPECT_EQ(tables.text("language.name", ""), name);
    }
}

TEST(EveryLanguage, EveryFontDrawsEveryLetterOfEveryTable) {
    // Beyond what the tables hold today, the letters their languages need.
    std::string words = "á é í ó ú ü ñ ¿ ¡ Á É Í Ó Ú Ü Ñ ä ö ü ß Ä Ö Ü „ “ ” « » ’";
    for (const auto& entry : std::filesystem::directory_iterator(kStrings)) {
        std::ifstream in(entry.path());
        const auto table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << entry.path();
        for (const auto& [key, text] : table.items()) words += " " + text.get<std::string>();
    }
    std::string error;
    Log log;
    log.set_echo(false);
    SdlTextRasterizer rasterizer{log};
    if (!rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
    std::vector<std::string> fonts = {""};  // the built-in font
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LACQUER_ASSET_DIR) + "/fonts"))
        if (entry.path().extension() == ".ttf") fonts.push_back(entry.path().string());
    ASSERT_GE(fonts.size(), 3u);
    for (const std::string& font : fonts) {
        TextStyle style;
        style.font = font.empty() ? "built-in" : std::filesystem::path(font).stem().string();
        style.font_path = font;
        style.pixel_size = 24;
        Texture out;
        ASSERT_TRUE(rasterizer.render(words, style, out, error)) << style.font << ": " << error;
    }
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

// Button_Next@de stands in for Button_Next: a language the game speaks, a
// picture of the English one's size.
TEST(EveryLanguage, EveryWordedPictureIsOfALanguageSpokenAndTheEnglishOnesSize) {
    StringTable tables;
    std::string error;
    ASSERT_TRUE(tables.load(kStrings, error)) << error;
    int worded = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LACQUER_BUILT_ASSET_DIR) + "/sprites")) {
        const std::string stem = entry.path().stem().string();
        const std::size_t at = stem.find('@');
        if (at == std::string::npos) continue;
        ++worded;
        const std::string name = stem.substr(0, at), code = stem.substr(at + 1);
        EXPECT_TRUE(tables.has(code)) << stem << ": the game does not speak " << code;
        Log log;
        log.set_echo(false);
        AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, log);
        ASSERT_TRUE(assets.has_sprite(name)) << stem << " has no English " << name;
        assets.sprite(name);
        assets.set_language(code);
        for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    }
    EXPECT_GE(worded, 4) << "the spa's Next and Skip, in Spanish and German";
}

}  // namespace
}  // namespace lq
