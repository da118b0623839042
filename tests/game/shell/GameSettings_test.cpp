#include "game/shell/GameSettings.h"

#include <gtest/gtest.h>

namespace {

bool web_address(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

TEST(GameSettings, TheShippedFileHasEveryAddressAndIdentifier) {
    lq::Log log;
    log.set_echo(false);
    GameSettings s = GameSettings::load(std::string(LACQUER_ASSET_DIR) + "/settings.json", log);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_TRUE(web_address(s.privacy_policy_url)) << s.privacy_policy_url;
    EXPECT_TRUE(web_address(s.rate_url)) << s.rate_url;
    EXPECT_TRUE(web_address(s.more_games_url)) << s.more_games_url;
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
    const Case cases[] = {
        {"not json", "settings.json: not a JSON object"},
        {"[1, 2]", "settings.json: not a JSON object"},
        {R"({"web": {"rate": 5}})", "settings.json: web.rate: expected a string"},
        {R"({"web": "https://x.example"})", "settings.json: web.privacy_policy: expected a string"},
        {R"({})", "settings.json: ads.app_id: expected a string"},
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
    EXPECT_TRUE(log.contains("f: web.more_games: expected a string"));
}

TEST(GameSettings, AMissingFileIsLogged) {
    lq::Log log;
    log.set_echo(false);
    GameSettings s = GameSettings::load("/nonexistent/settings.json", log);
    EXPECT_TRUE(log.contains("/nonexistent/settings.json: cannot read the settings"));
    EXPECT_EQ(s.privacy_policy_url, "");
}

}  // namespace
