/*
 * Picks a run's language by trying the sources in order and stopping at the first that has a
 * string table. Only an asked-for language can fail, and chosen is then left untouched; the last
 * step takes the fallback without a test.
 */
#include "engine/platform/language_choice.h"

#include <cctype>

#include "engine/ui/string_table.h"

namespace lq {
namespace {

// "pt_BR" and "de-CH" name the language before the region; codes are lower case.
std::string language_of(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Cuts at the first separator, so "de_AT.UTF-8" and "DE-ch" both give "de".
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

std::string choose_language(const StringTable& tables, const std::string& asked,
                            const std::string& stored, const std::vector<std::string>& preferred,
                            std::string& chosen) {
    if (!asked.empty()) {
        if (!tables.has(asked)) {
            std::string have;
            for (const std::string& code : tables.languages()) have += " " + code;
            return "no strings for the language \"" + asked + "\" (there are:" + have + ")";
        }
        chosen = asked;
        return {};
    }
    // Looked up as it is, without language_of: a stored "de_DE" needs a table of that very name.
    if (tables.has(stored)) {
        chosen = stored;
        return {};
    }
    for (const std::string& locale : preferred) {
        const std::string code = language_of(locale);
        if (tables.has(code)) {
            chosen = code;
            return {};
        }
    }
    chosen = StringTable::kFallback;
    return {};
}

}  // namespace lq
