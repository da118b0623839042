#pragma once
// A material: a shader kind and named properties, the way the painting
// surface builds them ("_MainTex", "_Color", "_BlendSrc", ...). Both drawing
// backends read it through the accessors below, so the two shaders mean the
// same thing on the GPU and on the CPU canvas:
//
//  - Paint shows "_MainTex" (white when unset) times "_Color";
//  - Scribble shows "_SourceTex" times "_Color" only where "_RenderTex" has
//    been painted (its alpha);
//  - both are hidden where "_MaskTex" is transparent, take "_Alpha" as a
//    fade, drop texels whose alpha is below "_Cutoff", and blend with the
//    factors "_BlendSrc" / "_BlendDst" for colour and alpha alike.
//  - "_CullMode" (0 off, 1 front, 2 back) culls world-space faces; a front
//    face winds clockwise as seen on screen. Drawing into a render target
//    in pixels never culls: it is a 2D tool, not a scene.
//
// Textures are read as straight colour, the way the painting surface's
// shaders expect: a sprite's premultiplied pixels are undone first, a render
// target is read as it is. With the source factor One the output counts as
// premultiplied, so the mask and the fade scale colour as well as alpha.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lq {

struct Texture;

enum class ShaderKind { Paint, Scribble };

// The standard factor numbers a material stores.
enum class BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

enum class CullMode { Off = 0, Front = 1, Back = 2 };

struct Material {
    ShaderKind shader = ShaderKind::Paint;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, const Texture*> textures;

    void set_float(const std::string& name, float value) { floats[name] = value; }
    void set_int(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
    void set_color(const std::string& name, Color value) { colors[name] = value; }
    void set_texture(const std::string& name, const Texture* value) { textures[name] = value; }
    float get_float(const std::string& name, float fallback = 0) const;
    Color get_color(const std::string& name, Color fallback = {1, 1, 1, 1}) const;
    const Texture* get_texture(const std::string& name) const;

    // What the shader shows before masking: "_MainTex" or "_SourceTex".
    const Texture* main_texture() const;
    // Textures whose alpha scales the output: "_RenderTex" (Scribble), "_MaskTex".
    std::vector<const Texture*> coverage_textures() const;
    // A factor number outside the four known ones reads as the usual
    // alpha blend (SrcAlpha, OneMinusSrcAlpha).
    BlendFactor blend_src() const;
    BlendFactor blend_dst() const;
    bool premultiplied_output() const { return blend_src() == BlendFactor::One; }
    // "_Color" with "_Alpha" folded in, as every vertex colour is multiplied.
    Color tint() const;
    float cutoff() const { return get_float("_Cutoff", 0); }
    CullMode cull_mode() const;
    // Whether a world-space triangle (y up) is culled.
    bool culls(Vec2 a, Vec2 b, Vec2 c) const;
};

}  // namespace lq
