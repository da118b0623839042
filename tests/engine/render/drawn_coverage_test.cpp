/*
 * Checks that coverage is counted from the pixels a picture really fills, and that another drawing
 * is reported only when it is drawn later and visibly lands on them. The fixture places sprites in
 * a scene, marks one sprite's pixels in a Coverage, and passes that with the sprite's layer and
 * order to drawn_over. Every table or loop case builds its own fixture, so no sprite is carried
 * from one case to the next.
 */
#include "engine/render/drawn_coverage.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// A 2 x 2 unit disc (transparent corners) at the centre of a 1280 x 720
// screen (120 pixels a unit), and squares laid over or beside it.
struct CoverFixture : testing::EngineFixture {
    Texture disc = testing::oval_texture(32, 32);
    Texture solid = testing::make_texture("solid", 8, 8, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Sprite disc_sprite = testing::sprite_of(disc, 16);
    Sprite solid_sprite = testing::sprite_of(solid, 8);  // 1 x 1 unit

    CoverFixture() { engine.camera.set_screen(1280, 720); }

    // The renderer keeps a pointer to the sprite, so pass one that outlives it, such as a fixture
    // member.
    SpriteRenderer& put(const char* name, const Sprite& sprite, Vec2 at, int order) {
        Object& o = scene->create(name);
        o.transform().set_local_position({at.x, at.y, 0});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = &sprite;
        r.sorting_order = order;
        return r;
    }
    std::vector<Overlap> over(const SpriteRenderer& below) {
        Coverage covered(engine.camera);
        add_drawn(engine.camera, below, covered);
        // The filter drops the sprite's own object, so it cannot be reported as covering itself.
        return drawn_over(engine, covered, below.sorting_layer, below.sorting_order,
                          [&](const Object& o, const Component&) { return &o != &below.object(); });
    }
};

TEST(DrawnCoverage, CountsThePixelsOfThePictureNotOfItsBox) {
    CoverFixture f;
    SpriteRenderer& disc = f.put("Disc", f.disc_sprite, {0, 0}, 0);
    Coverage covered(f.engine.camera);
    add_drawn(f.engine.camera, disc, covered);
    // A disc of radius 120 pixels, not its 240 x 240 box.
    EXPECT_NEAR(covered.count(), 3.14159 * 120 * 120, 600);
    EXPECT_TRUE(covered.at(640, 360));
    // This point is about 163 pixels from the centre, beyond the radius of 120 but still inside
    // the box.
    EXPECT_FALSE(covered.at(640 - 115, 360 - 115)) << "a transparent corner counted";
}

TEST(DrawnCoverage, FindsWhatIsDrawnOverAndNotWhatIsBelowOrBeside) {
    struct Case {
        const char* what;
        Vec2 at;
        int order;
        float alpha;
        bool over;
    };
    // The corner square starts at 1.25 - 0.5 = 0.75 on both axes. Its nearest point is 1.06 units
    // from the centre, so it enters the disc's box but misses the disc.
    const Case cases[] = {
        {"a square over the middle", {0, 0}, 1, 1, true},
        {"the same square drawn below", {0, 0}, -1, 1, false},
        {"a square in a transparent corner", {1.25f, 1.25f}, 1, 1, false},
        {"a square beside the disc", {1.6f, 0}, 1, 1, false},
        {"a faded square over the middle", {0, 0}, 1, 0.3f, false},
    };
    for (const Case& c : cases) {
        CoverFixture f;
        SpriteRenderer& disc = f.put("Disc", f.disc_sprite, {0, 0}, 0);
        f.put("Square", f.solid_sprite, c.at, c.order).tint = {1, 1, 1, c.alpha};
        std::vector<Overlap> found = f.over(disc);
        EXPECT_EQ(!found.empty(), c.over) << c.what << describe(found);
        // EXPECT_EQ does not stop the test, so the emptiness check guards found[0].
        if (c.over && !found.empty()) {
            EXPECT_EQ(found[0].what, "Square");
            EXPECT_NEAR(found[0].pixels, 120 * 120, 250) << c.what;
        }
    }
}

TEST(DrawnCoverage, AMaskedDrawingCoversOnlyWhereItsMaskLetsItShow) {
    // The square spans -0.5 to 0.5. A mask at 0 shows all of it, while one at 1.6 starts at 1.1
    // and shows none.
    for (Vec2 mask_at : {Vec2{0, 0}, Vec2{1.6f, 0}}) {
        CoverFixture f;
        SpriteRenderer& disc = f.put("Disc", f.disc_sprite, {0, 0}, 0);
        SpriteRenderer& square = f.put("Square", f.solid_sprite, {0, 0}, 1);
        Object& clip = f.scene->create("Clip");
        clip.transform().set_local_position({mask_at.x, mask_at.y, 0});
        clip.add<SpriteMask>().sprite = &f.solid_sprite;
        square.mask_interaction = MaskInteraction::VisibleInsideMask;
        square.mask = &clip;
        const bool over = !f.over(disc).empty();
        EXPECT_EQ(over, mask_at.x == 0) << "the mask at " << mask_at.x;
    }
}

}  // namespace
}  // namespace lq
