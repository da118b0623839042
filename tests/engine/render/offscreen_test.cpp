#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/render/cpu/cpu_offscreen.h"
#include "engine/render/render_texture.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "tests/engine/render/backends.h"
#include "tests/engine/render/render_fixture.h"

namespace lq {
namespace {

using testing::Backend;
using testing::Backends;

Material pen_material(Color colour, int src, int dst) {
    Material m;
    m.color = colour;
    m.blend_src = *blend_factor_from(src);
    m.blend_dst = *blend_factor_from(dst);
    return m;
}

std::array<int, 4> pixel(const std::vector<std::uint8_t>& rgba, int width, int x,
                         int row_from_bottom) {
    const std::uint8_t* p =
        rgba.data() + (static_cast<std::size_t>(row_from_bottom) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct BlendCase {
    int src, dst;
    std::array<int, 4> expected;  // half-transparent red over opaque blue
};

TEST(RenderOffscreen, PenBlendsColourAndAlphaWithTheSameFactors) {
    const BlendCase cases[] = {
        {5, 10, {128, 0, 128, 191}},  // alpha over alpha: 0.5 * 0.5 + 1 * 0.5
        {1, 10, {255, 0, 128, 255}},
        {5, 1, {128, 0, 255, 255}},
        {1, 0, {255, 0, 0, 128}},
    };
    Texture solid = testing::make_texture("solid", 8, 8, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Backends backends;
    for (const Backend& b : backends.all())
        for (const BlendCase& c : cases) {
            SCOPED_TRACE(b.name + " " + std::to_string(c.src) + "/" + std::to_string(c.dst));
            RenderTexture canvas(*b.offscreen, 16, 16);
            ASSERT_TRUE(canvas.valid());
            canvas.clear({0, 0, 1, 1});
            canvas.draw_texture({{4, 4}, {12, 12}}, solid,
                                pen_material({1, 0, 0, 0.5f}, c.src, c.dst));
            std::vector<std::uint8_t> rgba;
            ASSERT_TRUE(canvas.read_pixels(rgba));
            std::array<int, 4> got = pixel(rgba, 16, 8, 8);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.expected[k], 1) << "channel " << k;
            EXPECT_EQ(pixel(rgba, 16, 1, 1), (std::array<int, 4>{0, 0, 255, 255}))
                << "outside the stamp";
        }
}

TEST(RenderOffscreen, ReadBackRowsRunFromTheLowerLeft) {
    Texture solid = testing::make_texture("solid", 4, 4, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        RenderTexture canvas(*b.offscreen, 32, 16);
        ASSERT_TRUE(canvas.valid());
        // The top-left quarter in canvas pixels (y down).
        canvas.draw_texture({{0, 0}, {16, 8}}, solid, pen_material({1, 0, 0, 1}, 5, 10));
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(canvas.read_pixels(rgba));
        ASSERT_EQ(rgba.size(), 32u * 16 * 4);
        EXPECT_EQ(pixel(rgba, 32, 0, 15), (std::array<int, 4>{255, 0, 0, 255}))
            << "last row is the top";
        EXPECT_EQ(pixel(rgba, 32, 15, 8), (std::array<int, 4>{255, 0, 0, 255}));
        EXPECT_EQ(pixel(rgba, 32, 16, 15)[3], 0) << "right of the rectangle";
        EXPECT_EQ(pixel(rgba, 32, 0, 7)[3], 0) << "below it";
    }
}

// What an undone stroke puts back must be the bytes read, even a texel of
// no alpha that still has a colour, and nothing around the block moves.
TEST(RenderOffscreen, WrittenPixelsReadBackExactlyAndOnlyWhereWritten) {
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        RenderTexture canvas(*b.offscreen, 32, 16);
        ASSERT_TRUE(canvas.valid());
        canvas.clear({0, 0, 1, 1});
        std::vector<std::uint8_t> block(5 * 3 * 4);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 17);
        // 3 rows from the top at y 2..4, x 7..11; the first texel has alpha 0.
        block[3] = 0;
        canvas.write_pixels(7, 2, 5, 3, block);
        canvas.write_pixels(30, 14, 5, 3, block);  // beyond the edge: nothing
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(canvas.read_pixels(rgba));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                bool inside = x >= 7 && x < 12 && y >= 2 && y < 5;
                const std::uint8_t* w = block.data() + ((y - 2) * 5 + (x - 7)) * 4;
                std::array<int, 4> want = inside ? std::array<int, 4>{w[0], w[1], w[2], w[3]}
                                                 : std::array<int, 4>{0, 0, 255, 255};
                ASSERT_EQ(pixel(rgba, 32, x, 15 - y), want) << x << ", " << y;
            }
        }
    }
}

TEST(RenderOffscreen, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        RenderTexture canvas(*b.offscreen, 32, 32);
        canvas.clear({0, 0, 0, 1});
        // A quad whose shared diagonal runs exactly through pixel centres.
        Color white{1, 1, 1, 1};
        Vertex a{{2.5f, 2.5f}, white, {}}, c{{29.5f, 8.1f}, white, {}},
            d{{29.5f, 29.5f}, white, {}}, e{{2.5f, 23.9f}, white, {}};
        canvas.draw_triangles({a, c, d, a, d, e}, pen_material({1, 1, 1, 0.5f}, 5, 1));
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(canvas.read_pixels(rgba));
        int inside = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            EXPECT_TRUE(rgba[i] == 0 || std::abs(rgba[i] - 128) <= 1)
                << "pixel " << i / 4 << " is " << int(rgba[i]);
            inside += rgba[i] != 0;
        }
        EXPECT_NEAR(inside, 27 * 21.4, 30) << "about the quad's area";
    }
}

// The scribble kind reveals a source picture wherever its canvas is painted.
TEST(RenderOffscreen, ScribbleShowsTheSourceOnlyWhereTheCanvasIsPainted) {
    Texture source = testing::quadrants_texture(32);
    Texture solid = testing::make_texture("solid", 4, 4, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        RenderTexture painted(*b.offscreen, 32, 32);
        painted.draw_texture({{0, 0}, {16, 32}}, solid,
                             pen_material({1, 1, 1, 1}, 5, 10));  // the left half
        RenderTexture shown(*b.offscreen, 32, 32);
        shown.clear({0, 0, 0, 1});
        Material scribble = pen_material({1, 1, 1, 1}, 5, 10);
        scribble.shader = ShaderKind::Scribble;
        scribble.set_texture("_SourceTex", &source);
        scribble.set_texture("_RenderTex", &painted.texture());
        Color white{};
        Vertex tl{{0, 0}, white, {0, 0}}, tr{{32, 0}, white, {1, 0}}, br{{32, 32}, white, {1, 1}},
            bl{{0, 32}, white, {0, 1}};
        shown.draw_triangles({tl, tr, br, tl, br, bl}, scribble);
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(shown.read_pixels(rgba));
        // Row 24 from the bottom is in the source's top half: red on the left, green on the right.
        std::array<int, 4> left = pixel(rgba, 32, 8, 24), right = pixel(rgba, 32, 24, 24);
        EXPECT_NEAR(left[0], 230, 2);
        EXPECT_NEAR(left[1], 26, 2);
        EXPECT_EQ(right, (std::array<int, 4>{0, 0, 0, 255}))
            << "unpainted: the source stays hidden";
    }
}

// What the polish check relies on: where an opaque pen has passed, the
// canvas keeps exactly the pen colour, and its alpha is one where the
// brush's opaque core passed last. Alpha blends with the pen's factors like
// colour, so the soft rims of later stamps lower it again behind the tip.
TEST(RenderOffscreen, OpaqueStrokeKeepsThePenColourAndFullAlphaUnderTheLastStamp) {
    Texture tip = testing::soft_tip_texture(32);
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        RenderTexture canvas(*b.offscreen, 64, 64);
        canvas.clear({0, 0, 0, 0});
        Material pen = pen_material({0.8f, 0.2f, 0.4f, 1}, 5, 10);
        float x = 8;
        for (; x < 40; x += 0.64f) canvas.draw_texture({{x - 16, 16}, {x + 16, 48}}, tip, pen);
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(canvas.read_pixels(rgba));
        for (int px = 4; px < 48; px += 4) {
            std::array<int, 4> got = pixel(rgba, 64, px, 32);
            EXPECT_EQ((std::array<int, 3>{got[0], got[1], got[2]}),
                      (std::array<int, 3>{204, 51, 102}))
                << "x " << px;
        }
        EXPECT_EQ(pixel(rgba, 64, static_cast<int>(x), 32)[3], 255) << "under the last stamp";
        EXPECT_LT(pixel(rgba, 64, 20, 32)[3], 255) << "behind it";
    }
}

// Stamps and vector bands with every blend pair the painting surface uses,
// over a canvas that starts half transparent; then the canvas shown through
// a mask texture with the display material. One golden per case, made on
// the CPU; the GPU must draw the same within rounding, which adds up over a
// couple of dozen overlapping stamps.
constexpr int kParity = 6;

struct StrokeCase {
    const char* name;
    int src, dst;
    Color clear;
};

void paint_strokes(RenderTexture& canvas, const Texture& tip, const StrokeCase& c) {
    canvas.clear(c.clear);
    Material pen = pen_material({0.9f, 0.2f, 0.45f, 0.7f}, c.src, c.dst);
    for (int i = 0; i < 24; ++i) {
        float x = 6 + i * 2.2f, y = 10 + i * 1.4f;
        canvas.draw_texture({{x - 10, y - 10}, {x + 10, y + 10}}, tip, pen);
    }
    // A band from (10, 54) to (56, 40), radius 5, with no texture: the pen's colour.
    Vec2 p{10, 54}, t{56, 40};
    Vec2 d = t - p;
    Vec2 n = Vec2{-d.y, d.x} * (5 / d.length());
    Color white{};
    Vertex a{p + n, white, {0.5f, 0.5f}}, b{p - n, white, {0.5f, 0.5f}},
        e{t - n, white, {0.5f, 0.5f}}, f{t + n, white, {0.5f, 0.5f}};
    Material band = pen_material({0.2f, 0.6f, 0.9f, 0.8f}, c.src, c.dst);
    canvas.draw_triangles({a, b, e, a, e, f}, band);
}

TEST(RenderOffscreen, StrokesWithEachBlendPairMatchTheirGoldens) {
    const StrokeCase cases[] = {
        {"canvas_alpha", 5, 10, {0, 0, 0, 0}},
        {"canvas_premultiplied", 1, 10, {0.3f, 0.3f, 0.1f, 0.5f}},
        {"canvas_additive", 5, 1, {0.1f, 0.1f, 0.3f, 0.5f}},
        {"canvas_copy", 1, 0, {0.5f, 0.8f, 0.6f, 1}},
    };
    Texture tip = testing::soft_tip_texture(20), oval = testing::oval_texture(48, 64);
    Backends backends;
    for (const StrokeCase& c : cases)
        for (const Backend& b : backends.all()) {
            SCOPED_TRACE(b.name + " " + c.name);
            RenderTexture canvas(*b.offscreen, 64, 64);
            ASSERT_TRUE(canvas.valid());
            paint_strokes(canvas, tip, c);
            std::vector<std::uint8_t> rgba;
            ASSERT_TRUE(canvas.read_pixels(rgba));
            Image image{64, 64, {}};
            for (int row = 63; row >= 0; --row)
                image.rgba.insert(image.rgba.end(), rgba.begin() + row * 64 * 4,
                                  rgba.begin() + (row + 1) * 64 * 4);
            // Goldens come from the CPU; the GPU is held to them, never writes them.
            bool judged = b.name == "cpu" || !std::getenv("LACQUER_UPDATE_GOLDEN");
            if (judged) {
                EXPECT_TRUE(testing::matches_golden(image, c.name, kParity));
            }

            RenderTexture shown(*b.offscreen, 64, 64);
            Material display = pen_material({1, 1, 1, 1}, 1, 10);
            display.set_texture("_MaskTex", &oval);
            shown.clear({0.9f, 0.9f, 0.85f, 1});
            shown.draw_texture({{0, 0}, {64, 64}}, canvas.texture(), display);
            Image masked;
            ASSERT_TRUE(b.offscreen->read(shown.texture(), masked));
            if (judged) {
                EXPECT_TRUE(
                    testing::matches_golden(masked, std::string(c.name) + "_masked", kParity));
            }
        }
}

// A canvas may outlive the backend that made it (a scene torn down after
// the renderer); it must then refuse to draw, not reach freed memory.
TEST(RenderOffscreen, ACanvasThatOutlivesItsBackendDrawsAndReadsNothing) {
    Texture solid = testing::make_texture("solid", 4, 4, [](int, int) {
        return Color{1, 1, 1, 1};
    });
    std::unique_ptr<RenderTexture> canvas;
    {
        CpuOffscreen cpu;
        canvas = std::make_unique<RenderTexture>(cpu, 8, 8);
        ASSERT_TRUE(canvas->valid());
    }
    EXPECT_FALSE(canvas->valid());
    canvas->clear({1, 0, 0, 1});
    canvas->draw_texture({{0, 0}, {8, 8}}, solid, pen_material({1, 0, 0, 1}, 5, 10));
    std::vector<std::uint8_t> rgba;
    EXPECT_FALSE(canvas->read_pixels(rgba));
}

// A backend's copy of a picture is keyed by the picture, not its address or
// version: a picture given new pixels by assignment is drawn with them.
TEST(RenderOffscreen, APictureGivenNewPixelsIsDrawnWithTheNewOnes) {
    auto solid = [](Color c) {
        return testing::make_texture("solid", 4, 4, [c](int, int) { return c; });
    };
    Backends backends;
    for (const Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        Texture tip = solid({1, 0, 0, 1});
        RenderTexture canvas(*b.offscreen, 8, 8);
        Material pen = pen_material({1, 1, 1, 1}, 1, 0);
        canvas.draw_texture({{0, 0}, {8, 8}}, tip, pen);
        tip = solid({0, 0, 1, 1});
        canvas.draw_texture({{0, 0}, {8, 8}}, tip, pen);
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(canvas.read_pixels(rgba));
        EXPECT_EQ(pixel(rgba, 8, 4, 4), (std::array<int, 4>{0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace lq
