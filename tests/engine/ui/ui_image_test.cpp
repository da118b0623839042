/*
 * Checks the size an image takes and the quad it puts in the draw list. Sprite rectangles are in
 * texture pixels, sizes are in canvas units and vertices are in world units, so the expected
 * numbers convert between the three.
 */
#include "engine/ui/ui_image.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace lq {
namespace {

using UiImageTest = testing::UiFixture;

TEST_F(UiImageTest, NativeSizeIsTheSpritesPixelsAtTenEighty) {
    Texture texture;
    texture.width = 400;
    texture.height = 300;
    // The sprite covers 300 x 150 pixels of its texture; at 1.5 pixels a unit that is 200 x 100.
    Sprite sprite{"Panel", &texture, {{100, 0}, {400, 150}}};
    // The local name hides the fixture's image() even in its own initialiser, hence this->.
    UiImage& image = *this->image("Panel", {0, 0}, {0, 0}).get<UiImage>();
    image.sprite = &sprite;
    EXPECT_EQ(image.drawn_size(), (Vec2{200, 100}));
    image.size = {50, 0};
    EXPECT_EQ(image.drawn_size(), (Vec2{50, 0})) << "a size given in one axis is a size";
}

TEST_F(UiImageTest, DrawsItsRectAroundThePivotInTheInterfacePass) {
    Texture texture;
    texture.width = 200;
    texture.height = 100;
    Sprite sprite{"Half", &texture, {{0, 50}, {100, 100}}};
    UiImage& image = *this->image("Badge", {120, 0}, {240, 120}).get<UiImage>();
    // The pivot is the top left corner, so the rect runs right and down from (120, 0): x from 120
    // to 360, y from -120 to 0.
    image.pivot = {0, 1};
    image.tint = {1, 0, 0, 0.5f};
    struct Case {
        const Sprite* sprite;
        const Texture* texture;
        Rect uv;
    };
    for (const Case& c : {Case{&sprite, &texture, {{0, 0.5f}, {0.5f, 1}}},
                          Case{nullptr, nullptr, {{0, 0}, {1, 1}}}}) {
        image.sprite = c.sprite;
        DrawList list;
        image.collect(list);
        ASSERT_EQ(list.items().size(), 1u);
        const DrawItem& item = list.items()[0];
        EXPECT_TRUE(item.ui);
        EXPECT_EQ(item.texture, c.texture);
        const float u = Camera::kCanvasUnit;
        const Vertex& bottom_left = item.vertices[0];
        const Vertex& top_right = item.vertices[2];
        EXPECT_NEAR(bottom_left.position.x, 120 * u, 1e-5);
        EXPECT_NEAR(bottom_left.position.y, -120 * u, 1e-5);
        EXPECT_NEAR(top_right.position.x, 360 * u, 1e-5);
        EXPECT_NEAR(top_right.position.y, 0, 1e-5);
        // Texture rows count downwards, so the bottom of the quad takes the larger v.
        EXPECT_EQ(bottom_left.uv, (Vec2{c.uv.min.x, c.uv.max.y}));
        EXPECT_EQ(top_right.uv, (Vec2{c.uv.max.x, c.uv.min.y}));
        EXPECT_EQ(bottom_left.color, image.tint);
    }
}

}  // namespace
}  // namespace lq
