// What a player chose once holds at the next launch: the game itself is
// launched twice on the same data folder, the way a player opens it again
// the next day.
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

// The language chosen with the menu's globe is spoken from the first screen
// of the next launch; a run asked for another on the command line speaks
// that one and leaves the choice as it was.
TEST(Relaunch, TheLanguageChosenInTheMenuIsSpokenAtTheNextLaunch) {
    TempFolder data;
    TempFolder scripts;
    std::string choose = scripts.write("choose.script",
                                       "set-store consent int 1\n"
                                       "wait 11\n"
                                       "expect-scene 2\n"
                                       "tap Language_Button\n"
                                       "tap Language_Button\n"
                                       "expect-store language de\n");
    std::string later = scripts.write("later.script",
                                      "wait 4.8\n"
                                      "expect-text Loading_Word Lädt\n"
                                      "wait 5.5\n"
                                      "expect-text Rate/0 Bewerten\n");
    std::string asked = scripts.write("asked.script",
                                      "wait 11\n"
                                      "expect-text Rate/0 Valóranos\n"
                                      "expect-store language de\n");
    GameRun run1 = launch(data, choose);
    ASSERT_EQ(run1.exit_code, 0) << run1.out << run1.err;
    GameRun run2 = launch(data, later);
    EXPECT_EQ(run2.exit_code, 0) << run2.out << run2.err;
    GameRun run3 = run_game({"--headless", "--data-dir", data.path(), "--seed", "7", "--language",
                             "es", "--script", asked});
    EXPECT_EQ(run3.exit_code, 0) << run3.out << run3.err;
}

}  // namespace
