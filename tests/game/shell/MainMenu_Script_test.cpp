#include "game/shell/MainMenu_Script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "game/shell/GameSettings.h"
#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::kFrame;
using shell_test::ShellScreen;

struct Entrance {
    const char* name;
    double starts;  // seconds after the menu opens; each slide takes 0.3 s
    lq::Vec3 from, to;
};

// Privacy starts at depth 0.5 with a target depth of 0, so it is the row that tells whether a
// slide leaves the depth alone.
const Entrance kEntrances[] = {
    {"Title", 0.5, {-0.26f, 4.5f, 0}, {-0.26f, 0.96f, 0}},
    {"Play_Button_Contain", 0.8, {-8, -0.85f, 0}, {-0.1f, -0.85f, 0}},
    {"More", 1.1, {0.9f, -4, 0}, {0.9f, -2.69f, 0}},
    {"Rate", 1.25, {2.43f, -4, 0}, {2.43f, -2.69f, 0}},
    {"Privacy", 1.4, {3.93f, -4, 0.5f}, {3.93f, -2.69f, 0}},
};

struct MainMenu : ShellScreen {
    MainMenu_Script* script;
    lq::Object* notice;
    // failed: a screen that could not be opened, the menu being its fallback.
    explicit MainMenu(const char* failed = nullptr) : ShellScreen(screen::kMainMenu) {
        for (const Entrance& e : kEntrances) add(e.name, nullptr, e.from);
        script = &add("Menu").add<MainMenu_Script>();
        notice = &add("Load_Notice");
        notice->add<lq::Text>();
        notice->set_active(false);
        if (failed) engine.scenes.note_failure({screen::kHandSpa, failed});
        open();
    }
    lq::Vec3 at(const char* name) const { return engine.find(name)->transform().local_position(); }
};

void expect_near(lq::Vec3 got, lq::Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(MainMenu, ObjectsSlideInOneAfterAnother) {
    MainMenu s;
    // Slides overlap: each object is checked when it should start and land.
    struct Check {
        double at;
        const Entrance* e;
        bool landed;
    };
    std::vector<Check> checks;
    for (const Entrance& e : kEntrances) {
        checks.push_back({e.starts, &e, false});
        checks.push_back({e.starts + 0.3, &e, true});
    }
    // In table order the clock would have to run backwards: Rate lands at 1.55 s, but Privacy
    // starts at 1.4 s. Sorting by time keeps c.at - now from going negative.
    std::stable_sort(checks.begin(), checks.end(),
                     [](const Check& a, const Check& b) { return a.at < b.at; });
    double now = 0;
    for (const Check& c : checks) {
        s.run_for(c.at - now);
        now = c.at;
        SCOPED_TRACE(testing::Message() << c.e->name << " at " << c.at << " s");
        // Only x and y are targets; the depth an object has stays.
        expect_near(s.at(c.e->name),
                    c.landed ? lq::Vec3{c.e->to.x, c.e->to.y, c.e->from.z} : c.e->from, c.e->name);
    }
}

// A screen that could not be opened led here: the menu names its file at
// the top for a while, once; a menu opened in the ordinary way says nothing.
TEST(MainMenu, SaysWhichScreenCouldNotBeOpenedForAWhile) {
    MainMenu failed("spa.json");
    EXPECT_TRUE(failed.notice->active_self());
    const std::string& said = failed.notice->get<lq::Text>()->text;
    EXPECT_NE(said.find("could not be opened (spa.json)"), std::string::npos) << said;
    failed.run_for(MainMenu_Script::kNoticeSeconds - 0.1);
    EXPECT_TRUE(failed.notice->active_self());
    failed.run_for(0.2);
    EXPECT_FALSE(failed.notice->active_self());
    EXPECT_FALSE(failed.engine.scenes.take_failure().has_value()) << "taken by the menu";

    MainMenu plain;
    plain.run_for(1);
    EXPECT_FALSE(plain.notice->active_self());
    EXPECT_EQ(plain.notice->get<lq::Text>()->text, "");
}

TEST(MainMenu, PlaySetsTheSpaAsDestinationAndOpensTheLoadingScreen) {
    MainMenu s;
    s.script->_play();
    // One frame short of 0.3 s neither the name nor the screen may have changed. The next frame
    // must bring both, because the loading screen takes its destination from scene_name.
    s.run_for(0.3 - kFrame);
    EXPECT_EQ(s.screen(), screen::kMainMenu);
    EXPECT_EQ(GameManager::Instance().scene_name, "");
    s.frame();
    EXPECT_EQ(GameManager::Instance().scene_name, destination::kSpa);
    EXPECT_EQ(s.screen(), screen::kLoading);
}

TEST(MainMenu, TheSmallButtonsOpenTheirPages) {
    MainMenu s;
    const GameSettings& settings = GameSettings::get(s.engine);
    s.script->_more();
    s.script->_rate();
    s.script->_privacy();
    EXPECT_EQ(s.browser.opened(),
              (std::vector<std::string>{settings.more_games_url, settings.rate_url,
                                        settings.privacy_policy_url}));
    s.run_for(1);
    EXPECT_EQ(s.screen(), screen::kMainMenu);
}

}  // namespace
