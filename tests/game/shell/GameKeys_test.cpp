/*
 * Pins the texts under which progress and designs are stored, and the screen numbers and mode
 * names used to move between screens. One case compares sample keys with literal texts, another
 * builds the keys of all levels and looks for collisions, and the last fixes the scene indices and
 * names. A failure here means that a stored value or a scene reference would no longer match.
 */
#include "game/shell/GameKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Players' stores hold these texts; a key that changed would lose their
// progress, so each is written out here once, letter by letter.
struct KeyCase {
    std::string key;
    const char* stored_as;
};

TEST(GameKeys, EachKeyIsTheTextPlayersStoresHold) {
    // Levels count from 0 and are written without padding, while nails count from 1. For example,
    // level 3 with nail 2 gives Level3Nail2_Color. Two-digit and three-digit levels are included
    // to show that the number is written out in full.
    const KeyCase cases[] = {
        {store_key::kConsent, "consent"},
        {store_key::kSkipSpa, "skip_btn"},
        {store_key::kStars, "Stars"},
        {store_key::kStarsSet, "stars_set"},
        {store_key::kFirst, "First"},
        {store_key::kLevels, "Levels"},
        {store_key::level(0), "Level0"},
        {store_key::level(19), "Level19"},
        {store_key::level(120), "Level120"},
        {store_key::level_hand(0), "Level0Hand"},
        {store_key::level_nail_style(12), "Level12Nail_Style"},
        {store_key::nail_color(3, 2), "Level3Nail2_Color"},
        {store_key::nail_pattern(0, 1), "Level0Nail1_Pattern"},
        {store_key::nail_pattern_size_x(19, 5), "Level19Nail5_Pattern_SizeX"},
        {store_key::nail_pattern_size_y(7, 4), "Level7Nail4_Pattern_SizeY"},
        {store_key::nail_pattern_color(10, 3), "Level10Nail3_Pattern_Color"},
        {store_key::nail_sticker(1, 5), "Level1Nail5_Sticker"},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(c.key, c.stored_as);
}

// Every level owns its completion key, 2 design keys and 6 per nail; none
// may meet another level's key or a bookkeeping key, or two levels would
// share their designs.
TEST(GameKeys, TheLevelKeysOfAllLevelsAreDistinct) {
    std::set<std::string> keys = {store_key::kConsent,  store_key::kSkipSpa, store_key::kStars,
                                  store_key::kStarsSet, store_key::kFirst,   store_key::kLevels};
    // A set drops duplicates, so this separate count of keys put in exceeds the set's size as soon
    // as a level key repeats one that is already there.
    std::size_t written = keys.size();
    for (int i = 0; i < kLevelCount; ++i) {
        std::vector<std::string> level = {store_key::level(i), store_key::level_hand(i),
                                          store_key::level_nail_style(i)};
        for (int k = 1; k <= kNailCount; ++k)
            for (const std::string& key :
                 {store_key::nail_color(i, k), store_key::nail_pattern(i, k),
                  store_key::nail_pattern_size_x(i, k), store_key::nail_pattern_size_y(i, k),
                  store_key::nail_pattern_color(i, k), store_key::nail_sticker(i, k)})
                level.push_back(key);
        // 3 keys for the level plus 6 for each of 5 nails make 33. A new kind of key must be added
        // to the lists above and to this number.
        EXPECT_EQ(level.size(), 33u);
        keys.insert(level.begin(), level.end());
        written += level.size();
    }
    EXPECT_EQ(keys.size(), written);
}

TEST(GameKeys, ScreensAndDestinationsAreTheNamesTheScenesUse) {
    const int indices[] = {screen::kTitleSplash,    screen::kConsentSplash, screen::kMainMenu,
                           screen::kLoading,        screen::kHandSpa,       screen::kModeSelection,
                           screen::kMatchSelection, screen::kMatchPlay,     screen::kFreeMode};
    // The array follows the order of the screens, so each constant must equal its own position,
    // from 0 for the title splash to 8 for free mode.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(indices[i], i);
    EXPECT_STREQ(destination::kSpa, "spa");
    EXPECT_STREQ(destination::kMatchSelect, "match_Select");
    EXPECT_STREQ(destination::kFreeSelect, "free_select");
    EXPECT_STREQ(destination::kSelection, "selection");
    EXPECT_STREQ(design_mode::kFree, "Free");
    EXPECT_STREQ(design_mode::kMatch, "Match");
}

}  // namespace
