// The main menu's language button: where it sits in the settings row once
// the menu has come in, and the round it turns through.
#include "game/shell/LanguageToggle.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/string_table.h"
#include "engine/ui/ui_geometry.h"
#include "game/shell/GameKeys.h"
#include "game/shell/LanguageSetting.h"
#include "tests/game/studio/design_screen.h"

namespace {

// Opens the real menu.json at 800 by 600, lets the entrance finish, then compares drawn boxes in
// world units. Consent is put in the store before the screen opens.
TEST(LanguageToggle, SitsInTheSettingsRowCoveringNothingOnTheLandedMenu) {
    studio_test::DesignScreen s;
    s.engine.camera.set_screen(800, 600);
    s.engine.store().set_int(store_key::kConsent, 1);
    s.open("menu.json", screen::kMainMenu);
    // The last slide listed in MainMenu_Script_test.cpp starts at 1.4 s and takes 0.3 s, so four
    // seconds leaves the menu at rest and the boxes final.
    s.seconds(4);
    lq::Object& button = s.named("Language_Button");
    const lq::Rect globe = button.get<lq::SpriteRenderer>()->world_bounds();
    const auto label = lq::ui_world_rect(*button.find_child("Label"));
    ASSERT_TRUE(label);
    // The sound button goes in first, because others.front() is read as the sound button further
    // down.
    std::vector<lq::Rect> others;
    for (const char* name : {"Sound_Button", "Colour_Names_Button", "Album_Button"})
        others.push_back(s.named(name).get<lq::SpriteRenderer>()->world_bounds());
    for (const char* name : {"Colour_Names_Button", "Album_Button"})
        others.push_back(*lq::ui_world_rect(*s.named(name).find_child("Label")));
    const lq::Rect title = s.named("Title").get<lq::SpriteRenderer>()->world_bounds();
    const lq::Rect view{{-16.0f / 3, -3}, {16.0f / 3, 3}};
    for (const lq::Rect& part : {globe, *label}) {
        EXPECT_TRUE(view.contains(part.min) && view.contains(part.max)) << "inside the view";
        for (const lq::Rect& other : others) EXPECT_FALSE(lq::overlaps(part, other));
    }
    // The label's box reaches into the title's clear margin; its drawn
    // letters keep clear of the title's (the menu's top-row layout test).
    EXPECT_FALSE(lq::overlaps(globe, title));
    // World y grows upward, so the label's top edge may reach at most 0.01 above the button's
    // bottom edge.
    EXPECT_LE(label->max.y, globe.min.y + 0.01f) << "the label is under its button";
    const lq::Rect sound = others.front();
    // The sum of bottom and top is twice the centre's height, so a tolerance of 0.01 lets the two
    // centres differ by 0.005.
    EXPECT_NEAR(globe.min.y + globe.max.y, sound.min.y + sound.max.y, 0.01f) << "one settings row";
}

TEST(LanguageToggle, TurnsThroughEnglishSpanishGermanAndStoresEachChoice) {
    studio_test::DesignScreen s;
    lq::StringTable tables;
    std::string error;
    for (const char* code : {"de", "en", "es", "fr"})
        ASSERT_TRUE(tables.add(code, "{}", code, error)) << error;
    s.engine.provide<lq::StringTable>(&tables);
    // With nothing stored the first step gives "es". Four steps go once round the four tables and
    // the fifth shows the wrap from "en" back to "es". The round is not the order in which the
    // tables were added.
    for (const char* next : {"es", "de", "fr", "en", "es"}) {
        // next_language only looks ahead: it is called here and again as the argument below, and
        // both calls must give the same code.
        EXPECT_EQ(next_language(s.engine), next);
        ASSERT_TRUE(set_language(s.engine, next_language(s.engine)));
        EXPECT_EQ(s.engine.store().get_string(store_key::kLanguage), next);
        EXPECT_EQ(current_language(s.engine), next);
    }
    // No table was added for "it", so the call is refused and the "es" from the last step has to
    // remain in the store.
    EXPECT_FALSE(set_language(s.engine, "it"));
    EXPECT_EQ(s.engine.store().get_string(store_key::kLanguage), "es") << "nothing stored";
}

}  // namespace
