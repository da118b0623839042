/*
 * Opens the level list on a simulated store and checks the two ways its tiles come about: drawn at
 * random and stored on a first visit, or rebuilt from the stored keys on later ones. A test that
 * needs a later visit takes the values left by a first screen, sometimes edits them, and hands
 * them to a second screen. Tiles are compared through a text that describes their visible layers,
 * so a difference in any of them shows as a plain string mismatch. The remaining tests cover
 * counts, list lengths and stored values outside what the lists offer.
 */
#include "game/match/LevelCreater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/shell/ColorText.h"
#include "game/shell/GameKeys.h"
#include "tests/game/match/level_screen.h"

namespace {
using match_test::LevelScreen;
using match_test::SpriteSet;

// Everything a player sees of a tile, layer by layer.
std::string look(lq::Object& tile) {
    // The caption comes first and the hand sprite second; the first-visit test relies on this
    // order when it cuts the caption off.
    std::string out =
        LevelScreen::caption(tile) + " " + LevelScreen::image(*tile.child(0)).sprite_name();
    // Child 0 of a tile is the hand, so the nails are children 1 to 5, the same numbers the stored
    // keys use.
    for (int n = 1; n <= 5; ++n) {
        lq::Object& nail = *tile.child(n);
        out += " | " + LevelScreen::image(nail).sprite_name();
        for (int layer = 0; layer < 4; ++layer) {
            lq::UiImage& image = LevelScreen::layer(tile, n, layer);
            out += " " + image.sprite_name() + " " + color_text(image.tint);
        }
        // The pattern's size is the scale of the nail's child 1. std::to_string prints six
        // decimals, so smaller differences in scale do not count as a different look.
        lq::Vec3 scale = nail.child(1)->transform().local_scale();
        out += " " + std::to_string(scale.x) + "x" + std::to_string(scale.y);
    }
    return out;
}

// Keeps the tiles in list order, so comparing two results also catches tiles that changed places.
std::vector<std::string> looks(const LevelScreen& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.container->child_count(); ++i) out.push_back(look(s.tile(i)));
    return out;
}

TEST(LevelCreater, FirstVisitDrawsTwentyLevelsAndStoresEveryKey) {
    SpriteSet sprites;
    LevelScreen s(sprites);
    s.open();

    // Must stop the test on failure, since the loops below index tiles 0 to 19.
    ASSERT_EQ(s.container->child_count(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(s.tile(i).name(), store_key::level(i));
        EXPECT_EQ(LevelScreen::caption(s.tile(i)), "Level " + std::to_string(i + 1));
    }
    // Each level has 2 keys of its own and 6 for each of 5 nails, 32 in all. Twenty levels give
    // 640, and the four keys read below make 644.
    EXPECT_EQ(s.store->values().size(), 644u);
    EXPECT_EQ(s.store->get_int(store_key::kStars), 20);
    EXPECT_EQ(s.store->get_int(store_key::kStarsSet), 1);
    EXPECT_EQ(s.store->get_int(store_key::kFirst), 1);
    EXPECT_EQ(s.store->get_int(store_key::kLevels), 20);
    EXPECT_EQ(s.star_text->text, "20");
    // One frame wrote them all, so one commit made them durable together.
    EXPECT_EQ(s.store->written.size(), 644u);

    // What the store holds is what the tile shows, by the studio's names of
    // the previews.
    for (int i = 0; i < 20; ++i) {
        lq::Object& tile = s.tile(i);
        int hand = s.store->get_int(store_key::level_hand(i));
        int shape = s.store->get_int(store_key::level_nail_style(i));
        EXPECT_EQ(LevelScreen::image(*tile.child(0)).sprite, s.creater->hands.at(hand));
        // Indexed by k - 1: nail 1 takes the thumb list, nails 2 to 5 the four finger lists. One
        // stored shape index serves all five, so the lists have to stay in the same order.
        const LevelCreater::Sprites* shapes[] = {&s.creater->thumb, &s.creater->finger1,
                                                 &s.creater->finger2, &s.creater->finger3,
                                                 &s.creater->finger4};
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("level " + std::to_string(i) + " nail " + std::to_string(k));
            EXPECT_EQ(LevelScreen::image(*tile.child(k)).sprite, shapes[k - 1]->at(shape));
            lq::UiImage& polish = LevelScreen::layer(tile, k, 0);
            lq::UiImage& pattern = LevelScreen::layer(tile, k, 1);
            EXPECT_EQ(s.store->get_string(store_key::nail_color(i, k)), color_text(polish.tint));
            EXPECT_EQ(s.store->get_string(store_key::nail_pattern_color(i, k)),
                      color_text(pattern.tint));
            // A pattern in the colour of its own polish could not be seen, so the two draws must
            // differ on each nail.
            EXPECT_FALSE(same_color(polish.tint, pattern.tint));
            // The store holds the bare name: a layer showing preview-X must have X under its key.
            // The sticker below follows the same rule.
            EXPECT_EQ("preview-" + s.store->get_string(store_key::nail_pattern(i, k)),
                      pattern.sprite_name());
            EXPECT_FLOAT_EQ(s.store->get_float(store_key::nail_pattern_size_x(i, k)),
                            match_test::kTemplatePatternScale);
            EXPECT_FLOAT_EQ(s.store->get_float(store_key::nail_pattern_size_y(i, k)),
                            match_test::kTemplatePatternScale);
            EXPECT_EQ("preview-" + s.store->get_string(store_key::nail_sticker(i, k)),
                      LevelScreen::layer(tile, k, 3).sprite_name());
            EXPECT_NE(LevelScreen::layer(tile, k, 3).sprite, nullptr);
            EXPECT_NE(LevelScreen::layer(tile, k, 2).sprite, nullptr);
        }
    }
    // Twenty random designs are not all the same.
    auto all = looks(s);
    // Cuts off the caption, whose number alone would make each look unique. Position 5 is the
    // space after "Level", so the search from 6 finds the one after the number: "Level 12 ..." is
    // cut at position 8.
    for (std::string& l : all) l = l.substr(l.find(' ', 6));
    // More than 15 of 20 leaves room for a few chance repeats, yet fails if the draws get stuck on
    // a handful of designs.
    EXPECT_GT(std::set<std::string>(all.begin(), all.end()).size(), 15u);
}

TEST(LevelCreater, ColourTextsHaveTheStoredForm) {
    SpriteSet sprites;
    LevelScreen s(sprites);
    s.open();
    for (auto& [key, value] : s.store->values()) {
        // The substring picks up both the polish keys, ending in _Color, and the pattern keys,
        // ending in _Pattern_Color.
        if (key.find("_Color") == std::string::npos) continue;
        const std::string& text = std::get<std::string>(value);
        auto parsed = parse_color_text(text);
        ASSERT_TRUE(parsed) << key << " = " << text;
        // Parsing and printing must give back the identical text, since other tests compare stored
        // colours as strings. A form that only parsed to an equal colour would not do.
        EXPECT_EQ(color_text(*parsed), text);
    }
}

TEST(LevelCreater, LaterVisitsRebuildTheSameTilesAndWriteNothing) {
    SpriteSet sprites;
    LevelScreen first(sprites);
    first.open();
    auto stored = first.store->values();
    auto seen = looks(first);

    // Two different seeds: if a later visit drew anything at random again, its tiles would hardly
    // match the stored ones both times.
    for (std::uint64_t seed : {1u, 2u}) {
        LevelScreen again(sprites, stored);
        again.engine.random.seed(seed);
        again.open();
        // Runs on for half a second so that a write made some frames after opening would be caught
        // too.
        again.run_for(0.5);
        EXPECT_EQ(looks(again), seen);
        EXPECT_EQ(again.store->values(), stored);
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // keys that were written.
        EXPECT_EQ(again.store->written, std::vector<std::string>{});
        EXPECT_EQ(again.star_text->text, "20");
    }
}

TEST(LevelCreater, StarsAreGivenOnceAndShownAsStored) {
    SpriteSet sprites;
    // The flag says the opening stars were already given, so 35 must not fall back to 20. With
    // kFirst set and a level count of 0 no tiles are made, which leaves the stars as the only
    // thing under test.
    std::map<std::string, lq::StoreValue> later = {{store_key::kStarsSet, 1},
                                                   {store_key::kStars, 35},
                                                   {store_key::kFirst, 1},
                                                   {store_key::kLevels, 0}};
    LevelScreen s(sprites, later);
    s.open();
    EXPECT_EQ(s.store->get_int(store_key::kStars), 35);
    EXPECT_EQ(s.star_text->text, "35");
}

TEST(LevelCreater, NoLevelsMeansNoTilesNowAndLater) {
    SpriteSet sprites;
    // The last argument is the level count the scene asks for; the empty braces leave the store
    // and the lists at their defaults.
    LevelScreen first(sprites, {}, {}, 0);
    first.open();
    EXPECT_EQ(first.container->child_count(), 0u);
    EXPECT_EQ(first.store->get_int(store_key::kLevels), 0);
    EXPECT_EQ(first.store->get_int(store_key::kFirst), 1);
    // A missing key also reads 0, so get_int alone can't tell a stored zero from none. The second
    // visit depends on the zero really being there.
    EXPECT_TRUE(first.store->has(store_key::kLevels));

    // A later update that asks for levels does not regenerate them.
    LevelScreen later(sprites, first.store->values(), {}, 20);
    later.open();
    EXPECT_EQ(later.container->child_count(), 0u);
    EXPECT_EQ(later.store->get_int(store_key::kLevels), 0);
}

// A scene asking for more levels than a list can show (1e5 took 2.4 GB and
// a 282 MB store; 2^31-1 failed to allocate) is held to the most a list
// may hold, and says so; a negative count is none.
TEST(LevelCreater, ALevelCountBeyondTheListsBoundIsLoweredAndSaid) {
    // The first row sits exactly on the bound, which must be accepted unchanged.
    const struct {
        int asked, made;
    } cases[] = {{LevelCreater::kMaxLevels, LevelCreater::kMaxLevels},
                 {100'000, LevelCreater::kMaxLevels},
                 {2'147'483'647, LevelCreater::kMaxLevels},
                 {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        SpriteSet sprites;
        LevelScreen s(sprites, {}, {}, c.asked);
        s.open();
        EXPECT_EQ(s.container->child_count(), static_cast<std::size_t>(c.made));
        EXPECT_EQ(s.store->get_int(store_key::kLevels), c.made);
        // The message is expected exactly when the count was changed: not for kMaxLevels itself,
        // but also for -5, which becomes 0.
        EXPECT_EQ(s.engine.log.contains("levels: Levels: Level_No " + std::to_string(c.asked) +
                                        " lowered to"),
                  c.asked != c.made);
    }
}

// An update shortened the lists: a stored index past the end shows entry 0
// and says which key held it; the rest of the tile is as stored.
TEST(LevelCreater, AShortenedListFallsBackToItsFirstEntry) {
    SpriteSet sprites;
    LevelScreen first(sprites);
    first.open();
    auto stored = first.store->values();
    // Chosen against the shorter lists below: with two hands the valid indices are 0 and 1, so 2
    // is the first one past the end. With five shapes, 7 lies past index 4.
    stored[store_key::level_hand(3)] = 2;
    stored[store_key::level_nail_style(3)] = 7;

    match_test::Lists shorter;
    shorter.hands = 2;
    shorter.shapes = 5;
    LevelScreen later(sprites, stored, shorter);
    later.open();
    ASSERT_EQ(later.container->child_count(), 20u);
    lq::Object& tile = later.tile(3);
    EXPECT_EQ(LevelScreen::image(*tile.child(0)).sprite, later.creater->hands[0]);
    EXPECT_EQ(LevelScreen::image(*tile.child(1)).sprite, later.creater->thumb[0]);
    EXPECT_EQ(LevelScreen::image(*tile.child(5)).sprite, later.creater->finger4[0]);
    // Nail 2 uses the finger1 lists. The overlay follows the same shape index as the nail, so both
    // must fall back together or the gloss would not fit the shape.
    EXPECT_EQ(LevelScreen::layer(tile, 2, 2).sprite, later.creater->finger1_overlay[0]);
    auto logged = [&](const std::string& key) {
        for (const std::string& line : later.engine.log.lines())
            if (line.find(key) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged(store_key::level_hand(3)));
    EXPECT_TRUE(logged(store_key::level_nail_style(3)));
    // The fallback is for display only. The stored 2 and 7 stay as they are.
    EXPECT_EQ(later.store->written, std::vector<std::string>{});
}

TEST(LevelCreater, UnknownStoredNamesAndColoursKeepTheTemplateLook) {
    SpriteSet sprites;
    std::map<std::string, lq::StoreValue> stored = {{store_key::kStarsSet, 1},
                                                    {store_key::kStars, 20},
                                                    {store_key::kFirst, 1},
                                                    {store_key::kLevels, 2}};
    // Two kinds of unusable colour: this one is in the stored form, while the next differs from it
    // in letter case and spacing.
    stored[store_key::nail_color(0, 2)] = std::string("RGBA(0.123, 0.456, 0.789, 1.000)");
    stored[store_key::nail_pattern_color(0, 2)] = std::string("rgba(1,1,1,1)");
    stored[store_key::nail_pattern(0, 2)] = std::string("pattern-gone");
    // A size is stored, but its pattern name is unknown, so the scale checked below must stay the
    // template's and not become 0.9.
    stored[store_key::nail_pattern_size_x(0, 2)] = 0.9f;
    stored[store_key::nail_sticker(0, 2)] = std::string("sticker-gone");
    LevelScreen s(sprites, stored);
    s.open();
    ASSERT_EQ(s.container->child_count(), 2u);
    // Level 0 has unusable values for its nail 2 and level 1 has no keys at all. Both must end up
    // looking the same.
    for (int level = 0; level < 2; ++level) {
        lq::Object& tile = s.tile(level);
        // Missing keys read 0: the first hand and the first shape.
        EXPECT_EQ(LevelScreen::image(*tile.child(0)).sprite, s.creater->hands[0]);
        EXPECT_EQ(LevelScreen::layer(tile, 2, 0).tint, match_test::kTemplateColor);
        EXPECT_EQ(LevelScreen::layer(tile, 2, 1).tint, match_test::kTemplateColor);
        EXPECT_EQ(LevelScreen::layer(tile, 2, 1).sprite, nullptr);
        EXPECT_EQ(LevelScreen::layer(tile, 2, 3).sprite, nullptr);
        EXPECT_FLOAT_EQ(tile.child(2)->child(1)->transform().local_scale().x,
                        match_test::kTemplatePatternScale);
    }
}

}  // namespace
