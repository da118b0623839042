/*
 * Covers the mode selection screen: stars lit from stored level results, the congratulation banner
 * with its random praise, and the buttons that leave for another screen or open a page. The
 * fixture builds the scene but does not open it, because the script takes its input at opening
 * from three places: the store, the random seed and the select_show flag of the GameManager
 * singleton. A test sets those first, calls open, and then moves the clock to see the effect.
 */
#include "game/shell/Selection_Script.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/shell/GameSettings.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

const std::vector<std::string> kPraise = {"Gorgeous!", "Nailed it!", "Stunning!"};
constexpr lq::Vec3 kBannerAway{0.5f, 577.5f, 0};

struct ModeSelection : ShellScreen {
    Selection_Script* script;
    lq::Object* panel;
    lq::Text* banner_text;

    // The callback writes saved progress into the store while the screen is still closed; an empty
    // one leaves the store as it is.
    explicit ModeSelection(std::function<void(lq::Store&)> progress = {})
        : ShellScreen(screen::kModeSelection) {
        panel = &add("Star_Panel");
        for (int i = 0; i < kLevelCount; ++i) {
            lq::Object& slot = add("Star" + std::to_string(i), panel);
            // Each star starts switched off, so one found enabled later was lit by the script.
            add("Lit", &slot).add<lq::SpriteRenderer>().set_enabled(false);
        }
        lq::Object& banner = add("Congrats", nullptr, kBannerAway);
        add("Ribbon", &banner);
        add("Stars", &banner);
        banner_text = &add("Praise", &banner).add<lq::Text>();
        script = &add("Selection").add<Selection_Script>();
        script->nail_name = kPraise;
        if (progress) progress(engine.store());
    }
    // Gives the indexes of the lit stars in rising order, so the result can be compared directly
    // with the lists in kStars.
    std::vector<int> lit() const {
        std::vector<int> on;
        for (int i = 0; i < kLevelCount; ++i)
            if (panel->child(i)->child(0)->get<lq::SpriteRenderer>()->enabled()) on.push_back(i);
        return on;
    }
    lq::Vec3 banner() const { return engine.find("Congrats")->transform().local_position(); }
};

struct StarCase {
    const char* what;
    std::function<void(lq::Store&)> progress;
    std::vector<int> lit;
};

// In the last row, index 20 is one past the last level, 19, and "level8" is written out by hand
// with a small first letter. Neither may light a star.
const StarCase kStars[] = {
    {"no finished level", [](lq::Store&) {}, {}},
    {"the first and the last level",
     [](lq::Store& st) {
         st.set_int(store_key::level(0), 1);
         st.set_int(store_key::level(19), 1);
     },
     {0, 19}},
    // Anything but the whole number 1 is an unfinished level.
    {"odd values",
     [](lq::Store& st) {
         st.set_int(store_key::level(3), 7);
         st.set_int(store_key::level(4), -1);
         st.set_int(store_key::level(5), 0);
         st.set_string(store_key::level(6), "1");
         st.set_float(store_key::level(7), 1.0f);
         st.set_int(store_key::level(20), 1);
         st.set_int("level8", 1);
     },
     {}},
};

TEST(ModeSelection, OneStarPerFinishedLevel) {
    for (const StarCase& c : kStars) {
        ModeSelection s(c.progress);
        s.open();
        EXPECT_EQ(s.lit(), c.lit) << c.what;
    }
}

TEST(ModeSelection, TheBannerDropsInStaysTwoSecondsAndLeaves) {
    ModeSelection s;
    GameManager::Instance().select_show = true;
    s.open();
    // The drop begins at 0.5 s and lands by 0.8 s. At 2.5 s the banner is still in place, and by
    // 2.8 s it is away again, so the two-second stay is counted from the start of the drop and
    // includes the 0.3 s it takes.
    s.run_for(0.5);
    EXPECT_EQ(s.banner(), kBannerAway);
    s.run_for(0.3);
    EXPECT_NEAR(s.banner().x, 0.5f, 1e-4);
    EXPECT_NEAR(s.banner().y, -14.5f, 1e-3);
    s.run_for(1.7);  // two seconds after the drop began
    EXPECT_NEAR(s.banner().y, -14.5f, 1e-3);
    s.run_for(0.3);
    EXPECT_NEAR(s.banner().y, 577.5f, 1e-3);
    EXPECT_TRUE(GameManager::Instance().select_show) << "only match mode clears the flag";
}

TEST(ModeSelection, WithoutAWonLevelTheBannerStaysAwayButItsTextStillChanges) {
    std::set<std::string> shown;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ModeSelection s;
        // Each round seeds the generator before open, as the text is picked from random numbers.
        // Twelve seeds have to give at least two different texts, each of them taken from kPraise.
        s.engine.random.seed(seed);
        s.open();
        s.run_for(5);
        EXPECT_EQ(s.banner(), kBannerAway);
        shown.insert(s.banner_text->text);
    }
    for (const std::string& text : shown)
        EXPECT_NE(std::find(kPraise.begin(), kPraise.end(), text), kPraise.end()) << text;
    EXPECT_GT(shown.size(), 1u);
}

// An empty mode or scene_name means that the button must leave that field unwritten, as home does.
struct ModeCase {
    const char* op;
    void (Selection_Script::*press)();
    int loads;
    const char* mode;
    const char* scene_name;
    bool select_show_after;
};

// The flag starts true, as after a won level.
const ModeCase kModes[] = {
    {"_match", &Selection_Script::_match, screen::kLoading, design_mode::kMatch,
     destination::kMatchSelect, false},
    {"_free", &Selection_Script::_free, screen::kLoading, design_mode::kFree,
     destination::kFreeSelect, true},
    {"home", &Selection_Script::home, screen::kConsentSplash, "", "", true},
};

TEST(ModeSelection, EachWayOutWaitsThenWritesItsChoiceAndLoads) {
    for (const ModeCase& c : kModes) {
        ModeSelection s;
        s.add_sound("Button_Sound1");
        s.add_sound("Button_Sound2");
        s.add_sound("Button_Sound3");
        GameManager::Instance().select_show = true;
        s.open();
        (s.script->*c.press)();
        // Which of the three sounds plays is left to chance, so the total is counted and not one
        // name.
        EXPECT_EQ(s.audio.started().size(), 1u) << c.op << ": one button sound";
        s.run_for(0.3 - kFrame);
        EXPECT_EQ(s.screen(), screen::kModeSelection) << c.op;
        // This must hold in later rounds too, although the round before wrote a mode, so the test
        // relies on each new ShellScreen starting with a cleared GameManager.
        EXPECT_EQ(GameManager::Instance().mode, "") << c.op;
        // The button's delay is 0.3 s, so this frame is the one in which the choice is written and
        // the screen changes. A choice written after the load would reach the next screen too
        // late.
        s.frame();
        EXPECT_EQ(s.screen(), c.loads) << c.op;
        EXPECT_EQ(GameManager::Instance().mode, c.mode) << c.op;
        EXPECT_EQ(GameManager::Instance().scene_name, c.scene_name) << c.op;
        EXPECT_EQ(GameManager::Instance().select_show, c.select_show_after) << c.op;
    }
}

TEST(ModeSelection, MoreOpensTheMoreGamesPage) {
    ModeSelection s;
    s.open();
    // No time is run after the press: the page opens at once, unlike the buttons that change
    // screens.
    s.script->more();
    EXPECT_EQ(s.browser.opened(),
              (std::vector<std::string>{GameSettings::get(s.engine).more_games_url}));
}

TEST(ModeSelection, MissingContentIsLoggedByName) {
    // A bare ShellScreen is used because the fixture would add the panel and banner whose absence
    // is tested. The flag for the banner is not set, yet its absence must still be logged.
    ShellScreen s(screen::kModeSelection);
    s.engine.store().set_int(store_key::level(0), 1);
    s.add("Selection").add<Selection_Script>().nail_name = kPraise;
    s.open();
    EXPECT_TRUE(s.engine.log.contains("Selection_Script: no object \"Star_Panel\""));
    EXPECT_TRUE(s.engine.log.contains("Selection_Script: no object \"Congrats\""));
}

}  // namespace
