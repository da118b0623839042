/*
 * Checks the two steps that find where a picture surely hides what is behind it. opaque_core looks
 * at a picture's alpha and gives a fully opaque rectangle in texture coordinates; opaque_pixels
 * carries such a rectangle through a drawn quad to whole screen pixels. The first test draws
 * shapes from a predicate and uses the same predicate to judge the core, while the second feeds in
 * a fixed core, so neither step depends on the other.
 */
#include "engine/render/opaque_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lq {
namespace {

// A w x h picture, opaque where `inside` says, transparent elsewhere.
template <class Inside>
std::vector<std::uint8_t> picture(int w, int h, Inside inside) {
    // Everything starts at zero and only the fourth byte, alpha, is raised, so the shape lives in
    // alpha alone.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x, y)) px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = 255;
    return px;
}

// Every texel a bilinear sample inside `core` (texture coordinates) reads is opaque.
template <class Inside>
bool only_opaque_read(Rect core, int w, int h, Inside inside) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // A bilinear sample reads texels whose centres are less than one texel away on each
            // axis, so the core is widened by that much. With 64 texels and an edge at 0.25, texel
            // 15 (centre 0.242) is checked and texel 14 (0.227) is not.
            bool near = u > core.min.x - 1.0f / w && u < core.max.x + 1.0f / w &&
                        v > core.min.y - 1.0f / h && v < core.max.y + 1.0f / h;
            if (near && !inside(x, y)) return false;
        }
    return true;
}

TEST(RenderOpaqueCore, CardsDiscsAndSoftPicturesHoldTheCoresTheirShapesAllow) {
    struct Case {
        const char* name;
        int w, h;
        bool (*inside)(int, int);
        float least_share;  // of the picture the core holds at least
    };
    // The shares leave some slack: the framed card is 52 x 72 of 60 x 80, or 0.78, and the disc's
    // largest square is about 0.44. With the caption cut out, the 50 rows above it make 0.625,
    // while a core kept symmetric about the centre would reach only 0.25.
    const Case cases[] = {
        {"a card inset by a frame of 4", 60, 80,
         [](int x, int y) { return x >= 4 && x < 56 && y >= 4 && y < 76; }, 0.7f},
        {"a disc", 64, 64,
         [](int x, int y) { return std::hypot(x + 0.5f - 32, y + 0.5f - 32) < 30; }, 0.35f},
        {"a card with its caption cut out below the middle", 60, 80,
         [](int x, int y) { return !(y >= 50 && y < 60 && x >= 10 && x < 50); }, 0.4f},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> px = picture(c.w, c.h, c.inside);
        Rect core = opaque_core(px.data(), c.w, c.h);
        ASSERT_FALSE(core.empty()) << c.name;
        EXPECT_TRUE(only_opaque_read(core, c.w, c.h, c.inside)) << c.name;
        float share = (core.max.x - core.min.x) * (core.max.y - core.min.y);
        EXPECT_GE(share, c.least_share) << c.name;
    }
    std::vector<std::uint8_t> ring =
        picture(32, 32, [](int x, int y) { return std::abs(x - 16) > 8 || std::abs(y - 16) > 8; });
    EXPECT_TRUE(opaque_core(ring.data(), 32, 32).empty()) << "a clear centre has no core";
    std::vector<std::uint8_t> glow(32 * 32 * 4, 200);
    EXPECT_TRUE(opaque_core(glow.data(), 32, 32).empty()) << "translucent all over";
}

TEST(RenderOpaqueCore, PixelsCoveredAreWholeAndInsideTheCoreAsDrawn) {
    const Rect core{{0.25f, 0.25f}, {0.75f, 0.75f}};
    const Color white{1, 1, 1, 1};
    // 100 x 100 pixels, upright: the core's middle half, one pixel in for rounding.
    std::vector<Vertex> upright =
        DrawList::quad(Affine2{}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, white);
    Rect px = opaque_pixels(upright, Affine2{}, core);
    EXPECT_EQ(px.min, (Vec2{26, 26}));
    EXPECT_EQ(px.max, (Vec2{74, 74}));
    // Turned: an upright box inside the turned core, smaller than it.
    Affine2 turn =
        Affine2::translate({50, 50}) * Affine2::rotate(10) * Affine2::translate({-50, -50});
    std::vector<Vertex> turned =
        DrawList::quad(turn, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, white);
    Rect in = opaque_pixels(turned, Affine2{}, core);
    ASSERT_FALSE(in.empty());
    Affine2 back = turn.inverse();
    // Turned back, the core is the plain 25 to 75 square. Both shapes are convex, so four corners
    // inside it prove the whole box is.
    for (Vec2 corner : {in.min, in.max, Vec2{in.min.x, in.max.y}, Vec2{in.max.x, in.min.y}}) {
        Vec2 local = back.apply(corner);
        EXPECT_TRUE((Rect{{25, 25}, {75, 75}}.contains(local))) << local.x << ", " << local.y;
    }
    EXPECT_LT(in.max.x - in.min.x, 48);
    // Part of the picture shown: only the core's part of it.
    std::vector<Vertex> left =
        DrawList::quad(Affine2{}, {{0, 0}, {100, 100}}, {{0, 0}, {0.5f, 1}}, white);
    Rect part = opaque_pixels(left, Affine2{}, core);
    // Half the picture fills the 100 pixels, so u 0.25 falls at 50 and the core is cut off at u
    // 0.5, at 100. One pixel in from each side gives 51 and 99.
    EXPECT_EQ(part.min.x, 51);
    EXPECT_EQ(part.max.x, 99);
    // Faded, or no quad: no core.
    std::vector<Vertex> faded =
        DrawList::quad(Affine2{}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, {1, 1, 1, 0.9f});
    EXPECT_TRUE(opaque_pixels(faded, Affine2{}, core).empty());
    // Dropping a vertex spoils this quad for further use, so this check comes last.
    upright.pop_back();
    EXPECT_TRUE(opaque_pixels(upright, Affine2{}, core).empty());
}

}  // namespace
}  // namespace lq
