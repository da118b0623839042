/*
 * Opens the loading screen with a destination name already written to the GameManager singleton,
 * lets seven seconds pass and checks which screen index is current. Names that do not route must
 * leave the screen where it is and put a line in the log. The last test asks the static route
 * function directly, with no screen open, to show how an index depends on the current one.
 */
#include "game/shell/Loading_Script.h"

#include <gtest/gtest.h>

#include "tests/game/shell/shell_screen.h"

namespace {
using shell_test::ShellScreen;

struct RouteCase {
    const char* scene_name;
    int loads;  // -1: stays on the loading screen
};

// Compared exactly and case-sensitively: only the four names route.
const RouteCase kRoutes[] = {
    {destination::kSpa, screen::kHandSpa},
    {destination::kMatchSelect, screen::kMatchSelection},
    {destination::kFreeSelect, screen::kFreeMode},
    {destination::kSelection, screen::kModeSelection},
    {"match_select", -1},
    {"Match_Select", -1},
    {"free_Select", -1},
    {"Spa", -1},
    {"selection ", -1},
    {"", -1},  // "": never set
};

class LoadingScreenRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(LoadingScreenRoute, OpensTheDestinationOnceTheBarHasEnded) {
    const RouteCase& route = GetParam();
    ShellScreen s(screen::kLoading);
    GameManager::Instance().scene_name = route.scene_name;
    s.add("Script").add<Loading_Script>();
    s.open();
    s.run_for(7);
    // The extra minute shows that an unknown name is not routed late either. The log line quotes
    // the name, which keeps a trailing blank or an empty name visible.
    if (route.loads < 0) {
        s.run_for(60);
        EXPECT_EQ(s.screen(), screen::kLoading) << "\"" << route.scene_name << "\" should stay";
        EXPECT_TRUE(s.engine.log.contains(std::string("no screen for scene_name \"") +
                                          route.scene_name + "\""));
    } else {
        EXPECT_EQ(s.screen(), route.loads) << route.scene_name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoadingScreenRoute, ::testing::ValuesIn(kRoutes));

TEST(LoadingScreenRoute, SpaIsTheIndexAfterTheLoadingScreen) {
    EXPECT_EQ(Loading_Script::route(destination::kSpa, screen::kLoading), screen::kHandSpa);
    // From index 10 the spa gives 11, so the result follows the index passed in, while kSelection
    // gives its fixed screen from 10 as well.
    EXPECT_EQ(Loading_Script::route(destination::kSpa, 10), 11);
    EXPECT_EQ(Loading_Script::route(destination::kSelection, 10), screen::kModeSelection);
}

}  // namespace
