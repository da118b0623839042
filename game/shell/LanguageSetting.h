#pragma once
// The player's language, kept in the store as "language" ("en", "es",
// "de") once chosen in the menu; until then the game speaks the system's
// (the run's start chooses, engine/platform/language_choice.h). A change
// shows at once in every keyed text on the screen.
#include <string>

#include "engine/platform/language_choice.h"
#include "engine/runtime/engine.h"

namespace store_key {
inline constexpr const char* kLanguage = lq::kLanguageKey;
}  // namespace store_key

// The language the game speaks now; English where the engine has no tables.
std::string current_language(const lq::Engine& engine);

// The one after the current in the menu's round: English, Spanish, German,
// then any other table in its code's order.
std::string next_language(const lq::Engine& engine);

// Speaks `code` from now on and stores it; false, changing nothing, for a
// language without a table.
bool set_language(lq::Engine& engine, const std::string& code);
