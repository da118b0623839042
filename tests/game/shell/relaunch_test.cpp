// Consent is asked once per device: the game itself is launched twice on the
// same data folder, the way a player opens it again the next day.
#include <gtest/gtest.h>

#include "tests/engine/platform/run_game.h"

namespace {
using lq::testing::GameRun;
using lq::testing::run_game;
using lq::testing::TempFolder;

// Every launch gets the same seed and options, so two runs on one data folder can differ only by
// their script and by what the earlier run left in that folder.
GameRun launch(const TempFolder& data, const std::string& script) {
    return run_game({"--headless", "--data-dir", data.path(), "--screenshot-dir",
                     data.file("album"), "--seed", "7", "--script", script});
}

TEST(Relaunch, ConsentGivenOnceHidesThePanelOnTheNextLaunch) {
    TempFolder data;
    TempFolder scripts;
    std::string first = scripts.write("first.script",
                                      "wait 5\n"
                                      "expect-scene 1\n"
                                      "wait 20\n"
                                      "expect-active Consent true\n"
                                      "tap-op Splash_Script.GiveConsent\n"
                                      "expect-store consent 1\n"
                                      "wait 6\n"
                                      "expect-scene 2\n");
    // This script never taps, so scene 2 can be reached only through the consent that the first
    // run stored. It also checks that the panel is inactive while scene 1 is still the current
    // one.
    std::string later = scripts.write("later.script",
                                      "wait 4.8\n"
                                      "expect-scene 1\n"
                                      "expect-active Consent false\n"
                                      "wait 5.5\n"
                                      "expect-scene 2\n");
    GameRun run1 = launch(data, first);
    // An assertion rather than an expectation: if the first run failed, no consent may have been
    // stored and the second run would prove nothing.
    ASSERT_EQ(run1.exit_code, 0) << run1.out << run1.err;
    GameRun run2 = launch(data, later);
    EXPECT_EQ(run2.exit_code, 0) << run2.out << run2.err;
}

TEST(Relaunch, WithoutConsentTheNextLaunchAsksAgain) {
    TempFolder data;
    TempFolder scripts;
    // One script serves both launches. It never gives consent, so the panel has to be active after
    // the same wait in the second run as in the first.
    std::string leave = scripts.write("leave.script", "wait 10\nexpect-active Consent true\n");
    ASSERT_EQ(launch(data, leave).exit_code, 0);
    GameRun again = launch(data, leave);
    EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
}

}  // namespace
