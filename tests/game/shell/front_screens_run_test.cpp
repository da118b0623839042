// The front screens played in the built game, each opened directly, the
// way a player reaches them later in a session.
#include <gtest/gtest.h>

#include "tests/engine/platform/run_game.h"

namespace {
using lq::testing::GameRun;
using lq::testing::run_game;
using lq::testing::TempFolder;

// The script holds one command per line for the game to carry out after opening the scene with the
// given index.
struct ScreenRun {
    const char* what;
    int scene;
    const char* script;
};

// The waits leave room around the known delays. The popup run checks at 99.9 s and 120.4 s: even a
// wait of 120 s plus the 0.3 s slide is over by then, and 1.6 s more covers the star pulses. The
// match run looks 0.25 s and 0.35 s after the tap, on either side of the button's 0.3 s delay.
const ScreenRun kRuns[] = {
    {"stars for the first and the last finished level", 5,
     "set-store Level0 int 1\n"
     "set-store Level19 int 1\n"
     "set-store Level7 int 2\n"
     "frames 2\n"
     "expect-visible Star_Panel/0/0 true\n"
     "expect-visible Star_Panel/1/0 false\n"
     "expect-visible Star_Panel/7/0 false\n"
     "expect-visible Star_Panel/18/0 false\n"
     "expect-visible Star_Panel/19/0 true\n"
     "wait 5\n"
     "expect-pos Congrats 0.5 577.5\n"},
    {"the rate-us popup between 100 and 120 seconds", 5,
     "wait 99.9\n"
     "expect-pos Rate_Popup 0.5 518.5\n"
     "wait 20.5\n"
     "expect-pos Rate_Popup 0.5 -4.5\n"
     "wait 1.6\n"
     "expect-scale R_Star1 1 1\n"
     "expect-scale R_Star5 1 1\n"
     "tap-op Rateus_Script.no_thanks\n"
     "expect-played Button_Sound2\n"
     "wait 0.8\n"
     "expect-pos Rate_Popup 0.5 518.5\n"},
    {"match mode goes through the loading screen", 5,
     "wait 1\n"
     "tap Match_Button\n"
     "wait 0.25\n"
     "expect-scene 5\n"
     "wait 0.1\n"
     "expect-scene 3\n"},
    {"home leads through the short bar to the menu", 5,
     "set-store consent int 1\n"
     "wait 1\n"
     "tap Home\n"
     "wait 0.4\n"
     "expect-scene 1\n"
     "expect-active Consent false\n"
     "wait 5.5\n"
     "expect-scene 2\n"},
};

TEST(FrontScreenRun, PlaysAsScripted) {
    for (const ScreenRun& r : kRuns) {
        // Each run gets its own data folder, so levels or consent stored by one run cannot change
        // the next.
        TempFolder data;
        std::string script = data.write("run.script", r.script);
        GameRun run = run_game({"--headless", "--data-dir", data.path(), "--screenshot-dir",
                                data.file("album"), "--seed", "7", "--scene",
                                std::to_string(r.scene), "--script", script});
        // A failed expectation inside the script reaches this test through the exit code, so the
        // game's own output is printed to tell which one it was.
        EXPECT_EQ(run.exit_code, 0) << r.what << "\n" << run.out << run.err;
    }
}

}  // namespace
