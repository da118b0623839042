// The game as CI runs it: a separate process playing a script headless
// against the fixture screens in tests/fixtures/automation.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

using testing::GameRun;
using testing::TempFolder;

// Both folders are made anew for each test, but runs within one test share them. That is how one
// run can find what an earlier one stored.
class LacquerCli : public ::testing::Test {
  protected:
    // Writes the script to a file, plays it in a new process and returns the exit code with both
    // output streams. A second call writes the same script name again.
    GameRun play(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",
                                         "--data-dir",
                                         data.path(),
                                         "--screenshot-dir",
                                         data.file("album"),
                                         "--seed",
                                         "7",
                                         "--script",
                                         scripts.write("test.script", script)};
        // The extra arguments come last, so an option given again here follows the usual one, and
        // for a scene the later one counts.
        args.insert(args.end(), extra.begin(), extra.end());
        // The quoted pieces and the macro join into one string when compiled. The variable points
        // the game at the fixture screens instead of its real assets.
        return testing::run_game(args, {"LACQUER_ASSETS=" LACQUER_TEST_DIR "/fixtures/automation"});
    }
    TempFolder data, scripts;
};

TEST_F(LacquerCli, ExitsZeroWhenEveryExpectationHolds) {
    GameRun run = play(
        "# the first screen\n"
        "expect-scene 0\n"
        "expect-text Title First screen\n"
        "tap Play\n"
        "expect-played Ding\n"
        "back\n"
        "expect-played Back_Sound\n"
        "log done\n");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // Comparing the whole output shows that nothing but the script's own log line goes to standard
    // output.
    EXPECT_EQ(run.out, "done\n");
}

TEST_F(LacquerCli, ExitsOneNamingTheLineAndWhatItSaw) {
    GameRun run = play("wait 0.5\n\nexpect-scene 1\nlog never printed\n");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("line 3: expected scene 1, saw 0"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(LacquerCli, ExitsTwoForAScriptItCannotReadBeforePlayingAnything) {
    // The mistake is in the last line, yet the log in the first prints nothing, so the whole
    // script is read before any of it is played.
    GameRun bad = play("log first\nwait 1\nfly away\n");
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.err.find("line 3: unknown command \"fly\""), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "") << "a refused script plays nothing";

    // Calls run_game directly because play() would write a script, and here the named file must
    // not exist.
    GameRun missing =
        testing::run_game({"--headless", "--data-dir", data.path(), "--script", data.file("none")});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("cannot read script"), std::string::npos) << missing.err;
}

TEST_F(LacquerCli, KeepsTheStoreInTheDataFolderAcrossRuns) {
    GameRun first = play("set-store consent int 1\nset-store Level1 string done\nframes 1\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_TRUE(std::filesystem::exists(data.file("store.sqlite3")));
    // A second process reads what the first one wrote. Stars was never stored and reads as 0.
    GameRun second =
        play("expect-store consent 1\nexpect-store Level1 done\nexpect-store Stars 0\n");
    EXPECT_EQ(second.exit_code, 0) << second.err;
}

TEST_F(LacquerCli, OpensTheSceneTheCommandLineNames) {
    EXPECT_EQ(play("expect-scene 1\nexpect-active Second true\n", {"--scene", "1"}).exit_code, 0);
    // A scene opened by its file name has no build index, and the script sees -1 for it.
    GameRun gallery =
        play("expect-scene -1\nexpect-active Gallery_Only true\n", {"--scene", "gallery"});
    EXPECT_EQ(gallery.exit_code, 0) << gallery.err;
    // The number 5 is a well-formed argument, so the run gets as far as opening the scene and
    // fails with 1, not with the 2 of a bad argument.
    GameRun absent = play("expect-scene 5\n", {"--scene", "5"});
    EXPECT_EQ(absent.exit_code, 1);
    EXPECT_NE(absent.err.find("cannot open the first scene"), std::string::npos) << absent.err;
}

// A PNG's width and height, from its header chunk.
std::pair<int, int> png_size(const std::string& bytes) {
    // A PNG starts with 8 signature bytes, then 4 for the chunk's length and 4 for its type, so
    // the width is at 16, the height at 20, and 24 bytes are needed. The letters PNG follow one
    // byte that is not text. Anything else gives 0 by 0, which matches no real picture.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        int v = 0;
        // The highest byte comes first: 0, 0, 1, 64 make 256 + 64 = 320. Without the cast a byte
        // above 127 could count as negative, and the height of 180 is such a byte.
        for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

TEST_F(LacquerCli, AHeadlessScriptCanSaveTheFrameAsAPictureOfItsSize) {
    GameRun run =
        play("frames 2\nscreenshot " + data.file("shots/first.png") + "\n", {"--size", "320x180"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(png_size(data.read("shots/first.png")), (std::pair<int, int>{320, 180}));
}

// Without a display the game must not run on invisibly: it says so and
// how to run headless, and fails.
TEST_F(LacquerCli, WithoutADisplayAWindowedRunSaysHowToRunHeadlessAndExitsOne) {
    // Both are SDL drivers that open no visible window, so the run would otherwise seem to work
    // with nothing to see.
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        GameRun run = testing::run_game({"--data-dir", data.path()},
                                        {"LACQUER_ASSETS=" LACQUER_TEST_DIR "/fixtures/automation",
                                         std::string("SDL_VIDEODRIVER=") + driver});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find("no display was found"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("lacquer --headless --script FILE"), std::string::npos) << run.err;
    }
}

// Without the sprites' sizes every sprite would be drawn wrongly: the game
// names the missing or broken file instead of starting.
TEST_F(LacquerCli, RefusesToStartWithoutTheSpritesLayoutFile) {
    const struct {
        const char* name;
        const char* layouts;  // null: no file at all
        const char* said;
    } cases[] = {
        {"missing", nullptr, "/art/sprites.json is missing"},
        {"not an object", "[1, 2]", "/art/sprites.json: expected {"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder assets;
        // The fixture scenes are copied in, so the layout file is what the assets lack and the
        // refusal can be put down to it.
        std::filesystem::copy(LACQUER_TEST_DIR "/fixtures/automation/scenes",
                              assets.file("scenes"));
        std::filesystem::create_directories(assets.file("art"));
        // The second case writes valid JSON of the wrong kind, a list where an object is needed.
        if (c.layouts) assets.write("art/sprites.json", c.layouts);
        GameRun run = testing::run_game({"--headless", "--data-dir", data.path(), "--script",
                                         scripts.write("test.script", "log started\n")},
                                        {"LACQUER_ASSETS=" + assets.path()});
        EXPECT_EQ(run.exit_code, 1);
        // The message must carry the full path, so whoever starts the game knows which assets
        // folder was looked in.
        EXPECT_NE(run.err.find(assets.path() + c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "nothing is played";
    }
}

TEST_F(LacquerCli, RefusesBadArgumentsWithUsageAndExitCodeTwo) {
    GameRun run = testing::run_game({"--size", "huge"});
    EXPECT_EQ(run.exit_code, 2);
    // A mistake puts the reason and the usage on the error stream. Asking for help, below, prints
    // the usage to standard output and succeeds.
    EXPECT_NE(run.err.find("--size needs WIDTHxHEIGHT"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: lacquer"), std::string::npos);

    GameRun help = testing::run_game({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_EQ(help.out.rfind("usage: lacquer", 0), 0u) << help.out;
}

}  // namespace
}  // namespace lq
