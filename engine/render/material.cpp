/*
 * Turns scene-file numbers and shader property names into typed material state, and answers what a
 * backend needs to draw with it: textures, tint and culling. Unknown numbers and names are
 * reported to the caller, not replaced by a default.
 */
#include "engine/render/material.h"

namespace lq {

std::optional<BlendFactor> blend_factor_from(int number) {
    switch (number) {
        case 0:
            return BlendFactor::Zero;
        case 1:
            return BlendFactor::One;
        case 5:
            return BlendFactor::SrcAlpha;
        case 8:
            return BlendFactor::OneMinusDstAlpha;
        case 10:
            return BlendFactor::OneMinusSrcAlpha;
        default:
            return std::nullopt;
    }
}

std::optional<CullMode> cull_mode_from(int number) {
    switch (number) {
        case 0:
            return CullMode::Off;
        case 1:
            return CullMode::Front;
        case 2:
            return CullMode::Back;
        default:
            return std::nullopt;
    }
}

namespace {

// Templated on constness so that the setter gets a writable slot and the getter a read-only one
// from the same name table.
template <class M>
auto slot(M& m, std::string_view property) -> decltype(&m.main_tex) {
    if (property == "_MainTex") return &m.main_tex;
    if (property == "_SourceTex") return &m.source_tex;
    if (property == "_RenderTex") return &m.render_tex;
    if (property == "_MaskTex") return &m.mask_tex;
    return nullptr;
}

}  // namespace

bool Material::set_texture(std::string_view property, const Texture* texture) {
    const Texture** s = slot(*this, property);
    if (!s) return false;
    *s = texture;
    return true;
}

// Null means either an unknown name or an empty slot.
const Texture* Material::texture(std::string_view property) const {
    const Texture* const* s = slot(*this, property);
    return s ? *s : nullptr;
}

const Texture* Material::shown_texture() const {
    return shader == ShaderKind::Scribble ? source_tex : main_tex;
}

std::vector<const Texture*> Material::coverage_textures() const {
    std::vector<const Texture*> out;
    if (shader == ShaderKind::Scribble && render_tex) out.push_back(render_tex);
    if (mask_tex) out.push_back(mask_tex);
    return out;
}

// With premultiplied output the fade must scale colour too: (1, 0.5, 0, 1) at alpha 0.5 becomes
// (0.5, 0.25, 0, 0.5). Otherwise only alpha is scaled.
Color Material::tint() const {
    if (premultiplied_output())
        return {color.r * alpha, color.g * alpha, color.b * alpha, color.a * alpha};
    return {color.r, color.g, color.b, color.a * alpha};
}

bool Material::culls(Vec2 a, Vec2 b, Vec2 c) const {
    if (cull == CullMode::Off) return false;
    // For (0,0), (0,1), (1,0) this is -1, a front face. Zero area counts as a back face.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    bool front = area < 0;  // clockwise with y up
    return cull == CullMode::Front ? front : !front;
}

}  // namespace lq
