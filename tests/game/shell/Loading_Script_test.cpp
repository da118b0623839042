/*
 * Checks which screen the loading screen opens for each scene_name. Each row of kRoutes sets the
 * name in the GameManager, opens the screen, runs the seven seconds the bar takes, and compares
 * both the resulting screen and the log. The last test calls the static route function directly,
 * without a screen or a bar.
 */
#include "game/shell/Loading_Script.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct RouteCase {
    const char* scene_name;
    // The screen index expected at the end; a negative one would be printed as "stays" in messages
    // and test names.
    int loads;
    bool routed;  // false: a name the table lacks, which leads to the main menu
};

// Compared exactly and case-sensitively: only the four names route.
const RouteCase kRoutes[] = {
    {destination::kSpa, screen::kHandSpa, true},
    {destination::kMatchSelect, screen::kMatchSelection, true},
    {destination::kFreeSelect, screen::kFreeMode, true},
    {destination::kSelection, screen::kModeSelection, true},
    {"match_select", screen::kMainMenu, false},
    {"Match_Select", screen::kMainMenu, false},
    {"free_Select", screen::kMainMenu, false},
    {"Spa", screen::kMainMenu, false},
    {"selection ", screen::kMainMenu, false},
    {"", screen::kMainMenu, false},  // "": never set, as when opened on its own
};

// Failures and test names show the case, not the bytes of the struct.
void PrintTo(const RouteCase& route, std::ostream* out) {
    *out << '"' << route.scene_name << "\" " << (route.loads < 0 ? "stays" : "loads");
}

// Builds a name the test framework accepts: "selection " becomes "selection__loads" and the empty
// name becomes "unset_loads".
std::string case_name(const ::testing::TestParamInfo<RouteCase>& info) {
    std::string name = *info.param.scene_name ? info.param.scene_name : "unset";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + (info.param.loads < 0 ? "_stays" : "_loads");
}

class LoadingScreenRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(LoadingScreenRoute, OpensTheDestinationOnceTheBarHasEnded) {
    const RouteCase& route = GetParam();
    ShellScreen s(screen::kLoading);
    GameManager::Instance().scene_name = route.scene_name;
    s.add("Script").add<Loading_Script>();
    s.open();
    s.run_for(7);
    EXPECT_EQ(s.screen(), route.loads) << "\"" << route.scene_name << "\"";
    // Comparing the two flags checks both directions: an unknown name must leave this line in the
    // log, and a routed name must not.
    EXPECT_EQ(s.engine.log.contains(std::string("no screen for scene_name \"") + route.scene_name +
                                    "\"; opening the main menu"),
              !route.routed)
        << "\"" << route.scene_name << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, LoadingScreenRoute, ::testing::ValuesIn(kRoutes), case_name);

TEST(LoadingScreenRoute, SpaIsTheIndexAfterTheLoadingScreen) {
    EXPECT_EQ(Loading_Script::route(destination::kSpa, screen::kLoading), screen::kHandSpa);
    // The spa is reckoned from the index passed in, so 10 gives 11, while the selection below
    // ignores that index and gives its fixed screen.
    EXPECT_EQ(Loading_Script::route(destination::kSpa, 10), 11);
    EXPECT_EQ(Loading_Script::route(destination::kSelection, 10), screen::kModeSelection);
}

}  // namespace
