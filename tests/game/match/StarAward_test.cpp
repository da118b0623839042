/*
 * Checks the stars paid for a level name, which rise from 10 at Level0 to 70 at Level15 to
 * Level19.
 */
#include "game/match/StarAward.h"

#include <gtest/gtest.h>

namespace {

// The name must match exactly: a leading zero, a trailing letter, a lowercase start or a huge
// number pays 0.
TEST(StarAward, PaysMoreForLaterLevels) {
    const struct {
        const char* name;
        int stars;
    } cases[] = {
        {"Level0", 10},
        {"Level1", 20},
        {"Level2", 30},
        {"Level3", 40},
        {"Level4", 50},
        {"Level9", 50},
        {"Level10", 60},
        {"Level12", 60},
        {"Level14", 60},
        {"Level15", 70},
        {"Level19", 70},
        {"Level20", 0},
        {"Level-1", 0},
        {"Level01", 0},
        {"Level", 0},
        {"level3", 0},
        {"Level3x", 0},
        {"", 0},
        {"Level99999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(stars_for_level(c.name), c.stars) << c.name;
}

}  // namespace
