/*
 * Checks how a mesh on an object becomes a draw item: the quad's corners and texture coordinates,
 * the triangles left after culling, and the bounds, material and order it passes on. The renderer
 * is called directly, without the frame collector, so sorting and view culling play no part.
 */
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

// Returns the items by value because the list they come from ends with this call.
std::vector<DrawItem> collect(const MeshRenderer& r) {
    DrawList list;
    r.collect(list);
    return list.items();
}

TEST(RenderMesh, QuadShowsTheTextureUprightAcrossItsSize) {
    // The quad is centred on its origin, so each corner lies half the size away: 5.12 / 2 = 2.56
    // across and 2.56 / 2 = 1.28 up or down.
    Mesh quad = Mesh::quad(5.12f, 2.56f);
    ASSERT_EQ(quad.vertices.size(), quad.uvs.size());
    for (std::size_t i = 0; i < quad.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(std::abs(quad.vertices[i].x), 2.56f);
        EXPECT_FLOAT_EQ(std::abs(quad.vertices[i].y), 1.28f);
        // Texture row 0 (the canvas's top) at the top of the quad.
        EXPECT_EQ(quad.uvs[i].y, quad.vertices[i].y > 0 ? 0 : 1);
        EXPECT_EQ(quad.uvs[i].x, quad.vertices[i].x > 0 ? 1 : 0);
    }
}

TEST(RenderMesh, CullModeDropsFacesByTheirWindingOnScreen) {
    struct Case {
        CullMode cull;
        bool mirrored;
        std::size_t triangles;
    };
    const Case cases[] = {
        {CullMode::Off, false, 2},   {CullMode::Off, true, 2},
        {CullMode::Back, false, 2},  {CullMode::Back, true, 0},  // a mirrored quad shows its back
        {CullMode::Front, false, 0}, {CullMode::Front, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.cull)) + (c.mirrored ? " mirrored" : ""));
        testing::EngineFixture f;
        Material material;
        material.cull = c.cull;
        Object& o = f.scene->create("Quad");
        // A negative x scale reverses the winding of both triangles on screen, so the face that
        // counts as the front becomes the back.
        o.transform().set_local_scale({c.mirrored ? -1.0f : 1.0f, 1, 1});
        auto& r = o.add<MeshRenderer>();
        r.mesh = Mesh::quad(1, 1);
        r.material = &material;
        std::vector<DrawItem> items = collect(r);
        // A fully culled quad may yield no item at all or an item without vertices; both count as
        // zero triangles. Otherwise three vertices make one triangle.
        std::size_t drawn = items.empty() ? 0 : items[0].vertices.size() / 3;
        EXPECT_EQ(drawn, c.triangles);
    }
}

TEST(RenderMesh, BoundsAndSortingFollowTheObject) {
    testing::EngineFixture f;
    Material material;
    Object& o = f.scene->create("Quad");
    o.transform().set_local_position({1, -1, 0});
    o.transform().set_local_scale({2, 3, 1});
    auto& r = o.add<MeshRenderer>();
    r.mesh = Mesh::quad(1, 1);
    r.material = &material;
    r.sorting_order = 7;
    // The unit quad is scaled first and then moved. In x it spans 1 - 1 to 1 + 1, or 0 to 2; in y
    // it spans -1 - 1.5 to -1 + 1.5, or -2.5 to 0.5.
    Rect b = r.world_bounds();
    EXPECT_EQ(b.min, (Vec2{0, -2.5f}));
    EXPECT_EQ(b.max, (Vec2{2, 0.5f}));
    std::vector<DrawItem> items = collect(r);
    ASSERT_EQ(items.size(), 1u);
    // The item points at the very material given to the renderer, so that material must outlive
    // the draw list.
    EXPECT_EQ(items[0].material, &material);
    EXPECT_EQ(items[0].order, 7);
}

}  // namespace
}  // namespace lq
