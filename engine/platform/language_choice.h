#pragma once
// Which language a run speaks: the one the command line asks for (that run
// only), else the player's stored choice, else the first of the system's
// preferred languages that has a table ("de_AT" and "de-CH" are German),
// else English. A stored or preferred language without a table is passed
// over; only the command line's is an error, said before the run starts.
#include <string>
#include <vector>

namespace lq {

class StringTable;

// The store key of the player's choice: "en", "es", "de".
inline constexpr const char* kLanguageKey = "language";

// "" with the choice in `chosen`, or why the asked-for one cannot be had.
std::string choose_language(const StringTable& tables, const std::string& asked,
                            const std::string& stored, const std::vector<std::string>& preferred,
                            std::string& chosen);

// The system's languages in the player's order of preference, as SDL
// reports them ("de_DE", "en"); on a page, the browser's. Empty where the
// system says nothing.
std::vector<std::string> system_languages();

}  // namespace lq
