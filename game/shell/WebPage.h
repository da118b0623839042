#pragma once
// Opens one of the game's web pages (privacy policy, rate, more games) in
// the device's browser. Nothing is reported to the player either way.
#include <string>
#include <string_view>

#include "engine/scene/engine.h"

void open_web_page(lq::Engine& engine, std::string_view script, const std::string& url);
