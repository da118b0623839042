// What the polish looks like: strokes of both ways against goldens, and the
// canvas shown through the nail's mask, on the CPU canvas and the GPU alike.
#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "game/studio/RenderTexturePainter.h"
#include "tests/engine/render/backends.h"
#include "tests/game/studio/paint_fixture.h"

namespace {

using lq::Color;
using lq::Vec2;
using studio_testing::PaintFixture;

// Stamps add up rounding over a few hundred overlaps; the GPU is held to
// the CPU's goldens within this.
constexpr int kTolerance = 6;

lq::Image canvas_image(PaintFixture& f) {
    lq::Image image;
    EXPECT_TRUE(f.offscreen->read(f.painter.renderTexture()->texture(), image));
    return image;
}

// The canvas as the quad shows it over a pale nail bed.
lq::Image shown(PaintFixture& f) {
    lq::RenderTexture screen(*f.offscreen, PaintFixture::kW, PaintFixture::kH);
    screen.clear({0.95f, 0.9f, 0.85f, 1});
    screen.draw_texture({{0, 0}, {PaintFixture::kW, PaintFixture::kH}},
                        f.painter.renderTexture()->texture(), f.painter.canvasMat());
    lq::Image image;
    EXPECT_TRUE(f.offscreen->read(screen.texture(), image));
    return image;
}

std::array<int, 4> at(const lq::Image& image, int x, int y) {
    const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void paint_zigzag(PaintFixture& f) {
    const Vec2 path[] = {{6, 8}, {20, 40}, {34, 10}, {48, 38}, {60, 14}};
    f.painter.ClickDraw(f.at(path[0]), nullptr, f.painter.brushScale, nullptr, nullptr);
    for (Vec2 p : path) f.painter.Drawing(f.at(p), false);
    f.painter.EndDraw();
}

TEST(RenderTexturePainterShown, BandAndStampRowMatchTheirGoldens) {
    struct Case {
        const char* golden;
        bool vector;
        float scale;
    };
    const Case cases[] = {{"polish_band", true, 0.75f}, {"polish_stamp_row", false, 0.75f}};
    // Rows of stamps go with a soft tip, spaced a tenth of the brush: a
    // one-texel rim stamped hundreds of times over adds up the difference of
    // the CPU's and the GPU's filtering in the faint halo around the stroke.
    lq::Texture soft = lq::testing::soft_tip_texture(16);
    lq::testing::Backends backends;
    for (const Case& c : cases)
        for (const lq::testing::Backend& b : backends.all()) {
            SCOPED_TRACE(b.name + " " + c.golden);
            PaintFixture f(b.offscreen);
            f.painter.useVectorGraphic = c.vector;
            if (!c.vector) {
                f.painter.penTex = &soft;
                f.painter.drawLerpDamp = 0.1f;
            }
            f.painter.brushScale = c.scale;
            f.painter.penColor({0.8f, 0.2f, 0.4f, 1});
            f.painter.Init();
            ASSERT_TRUE(f.painter.inited());
            paint_zigzag(f);
            // Goldens come from the CPU; the GPU is held to them, never writes them.
            if (b.name == "cpu" || !std::getenv("LACQUER_UPDATE_GOLDEN")) {
                EXPECT_TRUE(lq::testing::matches_golden(canvas_image(f), c.golden, kTolerance));
            }
        }
}

// Paint beyond the nail outline stays on the canvas but never shows; a new
// shape shows the old paint through its own outline.
TEST(RenderTexturePainterShown, PaintShowsOnlyInsideTheMaskAndANewShapeRevealsItsOwnPart) {
    lq::Texture oval = lq::testing::oval_texture(PaintFixture::kW, PaintFixture::kH);
    lq::Texture left_half =
        lq::testing::make_texture("left", PaintFixture::kW, PaintFixture::kH, [](int x, int) {
            return Color{1, 1, 1, x < 32 ? 1.0f : 0.0f};
        });
    lq::testing::Backends backends;
    for (const lq::testing::Backend& b : backends.all()) {
        SCOPED_TRACE(b.name);
        PaintFixture f(b.offscreen);
        f.painter.m_maskTex = &oval;
        f.painter.Init();
        // Across the whole canvas, corners included.
        for (float y = 2; y < 48; y += 6) {
            f.painter.Drawing(f.at({-4, y}), false);
            f.painter.Drawing(f.at({68, y}), false);
        }
        f.painter.EndDraw();
        lq::Image canvas = canvas_image(f);
        EXPECT_EQ(at(canvas, 1, 1), (std::array<int, 4>{255, 0, 0, 255}))
            << "painted in the corner";

        lq::Image masked = shown(f);
        EXPECT_EQ(at(masked, 1, 1), (std::array<int, 4>{242, 230, 217, 255})) << "hidden outside";
        EXPECT_EQ(at(masked, 32, 24), (std::array<int, 4>{255, 0, 0, 255})) << "shown inside";
        EXPECT_TRUE(lq::testing::matches_golden(masked, "polish_masked", kTolerance));

        f.painter.maskTexture(&left_half);
        lq::Image reshaped = shown(f);
        EXPECT_EQ(at(reshaped, 1, 1), (std::array<int, 4>{255, 0, 0, 255}))
            << "the new outline shows the old paint";
        EXPECT_EQ(at(reshaped, 50, 24), (std::array<int, 4>{242, 230, 217, 255}));
    }
}

}  // namespace
