#pragma once
// Opens one of the game's web pages (privacy policy, rate, more games) in
// the device's browser. Nothing is reported to the player either way.
#include <string>

#include "game/shell/SceneObjects.h"

void open_web_page(const SceneLookup& scene, const std::string& url);
