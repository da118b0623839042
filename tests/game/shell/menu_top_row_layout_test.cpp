// The main menu's top row as a player reads it on the smallest screen: each
// round button's name is drawn under it in letters of a readable height, in
// every language, on the screen, and clear of every button, of the title
// and of the other names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/drawn_coverage.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sdl_text_rasterizer.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"
#include "game/shell/GameKeys.h"
#include "tests/game/studio/design_screen.h"

namespace {

// The row's buttons, then the title under the row.
const char* const kButtons[] = {"Album_Button", "Language_Button", "Colour_Names_Button",
                                "Sound_Button", "Title"};
// Each named button's "Label".
const char* const kNamed[] = {"Album_Button", "Language_Button", "Colour_Names_Button"};

// The letters' ink, outline included, at 800x600, without descenders: at
// the row's old size it was 14 px, and the letters inside it could not be read.
constexpr int kReadableInk = 16;

long shared(const lq::Coverage& a, const lq::Coverage& b) {
    long n = 0;
    for (int y = a.top(); y < a.top() + a.height(); ++y)
        for (int x = a.left(); x < a.left() + a.width(); ++x) n += a.at(x, y) && b.at(x, y);
    return n;
}

TEST(MenuTopRow, EachNameIsReadableUnderItsButtonInEveryLanguageAt800x600) {
    studio_test::DesignScreen s;
    lq::Engine& engine = s.engine;
    lq::SdlTextRasterizer rasterizer{engine.log};
    if (!rasterizer.available()) GTEST_SKIP() << "SDL_ttf cannot start here";
    lq::StringTable table;
    std::string error;
    ASSERT_TRUE(table.load(LACQUER_ASSET_DIR "/strings", error)) << error;
    engine.provide<lq::TextRasterizer>(&rasterizer);
    engine.provide<lq::StringTable>(&table);
    engine.camera.set_screen(800, 600);
    engine.store().set_int(store_key::kConsent, 1);
    s.open("menu.json", screen::kMainMenu);
    s.seconds(4);

    std::vector<lq::Coverage> buttons;
    for (const char* name : kButtons) {
        buttons.emplace_back(engine.camera);
        lq::add_drawn(engine.camera, *engine.find(name)->get<lq::SpriteRenderer>(), buttons.back());
        ASSERT_GT(buttons.back().count(), 0) << name;
    }
    for (const std::string& code : table.languages()) {
        table.set_language(code);
        std::vector<lq::Coverage> labels;
        for (const char* name : kNamed) {
            lq::Text& text = *engine.find(name)->find_child("Label")->get<lq::Text>();
            const std::string where =
                std::string(name) + " in " + code + " \"" + text.shown() + "\"";
            labels.emplace_back(engine.camera);
            lq::add_drawn(engine.camera, text, labels.back());
            const lq::Coverage ink = labels.back().blank_around_covered();
            ASSERT_GT(labels.back().count(), 0) << where;
            EXPECT_GE(ink.height(), kReadableInk) << where << " is too small to read";
            EXPECT_GE(ink.left(), 0) << where << " runs off the screen";
            EXPECT_LE(ink.left() + ink.width(), 800) << where << " runs off the screen";
            for (std::size_t b = 0; b < buttons.size(); ++b)
                EXPECT_EQ(shared(labels.back(), buttons[b]), 0) << where << " over " << kButtons[b];
            for (std::size_t o = 0; o + 1 < labels.size(); ++o)
                EXPECT_EQ(shared(labels.back(), labels[o]), 0)
                    << where << " meets the name of " << kNamed[o];
            // Under its own button: across its width and below its middle.
            const lq::Coverage button = buttons[labels.size() - 1].blank_around_covered();
            EXPECT_LE(ink.left(), button.left() + button.width()) << where << " is off its button";
            EXPECT_GE(ink.left() + ink.width(), button.left()) << where << " is off its button";
            EXPECT_GE(ink.top(), button.top() + button.height() / 2)
                << where << " is beside its button";
        }
    }
}

}  // namespace
