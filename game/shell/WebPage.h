#pragma once
// Opens one of the game's web pages (privacy policy, rate, more games) in
// the device's browser, in the language the game speaks where the game
// ships the page in it: privacy.de.html beside privacy.html. Nothing is
// reported to the player either way.
#include <string>

#include "game/shell/SceneObjects.h"

void open_web_page(const SceneLookup& scene, const std::string& url);

// The address of `url`'s copy in `language` when `url` is a page shipped
// with the game (file://.../NAME.html) and NAME.<language>.html is beside
// it; `url` itself otherwise.
std::string page_in_language(const std::string& url, const std::string& language);
