#pragma once
// The addresses and identifiers the game is configured with, from
// assets/settings.json: the three web pages the shell opens and the
// advertising identifiers. A missing or malformed entry stays empty (and is
// logged), which leaves the feature that needs it doing nothing.
//
// A web page is either an http(s) address or a page shipped with the game,
// named by its path from the settings file's folder ("web/privacy.html");
// such a page is kept as the file:// address of the file, and a page that is
// not there is logged with the path that was looked for.
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/engine.h"

struct GameSettings {
    std::string privacy_policy_url;
    std::string rate_url;
    std::string more_games_url;

    std::string ad_app_id;
    std::string native_ad_unit_id;
    std::string rewarded_native_network_id;
    std::string rewarded_video_network_id;

    static GameSettings parse(const std::string& text, const std::string& file, lq::Log& log);
    static GameSettings load(const std::string& path, lq::Log& log);

    // Read from the asset folder on first use; the file does not change
    // while the game runs.
    static const GameSettings& get(lq::Engine& engine);
};
