/*
 * Checks the rules by which a material turns its settings into what is drawn: textures found by
 * property name, numbers turned into blend and cull modes, the role of each texture under a
 * shader, and the tint that results from colour, fade and blend factors.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace lq {
namespace {

TEST(RenderMaterial, TexturesAreSetByTheirPropertyNamesAndUnknownNamesAreRefused) {
    Texture canvas, mask, source, painted;
    Material m;
    EXPECT_TRUE(m.set_texture("_MainTex", &canvas));
    EXPECT_TRUE(m.set_texture("_MaskTex", &mask));
    EXPECT_TRUE(m.set_texture("_SourceTex", &source));
    EXPECT_TRUE(m.set_texture("_RenderTex", &painted));
    EXPECT_EQ(m.main_tex, &canvas);
    EXPECT_EQ(m.mask_tex, &mask);
    EXPECT_EQ(m.texture("_SourceTex"), &source);
    EXPECT_EQ(m.texture("_RenderTex"), &painted);

    // The name differs from the known one only in the case of a letter. A refused call must also
    // leave the texture set earlier in place.
    EXPECT_FALSE(m.set_texture("_Masktex", &canvas)) << "names are exact";
    EXPECT_EQ(m.mask_tex, &mask);
    EXPECT_EQ(m.texture("_Other"), nullptr);
}

TEST(RenderMaterial, OnlyTheFourStandardFactorNumbersAndThreeCullNumbersAreKnown) {
    EXPECT_EQ(blend_factor_from(0), BlendFactor::Zero);
    EXPECT_EQ(blend_factor_from(1), BlendFactor::One);
    EXPECT_EQ(blend_factor_from(5), BlendFactor::SrcAlpha);
    EXPECT_EQ(blend_factor_from(10), BlendFactor::OneMinusSrcAlpha);
    // Unknown numbers give an empty optional, so a caller must check the result before using its
    // value.
    for (int other : {-1, 2, 4, 6, 11}) EXPECT_FALSE(blend_factor_from(other)) << other;
    EXPECT_EQ(cull_mode_from(2), CullMode::Back);
    EXPECT_FALSE(cull_mode_from(3));
}

TEST(RenderMaterial, ScribbleShowsItsSourceThroughItsCanvasAndTheMask) {
    Texture canvas, mask, source;
    Material m;
    m.main_tex = &canvas;
    m.source_tex = &source;
    // The canvas fills both the main and the render slot. With the default shader it is the
    // picture shown; under Scribble the source is shown and the canvas becomes coverage, listed
    // ahead of the mask.
    m.render_tex = &canvas;
    m.mask_tex = &mask;
    EXPECT_EQ(m.shown_texture(), &canvas);
    EXPECT_EQ(m.coverage_textures(), (std::vector<const Texture*>{&mask}));
    m.shader = ShaderKind::Scribble;
    EXPECT_EQ(m.shown_texture(), &source);
    EXPECT_EQ(m.coverage_textures(), (std::vector<const Texture*>{&canvas, &mask}));
}

TEST(RenderMaterial, TheFadeScalesColourTooOnlyWhenTheOutputIsPremultiplied) {
    Material m;
    m.color = {1, 0.5f, 0, 0.8f};
    // The fade multiplies alpha in both cases: 0.8 * 0.5 = 0.4. Green stays 0.5 at first.
    m.alpha = 0.5f;
    Color straight = m.tint();
    EXPECT_FLOAT_EQ(straight.g, 0.5f);
    EXPECT_FLOAT_EQ(straight.a, 0.4f);
    // A source factor of One marks the output as premultiplied, so green is now faded as well: 0.5
    // * 0.5 = 0.25.
    m.blend_src = BlendFactor::One;
    Color premultiplied = m.tint();
    EXPECT_FLOAT_EQ(premultiplied.g, 0.25f);
    EXPECT_FLOAT_EQ(premultiplied.a, 0.4f);
}

}  // namespace
}  // namespace lq
