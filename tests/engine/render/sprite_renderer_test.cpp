/*
 * Checks what a SpriteRenderer hands over for drawing, without opening a window. The tests place
 * objects in an empty scene, give them a renderer that shares the fixture's one sprite, and
 * collect its draw items into a list to look at their vertices, texture coordinates and mask.
 * World bounds are asked of the renderer directly. The sprite's origin is its lower-left corner,
 * so expected numbers follow from an object's position by simple sums.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

struct SpriteFixture : testing::EngineFixture {
    // 32 pixels at 16 to the unit give the sprite its 2 units a side.
    Texture texture = testing::quadrants_texture(32);
    Sprite sprite = testing::sprite_of(texture, 16, {0, 0});  // 2 x 2 units from its lower-left

    SpriteRenderer& renderer_on(Object& o) {
        auto& r = o.add<SpriteRenderer>();
        // The renderer points at the fixture's sprite, so a test may still change that sprite, as
        // the tiling one does, before it collects.
        r.sprite = &sprite;
        return r;
    }
    std::vector<DrawItem> collect(const SpriteRenderer& r) {
        DrawList list;
        r.collect(list);
        // Returned by value, because the list ends with this call.
        return list.items();
    }
};

TEST(RenderSprite, WorldBoundsFollowTheWholeChainOfTransforms) {
    SpriteFixture f;
    Object& parent = f.scene->create("Parent");
    parent.transform().set_local_position({1, 2, 0});
    parent.transform().set_local_rotation({0, 0, 90});
    parent.transform().set_local_scale({2, 1, 1});
    Object& child = parent.add_child(std::make_unique<Object>("Child"));
    child.transform().set_local_position({1, 0, 0});
    child.transform().set_local_scale({1, 0.5f, 1});
    // The child's box is x 1 to 3, y 0 to 1 in its parent. Doubling x gives 2 to 6, the quarter
    // turn makes that x -1 to 0, y 2 to 6, and the move by (1, 2) ends at x 0 to 1, y 4 to 8.
    Rect b = f.renderer_on(child).world_bounds();
    // The 2 x 1 local box starts 1 along the parent's x, which is doubled
    // and turned to point up.
    EXPECT_NEAR(b.min.x, 0, 1e-5);
    EXPECT_NEAR(b.max.x, 1, 1e-5);
    EXPECT_NEAR(b.min.y, 4, 1e-5);
    EXPECT_NEAR(b.max.y, 8, 1e-5);
}

TEST(RenderSprite, ATilingPictureDrawsARingOfCopiesAroundItself) {
    SpriteFixture f;
    f.sprite.tiles = true;
    Object& o = f.scene->create("O");
    o.transform().set_local_position({1, 0, 0});
    std::vector<DrawItem> items = f.collect(f.renderer_on(o));
    ASSERT_EQ(items.size(), 1u) << "one drawing, so one mask clips it all";
    // Three rows of three copies, each of two triangles with their own six vertices.
    ASSERT_EQ(items[0].vertices.size(), 9u * 6u);
    // The 2 x 2 picture from (1, 0), with copies from (-1, -2) to (5, 4).
    Rect b = DrawList::bounds(items[0].vertices, Affine2{});
    EXPECT_NEAR(b.min.x, -1, 1e-5);
    EXPECT_NEAR(b.min.y, -2, 1e-5);
    EXPECT_NEAR(b.max.x, 5, 1e-5);
    EXPECT_NEAR(b.max.y, 4, 1e-5);
    for (std::size_t k = 0; k < 6; ++k)  // the picture itself comes first, where it always was
        EXPECT_GE(items[0].vertices[k].position.x, 1 - 1e-5);
}

TEST(RenderSprite, MirroringSwapsTheTextureLeftForRight) {
    SpriteFixture f;
    Object& o = f.scene->create("O");
    SpriteRenderer& r = f.renderer_on(o);
    r.flip_x = true;
    std::vector<DrawItem> items = f.collect(r);
    ASSERT_EQ(items.size(), 1u);
    // The object stands at the origin, so the picture spans x 0 to 2 with its middle at 1. Its
    // vertices lie on the edges, where u is exactly 0 or 1, so no tolerance is needed.
    for (const Vertex& v : items[0].vertices)
        EXPECT_EQ(v.uv.x, v.position.x < 1 ? 1 : 0) << "at x " << v.position.x;
}

TEST(RenderSprite, MaskInteractionClipsByTheNamedMaskOnlyWhileItIsOn) {
    // Missing means that the layer names no mask; the mask object itself is in the scene all the
    // same.
    enum class MaskState { Missing, On, Inactive, Disabled };
    struct Case {
        MaskInteraction interaction;
        MaskState state;
        bool drawn;
        bool clipped;
    };
    // A mask that is off hides a layer meant to be inside it, and leaves a layer meant to be
    // outside it whole and unclipped.
    const Case cases[] = {
        {MaskInteraction::None, MaskState::On, true, false},
        {MaskInteraction::VisibleInsideMask, MaskState::On, true, true},
        {MaskInteraction::VisibleOutsideMask, MaskState::On, true, true},
        // Nothing drawn the mask, so there is nothing to be inside of.
        {MaskInteraction::VisibleInsideMask, MaskState::Missing, false, false},
        {MaskInteraction::VisibleInsideMask, MaskState::Inactive, false, false},
        {MaskInteraction::VisibleInsideMask, MaskState::Disabled, false, false},
        {MaskInteraction::VisibleOutsideMask, MaskState::Inactive, true, false},
    };
    for (const Case& c : cases) {
        // c refers into the array, so the difference of addresses is the row's index.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        SpriteFixture f;
        Object& mask = f.scene->create("Mask");
        auto& m = mask.add<SpriteMask>();
        m.sprite = &f.sprite;
        if (c.state == MaskState::Inactive) mask.set_active(false);
        if (c.state == MaskState::Disabled) m.set_enabled(false);
        SpriteRenderer& r = f.renderer_on(f.scene->create("Layer"));
        r.mask_interaction = c.interaction;
        if (c.state != MaskState::Missing) r.mask = Ref<Object>(&mask);
        std::vector<DrawItem> items = f.collect(r);
        ASSERT_EQ(items.size(), c.drawn ? 1u : 0u);
        // A row that draws nothing has no first item to look at.
        if (!c.drawn) continue;
        // The layer names the mask's object, but the draw item must carry the SpriteMask component
        // found on it.
        EXPECT_EQ(items[0].mask, c.clipped ? &m : nullptr);
        EXPECT_EQ(items[0].mask_outside,
                  c.clipped && c.interaction == MaskInteraction::VisibleOutsideMask);
    }
}

}  // namespace
}  // namespace lq
