/*
 * Reads and changes the spoken language through the engine's string tables; next_language only
 * picks a code, and set_language applies and stores it.
 */
#include "game/shell/LanguageSetting.h"

#include <algorithm>
#include <array>

#include "engine/ui/string_table.h"

std::string current_language(const lq::Engine& engine) {
    const auto* tables = engine.service<lq::StringTable>();
    return tables ? tables->language() : lq::StringTable::kFallback;
}

std::string next_language(const lq::Engine& engine) {
    const auto* tables = engine.service<lq::StringTable>();
    if (!tables) return lq::StringTable::kFallback;
    constexpr std::array<const char*, 3> kFirst = {"en", "es", "de"};
    // Holds each code once, the preferred ones first: tables for de, en and fr give en, de, fr.
    std::vector<std::string> round;
    for (const char* code : kFirst)
        if (tables->has(code)) round.push_back(code);
    for (const std::string& code : tables->languages())
        if (std::find(round.begin(), round.end(), code) == round.end()) round.push_back(code);
    if (round.empty()) return tables->language();
    auto at = std::find(round.begin(), round.end(), tables->language());
    // The last code, or one outside the round, leads back to the first.
    return at == round.end() || at + 1 == round.end() ? round.front() : *(at + 1);
}

bool set_language(lq::Engine& engine, const std::string& code) {
    if (!lq::speak(engine, code)) return false;
    // Stored only after speak succeeds, so a refused code never replaces the saved one.
    engine.store().set_string(store_key::kLanguage, code);
    return true;
}
