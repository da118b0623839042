/*
 * Checks how settings are read from a file and from text in memory, and what is left when part of
 * them is bad. A bad entry gives an empty string and a line in the log, while the entries beside
 * it keep their values. Each test hands in its own silent log and reads both the returned struct
 * and that log.
 */
#include "game/shell/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/browser.h"

namespace {

// One of the game's own pages: a file:// address of a file that is there.
bool shipped_page(const std::string& url) {
    const std::string scheme = "file://";
    // With position 0, rfind can match only at the start, so this tests for a prefix. The rest is
    // used as a path as it stands, with no percent-decoding.
    return url.rfind(scheme, 0) == 0 && std::filesystem::is_regular_file(url.substr(scheme.size()));
}

TEST(GameSettings, TheShippedFileHasEveryAddressAndIdentifier) {
    lq::Log log;
    log.set_echo(false);
    GameSettings s = GameSettings::load(std::string(LACQUER_ASSET_DIR) + "/settings.json", log);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_TRUE(shipped_page(s.privacy_policy_url)) << s.privacy_policy_url;
    EXPECT_TRUE(shipped_page(s.rate_url)) << s.rate_url;
    EXPECT_TRUE(shipped_page(s.more_games_url)) << s.more_games_url;
    EXPECT_NE(s.privacy_policy_url, s.rate_url);
    EXPECT_NE(s.rate_url, s.more_games_url);
    EXPECT_FALSE(s.ad_app_id.empty());
    EXPECT_FALSE(s.native_ad_unit_id.empty());
    EXPECT_FALSE(s.rewarded_native_network_id.empty());
    EXPECT_FALSE(s.rewarded_video_network_id.empty());
}

TEST(GameSettings, BadEntriesStayEmptyAndAreNamed) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each expected text may be just a part of the logged line. In the second case the input
    // breaks off after the 8 characters of its second line, hence column 9.
    const Case cases[] = {
        {"not json",
         "settings.json: not valid JSON (parse error at line 1, column 2: syntax error"},
        {"{\n\"web\": {", "settings.json: not valid JSON (parse error at line 2, column 9"},
        {"[1, 2]", "settings.json: expected a JSON object, found an array"},
        {R"({"web": {"rate": 5}})", "settings.json: web.rate: expected a string, found a number"},
        {R"({"web": "https://x.example"})",
         "settings.json: web: expected an object, found a string"},
        {R"({})", "settings.json: ads.app_id: missing, expected a string"},
    };
    for (const Case& c : cases) {
        lq::Log log;
        log.set_echo(false);
        GameSettings s = GameSettings::parse(c.text, "settings.json", log);
        EXPECT_TRUE(log.contains(c.logged)) << c.text;
        EXPECT_EQ(s.rate_url, "") << c.text;
        EXPECT_EQ(s.privacy_policy_url, "") << c.text;
    }
}

TEST(GameSettings, AGoodEntryIsKeptBesideABadOne) {
    lq::Log log;
    log.set_echo(false);
    GameSettings s =
        GameSettings::parse(R"({"web": {"rate": "https://r.example", "more_games": 1}})", "f", log);
    EXPECT_EQ(s.rate_url, "https://r.example");
    EXPECT_EQ(s.more_games_url, "");
    EXPECT_TRUE(log.contains("f: web.more_games: expected a string, found a number"));
}

TEST(GameSettings, AMissingFileIsLogged) {
    lq::Log log;
    log.set_echo(false);
    GameSettings s = GameSettings::load("/nonexistent/settings.json", log);
    EXPECT_TRUE(log.contains("/nonexistent/settings.json: cannot read the settings"));
    EXPECT_EQ(s.privacy_policy_url, "");
}

TEST(GameSettings, APageIsAWebAddressOrAPageBesideTheSettings) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("settings_" + std::to_string(::getpid()));
    fs::create_directories(dir / "web");
    std::ofstream(dir / "web" / "rate.html") << "<p>rate</p>";
    // No settings.json is written: parse gets the text directly and needs this path only to find
    // pages beside it and to name it in the log.
    std::string file = (dir / "settings.json").string();

    lq::Log log;
    log.set_echo(false);
    GameSettings s = GameSettings::parse(
        R"({"web": {"rate": "web/rate.html", "privacy_policy": "https://p.example/x",)"
        R"( "more_games": "web/missing.html"}})",
        file, log);
    EXPECT_EQ(s.rate_url, lq::file_url((dir / "web" / "rate.html").string()));
    EXPECT_EQ(s.privacy_policy_url, "https://p.example/x");
    EXPECT_EQ(s.more_games_url, "");
    EXPECT_TRUE(log.contains(file + ": web.more_games: no page at " +
                             (dir / "web" / "missing.html").string()));
    // The checks above are EXPECTs, which do not leave the test when they fail, so the folder is
    // still removed.
    fs::remove_all(dir);
}

}  // namespace
