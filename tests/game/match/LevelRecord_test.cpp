/*
 * Saves a filled level record to an in-memory store and loads it again, to pin down both the exact
 * key names and the values. The first test spells the keys out as literals, so a renamed key fails
 * even if saving and loading still agree with each other. The second checks the round trip and
 * what a level that was never saved reads as.
 */
#include "game/match/LevelRecord.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Pattern, sticker and width differ from nail to nail, so nails saved or loaded in the wrong order
// show up.
LevelRecord sample() {
    LevelRecord r;
    r.hand = 3;
    r.nail_style = 2;
    for (std::size_t n = 0; n < r.nails.size(); ++n) {
        const std::string id = std::to_string(n);
        r.nails[n] = {"RGBA(0.1, 0.2, 0.3, 1.000)",
                      "pattern-" + id,
                      {0.5f + static_cast<float>(n), 0.25f},
                      "RGBA(1.000, 0.000, 0.000, 1.000)",
                      "sticker-" + id};
    }
    return r;
}

// Players' devices hold these keys: the record writes exactly them, with
// the types they were always written with.
TEST(LevelRecord, WritesTheStoredKeysOfItsLevelOnly) {
    lq::MemoryStore store;
    sample().save(store, 7);
    std::set<std::string> keys;
    for (const auto& [key, value] : store.values()) keys.insert(key);
    std::set<std::string> expected = {"Level7Hand", "Level7Nail_Style"};
    for (int k = 1; k <= 5; ++k)
        for (const char* suffix : {"_Color", "_Pattern", "_Pattern_SizeX", "_Pattern_SizeY",
                                   "_Pattern_Color", "_Sticker"})
            expected.insert("Level7Nail" + std::to_string(k) + suffix);
    // Equality of the sets catches an extra key as well as a missing one.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(store.get_int("Level7Hand"), 3);
    // Keys count nails from 1 and the array from 0, so Nail2 is nails[1] with a width of 0.5 + 1 =
    // 1.5, and Nail5 below holds "sticker-4".
    EXPECT_FLOAT_EQ(store.get_float("Level7Nail2_Pattern_SizeX"), 1.5f);
    EXPECT_EQ(store.get_string("Level7Nail5_Sticker"), "sticker-4");
}

TEST(LevelRecord, ReadsBackWhatItWroteAndDefaultsForMissingKeys) {
    lq::MemoryStore store;
    const LevelRecord written = sample();
    written.save(store, 0);
    const LevelRecord read = LevelRecord::load(store, 0);
    EXPECT_EQ(read.hand, written.hand);
    EXPECT_EQ(read.nail_style, written.nail_style);
    for (std::size_t n = 0; n < read.nails.size(); ++n) {
        EXPECT_EQ(read.nails[n].color, written.nails[n].color);
        EXPECT_EQ(read.nails[n].pattern, written.nails[n].pattern);
        EXPECT_EQ(read.nails[n].pattern_size, written.nails[n].pattern_size);
        EXPECT_EQ(read.nails[n].pattern_color, written.nails[n].pattern_color);
        EXPECT_EQ(read.nails[n].sticker, written.nails[n].sticker);
    }

    // Only level 0 was saved, so each read for level 1 meets a missing key: numbers come back as 0
    // and texts as empty, down to the last nail.
    const LevelRecord missing = LevelRecord::load(store, 1);
    EXPECT_EQ(missing.hand, 0);
    EXPECT_EQ(missing.nails[4].pattern, "");
    EXPECT_EQ(missing.nails[4].pattern_size, (lq::Vec2{0, 0}));
}

}  // namespace
