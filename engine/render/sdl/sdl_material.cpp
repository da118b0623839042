/*
 * Draws triangles with a material using blend factors alone. A material without coverage textures
 * is blended straight onto the surface; one with them is shaded into a scratch texture, multiplied
 * there by each coverage alpha, then composited through the same triangles. draw_with_material
 * runs the whole path and switches targets itself, while the separate steps draw onto whichever
 * target is current, so their caller must set it.
 */
#include "engine/render/sdl/sdl_material.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sdl/sdl_draw.h"
#include "engine/render/sdl/sdl_textures.h"

namespace lq {
namespace {

GpuFactor gpu_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return GpuFactor::Zero;
        case BlendFactor::One:
            return GpuFactor::One;
        case BlendFactor::SrcAlpha:
            return GpuFactor::SrcAlpha;
        case BlendFactor::OneMinusSrcAlpha:
            return GpuFactor::OneMinusSrcAlpha;
        case BlendFactor::OneMinusDstAlpha:
            return GpuFactor::OneMinusDstAlpha;
    }
    return GpuFactor::One;
}

GpuBlend material_blend(const Material& m) {
    return GpuBlend::both(gpu_factor(m.blend_src), gpu_factor(m.blend_dst));
}

SdlDraw::Style colour_of(SdlTextures& textures, const Material& material, const Texture* main) {
    // The caller's texture wins over the material's own; with neither, the style stays untextured.
    const Texture* base = main ? main : material.shown_texture();
    SdlDraw::Style style;
    style.texture = base ? textures.straight(*base) : nullptr;
    style.tint = material.tint();
    return style;
}

// The passes after the first must not take the vertex colours again.
std::vector<Vertex> white(const std::vector<Vertex>& vertices) {
    // Shading has already put the vertex colours into the scratch, so a vertex alpha of 0.5 taken
    // once more would leave 0.25.
    std::vector<Vertex> plain = vertices;
    for (Vertex& v : plain) v.color = Color{};
    return plain;
}

}  // namespace

void draw_material_directly(SdlDraw& draw, SdlTextures& textures,
                            const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                            const Material& material, const Texture* main) {
    SdlDraw::Style style = colour_of(textures, material, main);
    style.blend = material_blend(material);
    draw.triangles(vertices, to_pixels, style);
}

void shade_material(SdlDraw& draw, SdlTextures& textures, const std::vector<Vertex>& vertices,
                    const Affine2& to_pixels, const Material& material, const Texture* main) {
    SdlDraw::Style style = colour_of(textures, material, main);
    // Overwrites instead of blending, so the scratch holds the material's plain output and its own
    // blend is applied just once, at compositing.
    style.blend = GpuBlend::both(GpuFactor::One, GpuFactor::Zero);
    draw.triangles(vertices, to_pixels, style);
    std::vector<Vertex> plain = white(vertices);
    // Premultiplied colour has to shrink along with its alpha, other colour must not: colour 0.8
    // and alpha 1 under coverage 0.5 become 0.4 and 0.5 when premultiplied, else 0.8 and 0.5.
    GpuFactor colour_scale = material.premultiplied_output() ? GpuFactor::SrcAlpha : GpuFactor::One;
    for (const Texture* t : material.coverage_textures()) {
        SdlDraw::Style cover;
        cover.texture = textures.picture(*t);
        // A coverage texture that yields no picture is skipped, leaving the colour unreduced by
        // it.
        if (!cover.texture) continue;
        cover.blend = {GpuFactor::Zero, colour_scale, GpuFactor::Zero, GpuFactor::SrcAlpha};
        draw.triangles(plain, to_pixels, cover);
    }
}

void composite_material(SdlDraw& draw, SDL_Texture* scratch, Vec2 scratch_size, Vec2 offset,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                        const Material& material) {
    // With an offset of 100, frame pixel x 40 reads x 140 of the scratch.
    SdlDraw::PixelUv read{offset, scratch_size};
    SdlDraw::Style style;
    style.texture = scratch;
    style.blend = material_blend(material);
    style.uv_from_pixels = &read;
    draw.triangles(white(vertices), to_pixels, style);
}

void draw_with_material(SdlDraw& draw, SdlTextures& textures, const SdlSurface& surface,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                        const Material& material, const Texture* main, int scratch_slot) {
    if (vertices.size() < 3) return;
    if (material.coverage_textures().empty()) {
        draw_material_directly(draw, textures, vertices, to_pixels, material, main);
        return;
    }
    Rect bounds = DrawList::bounds(vertices, to_pixels);
    Rect box = pixel_box(
        {{std::max(bounds.min.x, surface.clip.min.x), std::max(bounds.min.y, surface.clip.min.y)},
         {std::min(bounds.max.x, surface.clip.max.x), std::min(bounds.max.y, surface.clip.max.y)}},
        surface.width, surface.height);
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
    SDL_Texture* scratch = textures.scratch(surface.width, surface.height, scratch_slot);
    if (!scratch) return;
    draw.set_target(scratch, &box);
    draw.fill(&box, Color{0, 0, 0, 0});
    shade_material(draw, textures, vertices, to_pixels, material, main);
    // Shading left the scratch as the current target, and compositing draws onto the current one,
    // so the surface must be set first.
    draw.set_target(surface.target, &surface.clip);
    Vec2 size{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    composite_material(draw, scratch, size, Vec2{}, vertices, to_pixels, material);
}

}  // namespace lq
