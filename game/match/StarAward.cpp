/*
 * Turns a tile name into its star award by parsing the level index out of it and mapping that
 * index to a pay band.
 */
#include "game/match/StarAward.h"

#include <charconv>

namespace {

// "Level" followed by a plain decimal index, no sign, no leading zero.
int level_index(std::string_view name) {
    constexpr std::string_view prefix = "Level";
    if (name.substr(0, prefix.size()) != prefix) return -1;
    std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return -1;
    int index = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Trailing characters, as in Level3x, or a number too large for int make the whole name
    // invalid.
    if (error != std::errc{} || end != digits.data() + digits.size()) return -1;
    return index;
}

}  // namespace

int stars_for_level(std::string_view level_name) {
    int index = level_index(level_name);
    if (index < 0 || index > 19) return 0;
    // Level0 pays 10 and Level3 pays 40; after that the pay is flat within each band.
    if (index <= 3) return 10 * (index + 1);
    if (index <= 9) return 50;
    if (index <= 14) return 60;
    return 70;
}
