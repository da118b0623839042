#include "engine/render/material.h"

#include <cmath>

namespace lq {
namespace {

BlendFactor factor_from(float value, BlendFactor fallback) {
    switch (static_cast<int>(std::lround(value))) {
        case 0:
            return BlendFactor::Zero;
        case 1:
            return BlendFactor::One;
        case 5:
            return BlendFactor::SrcAlpha;
        case 10:
            return BlendFactor::OneMinusSrcAlpha;
        default:
            return fallback;
    }
}

}  // namespace

float Material::get_float(const std::string& name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

Color Material::get_color(const std::string& name, Color fallback) const {
    auto it = colors.find(name);
    return it == colors.end() ? fallback : it->second;
}

const Texture* Material::get_texture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

const Texture* Material::main_texture() const {
    return get_texture(shader == ShaderKind::Scribble ? "_SourceTex" : "_MainTex");
}

std::vector<const Texture*> Material::coverage_textures() const {
    std::vector<const Texture*> out;
    if (shader == ShaderKind::Scribble)
        if (const Texture* painted = get_texture("_RenderTex")) out.push_back(painted);
    if (const Texture* mask = get_texture("_MaskTex")) out.push_back(mask);
    return out;
}

BlendFactor Material::blend_src() const {
    return factor_from(get_float("_BlendSrc", 5), BlendFactor::SrcAlpha);
}

BlendFactor Material::blend_dst() const {
    return factor_from(get_float("_BlendDst", 10), BlendFactor::OneMinusSrcAlpha);
}

Color Material::tint() const {
    Color c = get_color("_Color");
    float fade = get_float("_Alpha", 1);
    if (premultiplied_output()) return {c.r * fade, c.g * fade, c.b * fade, c.a * fade};
    return {c.r, c.g, c.b, c.a * fade};
}

CullMode Material::cull_mode() const {
    switch (static_cast<int>(std::lround(get_float("_CullMode", 0)))) {
        case 1:
            return CullMode::Front;
        case 2:
            return CullMode::Back;
        default:
            return CullMode::Off;
    }
}

bool Material::culls(Vec2 a, Vec2 b, Vec2 c) const {
    CullMode mode = cull_mode();
    if (mode == CullMode::Off) return false;
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    bool front = area < 0;  // clockwise with y up
    return mode == CullMode::Front ? front : !front;
}

}  // namespace lq
