/*
 * Checks that PaintSample paints its stroke into an offscreen canvas and shows that canvas through
 * a mask. The canvas appears with the first frame, provided the engine has an Offscreen; without
 * one the component logs the reason and draws nothing.
 */
#include "examples/gallery/paint_sample.h"

#include <gtest/gtest.h>

#include "engine/render/cpu/cpu_offscreen.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/scene/fixture.h"

namespace lq {
namespace {

TEST(GalleryPaintSample, PaintsItsStrokeOnceItStartsAndShowsItThroughItsMask) {
    testing::EngineFixture f;
    CpuOffscreen offscreen;
    f.engine.provide<Offscreen>(&offscreen);
    Texture tip = testing::soft_tip_texture(16), oval = testing::oval_texture(40, 40);
    auto& sample = f.scene->create("Swatch").add<PaintSample>();
    sample.width = sample.height = 40;
    sample.brush = &tip;
    sample.brush_size = 16;
    sample.stroke = {{0, 20}, {40, 20}};
    sample.colors = {{0, 0, 1, 1}};
    sample.mask = &oval;
    EXPECT_EQ(sample.canvas(), nullptr);
    f.frame();
    ASSERT_NE(sample.canvas(), nullptr);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(sample.canvas()->read_pixels(rgba));
    // Four bytes per pixel, 40 pixels per row: row 20, column 20 starts at byte 3280, in the
    // middle of the stroke.
    const std::uint8_t* middle = rgba.data() + (20 * 40 + 20) * 4;
    EXPECT_EQ((std::vector<int>{middle[0], middle[1], middle[2]}), (std::vector<int>{0, 0, 255}));
    // The alpha byte of row 2, which is 18 rows from the stroke and out of reach of a brush of
    // size 16.
    EXPECT_EQ(rgba[(2 * 40 + 20) * 4 + 3], 0) << "nothing painted far from the stroke";

    DrawList list;
    sample.collect(list);
    ASSERT_EQ(list.items().size(), 1u);
    const Material& shown = *list.items()[0].material;
    // The mask is not worked into the canvas: the material carries both textures, and they meet
    // when drawn.
    EXPECT_EQ(shown.main_tex, &sample.canvas()->texture());
    EXPECT_EQ(shown.mask_tex, &oval);
    // 40 texels make 0.4 units, centred on the object, so the right edge is at 0.2.
    EXPECT_FLOAT_EQ(list.items()[0].vertices[2].position.x, 0.2f) << "100 texels per unit";
}

TEST(GalleryPaintSample, WithoutOffscreenDrawingItSaysSoAndShowsNothing) {
    testing::EngineFixture f;
    auto& sample = f.scene->create("Swatch").add<PaintSample>();
    f.frame();
    EXPECT_TRUE(f.engine.log.contains(
        "render: Swatch: PaintSample has no canvas to paint (no offscreen drawing here)"));
    DrawList list;
    sample.collect(list);
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
}  // namespace lq
