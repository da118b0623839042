/*
 * Checks the pixel conversions made from a texture's premultiplied RGBA bytes: straight colour, a
 * white mask with a cutoff alpha, and a half-size copy. Inputs are a few texels written by hand,
 * so that each expected byte can be worked out on paper, rounding included.
 */
#include "engine/render/texture_views.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

Texture texture(int w, int h, std::vector<std::uint8_t> pixels) {
    Texture t;
    t.width = w;
    t.height = h;
    t.pixels = std::move(pixels);
    return t;
}

TEST(RenderTextureViews, StraightColourUndoesPremultiplyingAndFillsClearTexelsFromTheNearest) {
    // Row 0: clear, half-transparent orange, clear, clear, opaque blue. Row 1 all clear.
    std::vector<std::uint8_t> px(5 * 2 * 4, 0);
    // Premultiplied by alpha 128, so dividing it out gives 128 * 255 / 128 = 255 for red and 64 *
    // 255 / 128 = 127.5, rounded to 128, for green.
    std::vector<std::uint8_t> orange{128, 64, 0, 128}, blue{0, 0, 255, 255};
    std::copy(orange.begin(), orange.end(), px.begin() + 4);
    std::copy(blue.begin(), blue.end(), px.begin() + 16);
    std::vector<std::uint8_t> s = straight_pixels(texture(5, 2, px));
    auto at = [&](int x, int y) {
        const std::uint8_t* p = s.data() + (y * 5 + x) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(1, 0), (std::vector<int>{255, 128, 0, 128}));
    EXPECT_EQ(at(0, 0), (std::vector<int>{255, 128, 0, 0})) << "from its right";
    EXPECT_EQ(at(2, 0), (std::vector<int>{255, 128, 0, 0})) << "nearer the orange";
    EXPECT_EQ(at(3, 0), (std::vector<int>{0, 0, 255, 0})) << "nearer the blue";
    EXPECT_EQ(at(3, 1), (std::vector<int>{0, 0, 255, 0}))
        << "a clear row takes its colours from above";
}

TEST(RenderTextureViews, RenderTargetsAreReadAsTheyAre) {
    Texture t = texture(1, 1, {10, 20, 30, 40});
    // Without this flag the colours would be divided by alpha 40, turning the 10 into 64.
    t.render_target = true;
    EXPECT_EQ(straight_pixels(t), t.pixels);
}

TEST(RenderTextureViews, MaskHidesEverythingAtOrBelowTheCutoffAndKeepsFullAlphaFull) {
    Texture t = texture(4, 1, {9, 9, 9, 0, 9, 9, 9, 51, 9, 9, 9, 153, 9, 9, 9, 255});
    // The cutoff 0.2 is alpha 51, so the second texel sits exactly on it and must vanish. Above it
    // the rest is stretched to the full range: 153 is 0.6, and (0.6 - 0.2) / 0.8 = 0.5 gives 128.
    std::vector<std::uint8_t> m = mask_pixels(t, 0.2f);
    EXPECT_EQ((std::vector<int>{m[3], m[7], m[11], m[15]}), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(m[0], 255) << "colour is white";
}

// Each case is one grey row or block (every channel the same value).
TEST(RenderTextureViews, HalvingAveragesEachTwoByTwoBlock) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<int> from, expected;
        int to_w, to_h;
    };
    const Case cases[] = {
        {"a row: pairs", 4, 1, {0, 100, 200, 40}, {50, 120}, 2, 1},
        {"a block: all four", 2, 2, {0, 40, 80, 120}, {60}, 1, 1},
        {"an odd last column is left out", 3, 2, {10, 20, 90, 30, 40, 70}, {25}, 1, 1},
        {"a side of one texel is kept", 1, 2, {70, 90}, {80}, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> px;
        for (int v : c.from) px.insert(px.end(), 4, static_cast<std::uint8_t>(v));
        int w = c.w, h = c.h;
        // The size goes in as the source's and comes back as the result's, hence the copies of the
        // case's own values.
        std::vector<std::uint8_t> out = halved_pixels(px, w, h);
        EXPECT_EQ(w, c.to_w) << c.what;
        EXPECT_EQ(h, c.to_h) << c.what;
        std::vector<int> got;
        for (std::size_t i = 0; i < out.size(); i += 4) {
            EXPECT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2] && out[i] == out[i + 3])
                << c.what;
            got.push_back(out[i]);
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace lq
