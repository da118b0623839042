/*
 * Checks how command-line words become options or a message. Each test hands parse_options a list
 * of words without the program's name and looks at the result: an empty error means that the
 * options can be used. Asking for help is a flag in the options and not an error. No game is
 * started.
 */
#include "engine/platform/options.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

using Args = std::vector<std::string>;

TEST(Options, DefaultsAreAWindowedGameFromTheFirstScreen) {
    ParsedOptions p = parse_options({});
    EXPECT_EQ(p.error, "");
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.scene_index, 0);
    EXPECT_EQ(p.options.scene_name, "");
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    // An unset seed stays empty instead of becoming 0, so it can be told apart from a seed of 0
    // that was asked for.
    EXPECT_FALSE(p.options.seed.has_value());
}

TEST(Options, ReadsEveryOption) {
    ParsedOptions p = parse_options(
        {"--headless", "--script", "a.script", "--data-dir", "/tmp/d", "--seed", "7", "--scene",
         "5", "--size", "390x844", "--screenshot-dir", "/tmp/p", "--offline", "--language", "de"});
    // Stops here on an error, since the values below would mean nothing after a refusal.
    ASSERT_EQ(p.error, "");
    const Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.data_dir, "/tmp/d");
    // Compares the optional with a plain number; an empty optional would be unequal and fail.
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.scene_index, 5);
    EXPECT_EQ(o.width, 390);
    EXPECT_EQ(o.height, 844);
    EXPECT_EQ(o.screenshot_dir, "/tmp/p");
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.language, "de");
}

TEST(Options, ASceneIsABuildIndexOrAFileNameInTheScenesFolder) {
    EXPECT_EQ(parse_options({"--scene", "gallery"}).options.scene_name, "gallery");
    EXPECT_EQ(parse_options({"--scene", "nail-gallery_2"}).options.scene_name, "nail-gallery_2");
    // The later index must also clear the earlier name, or both would be set and the scene to open
    // would be unclear.
    ParsedOptions last_wins = parse_options({"--scene", "gallery", "--scene", "3"});
    EXPECT_EQ(last_wins.options.scene_name, "");
    EXPECT_EQ(last_wins.options.scene_index, 3);
}

TEST(Options, HelpIsAskedForNotAnError) {
    for (const char* flag : {"--help", "-h"}) {
        ParsedOptions p = parse_options({flag});
        EXPECT_EQ(p.error, "");
        EXPECT_TRUE(p.options.help);
    }
    EXPECT_NE(usage_text().find("--screenshot-dir DIR"), std::string::npos);
    // The usage names the languages in its own text, so a new language has to be added there as
    // well.
    EXPECT_NE(usage_text().find("--language en|es|de"), std::string::npos);
    EXPECT_NE(usage_text().find("To quit, close the window or press Ctrl+Q."), std::string::npos)
        << "a player who asks for help learns how to leave";
}

TEST(Options, RefusesBadArgumentsWithAReason) {
    struct Case {
        Args args;
        const char* error;
    };
    // The cases sit at the edges of each rule. "12abc" starts with a number, but the whole word
    // must be one, and the long seed has 23 digits, more than 64 bits can hold. A size of 8 is
    // below 16 and 100000 is above 16384. Scene and language names with slashes or dots are
    // refused, so they cannot lead out of their folders.
    const Case cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"headless"}, "unknown option \"headless\""},
        {{"--script"}, "--script needs a value"},
        {{"--headless", "--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number, not \"-1\""},
        {{"--seed", "12abc"}, "--seed needs a whole number, not \"12abc\""},
        {{"--seed", "99999999999999999999999"},
         "--seed needs a whole number, not \"99999999999999999999999\""},
        {{"--scene", "-2"}, "--scene needs a build index of 0 or more"},
        {{"--scene", "../secrets"},
         "--scene needs a build index or a scene file's name, not \"../secrets\""},
        {{"--scene", "a/b"}, "--scene needs a build index or a scene file's name, not \"a/b\""},
        {{"--scene", ""}, "--scene needs a build index or a scene file's name, not \"\""},
        {{"--size", "1280"}, "--size needs WIDTHxHEIGHT between 16 and 16384, not \"1280\""},
        {{"--size", "1280x"}, "--size needs WIDTHxHEIGHT between 16 and 16384, not \"1280x\""},
        {{"--size", "8x8"}, "--size needs WIDTHxHEIGHT between 16 and 16384, not \"8x8\""},
        {{"--size", "100000x720"},
         "--size needs WIDTHxHEIGHT between 16 and 16384, not \"100000x720\""},
        {{"--size", "-640x480"},
         "--size needs WIDTHxHEIGHT between 16 and 16384, not \"-640x480\""},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--screenshot-dir", ""}, "--screenshot-dir needs a folder"},
        {{"--language"}, "--language needs a value"},
        {{"--language", "German"},
         "--language takes a language's code such as en, es or de, not \"German\""},
        {{"--language", "d"}, "--language takes a language's code such as en, es or de, not \"d\""},
        {{"--language", "../en"},
         "--language takes a language's code such as en, es or de, not \"../en\""},
    };
    // The whole message is compared, so changing its wording means changing the table too.
    for (const Case& c : cases) EXPECT_EQ(parse_options(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace lq
