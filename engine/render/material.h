#pragma once
// A material: a shader and its typed properties, the way the painting
// surface builds them. Both drawing backends read the same fields, so the
// two shaders mean the same thing on the GPU and on the CPU canvas:
//
//  - Paint shows `main_tex` (white when unset) times `color`;
//  - Scribble shows `source_tex` times `color` only where `render_tex` has
//    been painted (its alpha);
//  - both are hidden where `mask_tex` is transparent, take `alpha` as a
//    fade, drop texels whose alpha is below `cutoff`, and blend with
//    `blend_src` / `blend_dst` for colour and alpha alike;
//  - `cull` culls world-space faces; a front face winds clockwise as seen
//    on screen. Drawing into a render target in pixels never culls: it is a
//    2D tool, not a scene.
//
// Textures are read as straight colour, the way the painting surface's
// shaders expect: a sprite's premultiplied pixels are undone first, a render
// target is read as it is. With the source factor One the output counts as
// premultiplied, so the mask and the fade scale colour as well as alpha.
//
// Scenes and scripts name the texture slots the way shader properties are
// named ("_MainTex", "_MaskTex", "_SourceTex", "_RenderTex"); set_texture
// takes those names.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace lq {

struct Texture;

enum class ShaderKind { Paint, Scribble };

// The standard factors, numbered as scene files write them.
// OneMinusDstAlpha draws under what is there: an opaque texel stays exactly
// as it was (a stroke's soft rim beside paint already laid).
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SrcAlpha = 5,
    OneMinusDstAlpha = 8,
    OneMinusSrcAlpha = 10
};
// A factor from its number; none for a number that is not one of the five.
std::optional<BlendFactor> blend_factor_from(int number);

enum class CullMode { Off = 0, Front = 1, Back = 2 };
std::optional<CullMode> cull_mode_from(int number);

struct Material {
    ShaderKind shader = ShaderKind::Paint;
    Color color{1, 1, 1, 1};
    BlendFactor blend_src = BlendFactor::SrcAlpha;
    BlendFactor blend_dst = BlendFactor::OneMinusSrcAlpha;
    float alpha = 1;
    float cutoff = 0;
    CullMode cull = CullMode::Off;
    const Texture* main_tex = nullptr;
    const Texture* source_tex = nullptr;
    const Texture* render_tex = nullptr;
    const Texture* mask_tex = nullptr;

    // By property name; false (and nothing set) for a name it has no slot for.
    bool set_texture(std::string_view property, const Texture* texture);
    const Texture* texture(std::string_view property) const;

    // What the shader shows before masking: `main_tex` or `source_tex`.
    const Texture* shown_texture() const;
    // Textures whose alpha scales the output: `render_tex` (Scribble), `mask_tex`.
    std::vector<const Texture*> coverage_textures() const;
    bool premultiplied_output() const { return blend_src == BlendFactor::One; }
    // `color` with `alpha` folded in, as every vertex colour is multiplied.
    Color tint() const;
    // Whether a world-space triangle (y up) is culled.
    bool culls(Vec2 a, Vec2 b, Vec2 c) const;
};

}  // namespace lq
