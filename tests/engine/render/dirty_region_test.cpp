/*
 * Checks how the parts of a picture that need drawing again are found. changed_regions compares
 * the item lists of two frames and gives rectangles, which are judged by what they cover, their
 * total area and their overlap, so that how they are cut up stays free. Texture keeps a record of
 * damage by version, and damage_since joins what was recorded after a given one.
 */
#include "engine/render/dirty_region.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// The item is a square with its least corner at x, y. The print is set by hand and does not follow
// from the place, so a case that moves an item has to give it a new print too.
ItemPrint at(std::uint64_t print, float x, float y, float size = 10) {
    ItemPrint item;
    item.print = print;
    item.box = {{x, y}, {x + size, y + size}};
    return item;
}

// Whether the regions cover every pixel of `box`, tested on a grid of its pixel centres.
bool covered(const std::vector<Rect>& regions, const Rect& box) {
    // Stepping from half a pixel in, a box from 10 to 20 is tested at 10.5 up to 19.5. A region
    // that ends exactly on the box's edge therefore covers it, however contains treats points on
    // an edge.
    for (float y = box.min.y + 0.5f; y < box.max.y; ++y)
        for (float x = box.min.x + 0.5f; x < box.max.x; ++x) {
            bool in = false;
            for (const Rect& r : regions) in = in || r.contains({x, y});
            if (!in) return false;
        }
    return true;
}

// Overlaps are counted twice, so regions that overlap can also break a tight limit.
float area(const std::vector<Rect>& regions) {
    float a = 0;
    for (const Rect& r : regions) a += (r.max.x - r.min.x) * (r.max.y - r.min.y);
    return a;
}

TEST(ChangedRegions, CoverWhatCameWentOrMovedPastAnotherAndNothingElse) {
    const std::vector<ItemPrint> before = {at(1, 0, 0, 100), at(2, 10, 10), at(3, 15, 15),
                                           at(4, 60, 60), at(4, 80, 80)};
    struct Case {
        const char* what;
        std::vector<ItemPrint> now;
        std::vector<Rect> must_cover;
        float most_area;
    };
    // The moved item goes from x 10 to 20 to x 12 to 22 in the same rows, so both places together
    // are 12 by 10. In the last case the two items with print 4 go as well, but they lie inside
    // the 100 by 100 backdrop and add nothing to its 10000.
    const Case cases[] = {
        {"nothing changed", before, {}, 0},
        {"an item moved (its print changed)",
         {at(1, 0, 0, 100), at(5, 12, 10), at(3, 15, 15), at(4, 60, 60), at(4, 80, 80)},
         {before[1].box, {{12, 10}, {22, 20}}},
         12 * 10},
        {"an item went",
         {at(1, 0, 0, 100), at(2, 10, 10), at(4, 60, 60), at(4, 80, 80)},
         {before[2].box},
         100},
        {"two overlapping items swapped",
         {at(1, 0, 0, 100), at(3, 15, 15), at(2, 10, 10), at(4, 60, 60), at(4, 80, 80)},
         {{{15, 15}, {20, 20}}},  // where they overlap; either may count as the one that moved
         100},
        {"alike items swapped places: the same pixels", before, {}, 0},
        {"the backdrop went: all of it", {at(2, 10, 10), at(3, 15, 15)}, {before[0].box}, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Rect> regions = changed_regions(before, c.now);
        for (const Rect& box : c.must_cover) EXPECT_TRUE(covered(regions, box));
        EXPECT_LE(area(regions), c.most_area) << "no more than the change";
    }
}

TEST(ChangedRegions, MergeIntoAFewDisjointRectangles) {
    std::vector<ItemPrint> before, now;
    // Each item gets a new print and moves 3 to the right, so all the old and new boxes need
    // drawing. The first pair spans x 0 to 13 and the next starts at 40: twenty separate patches,
    // which fit into four regions only if the gaps between some of them are taken in.
    for (int i = 0; i < 20; ++i) {
        before.push_back(at(static_cast<std::uint64_t>(i + 1), 40.0f * i, 5.0f * (i % 3)));
        now.push_back(at(static_cast<std::uint64_t>(i + 100), 40.0f * i + 3, 5.0f * (i % 3)));
    }
    std::vector<Rect> regions = changed_regions(before, now, 4);
    EXPECT_LE(regions.size(), 4u);
    for (const ItemPrint& p : before) EXPECT_TRUE(covered(regions, p.box));
    for (const ItemPrint& p : now) EXPECT_TRUE(covered(regions, p.box));
    for (std::size_t a = 0; a < regions.size(); ++a)
        for (std::size_t b = a + 1; b < regions.size(); ++b)
            EXPECT_FALSE(overlaps(regions[a], regions[b])) << "no pixel is drawn twice";
}

// A canvas's damage is known only while every version since is on record.
TEST(TextureDamage, IsTheUnionSinceAVersionWhileNoChangeWentUnrecorded) {
    Texture canvas;
    canvas.width = canvas.height = 64;
    canvas.render_target = true;
    // Each call of damaged raises the version by one, so start + 1 below is the canvas after the
    // first change and before the second.
    std::uint64_t start = canvas.version;
    canvas.damaged({{2, 2}, {6, 6}});
    canvas.damaged({{40, 10}, {44, 20}});
    Rect r;
    ASSERT_TRUE(canvas.damage_since(start, r));
    // The result is one rectangle around both changes, from 2, 2 to 44, 20, with the untouched
    // ground between them included.
    EXPECT_EQ(r.min, (Vec2{2, 2}));
    EXPECT_EQ(r.max, (Vec2{44, 20}));
    ASSERT_TRUE(canvas.damage_since(start + 1, r));
    EXPECT_EQ(r.min, (Vec2{40, 10}));
    // The answer is false both when nothing changed and when the damage is unknown, so a caller
    // has to compare versions to tell these apart.
    EXPECT_FALSE(canvas.damage_since(canvas.version, r)) << "nothing since";
    ++canvas.version;  // a change with no record of where
    EXPECT_FALSE(canvas.damage_since(start, r));
    canvas.damaged({{0, 0}, {1, 1}});
    EXPECT_FALSE(canvas.damage_since(start, r)) << "the unrecorded change is still in between";
    // This version already includes the unrecorded change, so only the recorded one lies after it
    // and the damage is known again.
    EXPECT_TRUE(canvas.damage_since(canvas.version - 1, r));
    for (std::size_t i = 0; i < Texture::kDamageKept; ++i) canvas.damaged({{0, 0}, {1, 1}});
    EXPECT_FALSE(canvas.damage_since(start + 2, r)) << "too far back";
}

}  // namespace
}  // namespace lq
