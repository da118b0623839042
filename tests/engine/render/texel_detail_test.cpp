/*
 * Checks how many pixels a texel covers once a quad is drawn, working from vertices alone. The
 * expected value is the largest stretch in any direction, unchanged by rotation, and zero where no
 * triangle has area.
 */
#include "engine/render/texel_detail.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lq {
namespace {

// A 100 x 50 texel picture on the world rectangle `local`, mapped by `world`
// and drawn one world unit to one pixel.
float detail_of(const Affine2& world, Rect local, Rect uv = {{0, 0}, {1, 1}}) {
    std::vector<Vertex> quad = DrawList::quad(world, local, uv, Color{1, 1, 1, 1});
    return pixels_per_texel(quad, Affine2{}, 100, 50);
}

TEST(RenderTexelDetail, TheMostPixelsOneTexelSpansInAnyDirection) {
    Rect half{{0, 0}, {50, 25}};
    EXPECT_NEAR(detail_of(Affine2{}, half), 0.5f, 1e-4f) << "drawn at half its size";
    EXPECT_NEAR(detail_of(Affine2::scale({4, 1}), half), 2.0f, 1e-4f)
        << "stretched one way: the stretch that way counts";
    float turn = 0.6f;
    Affine2 turned{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 7, 3};
    EXPECT_NEAR(detail_of(turned, half), 0.5f, 1e-4f) << "turning changes nothing";
    // These uvs pick 25 x 25 texels for 50 x 25 pixels: 2 pixels a texel across and 1 upwards, so
    // the larger, 2, is expected.
    EXPECT_NEAR(detail_of(Affine2{}, half, {{0, 0}, {0.25f, 0.5f}}), 2.0f, 1e-4f)
        << "a quarter of the picture over the same pixels";
}

TEST(RenderTexelDetail, TrianglesWithoutAreaCountForNothing) {
    Vertex v{{0, 0}, {1, 1, 1, 1}, {0.5f, 0.5f}};
    EXPECT_EQ(pixels_per_texel({v, v, v}, Affine2{}, 100, 50), 0.0f);
    EXPECT_EQ(pixels_per_texel({}, Affine2{}, 100, 50), 0.0f);
}

}  // namespace
}  // namespace lq
