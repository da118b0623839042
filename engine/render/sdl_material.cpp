/*
 * Draws a triangle list with a material's tint, texture and blend factors. Without coverage
 * textures the triangles go straight to the current target, so the caller must already have set
 * the surface's target and clip. With them, the colour is built in a scratch target, cut by each
 * coverage picture in turn, and blended onto the surface, whose target and clip are set again for
 * that last pass.
 */
#include "engine/render/sdl_material.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sdl_draw.h"
#include "engine/render/sdl_textures.h"

namespace lq {
namespace {

GpuFactor gpu_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GpuFactor::Zero;
        case BlendFactor::One: return GpuFactor::One;
        case BlendFactor::SrcAlpha: return GpuFactor::SrcAlpha;
        case BlendFactor::OneMinusSrcAlpha: return GpuFactor::OneMinusSrcAlpha;
    }
    return GpuFactor::One;
}

Rect pixel_bounds(const std::vector<Vertex>& vertices, const Affine2& to_pixels) {
    // front() needs at least one vertex; draw_with_material has turned away lists shorter than a
    // triangle by then.
    Vec2 first = to_pixels.apply(vertices.front().position);
    Rect r{first, first};
    for (const Vertex& v : vertices) {
        Vec2 p = to_pixels.apply(v.position);
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

Rect intersect(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

void draw_with_material(SdlDraw& draw, SdlTextures& textures, const SdlSurface& surface,
                        const std::vector<Vertex>& vertices, const Affine2& to_pixels, const Material& material,
                        const Texture* main, int scratch_slot) {
    if (vertices.size() < 3) return;
    const Texture* base = main ? main : material.main_texture();
    SdlDraw::Style shade;
    shade.texture = base ? textures.straight(*base) : nullptr;
    shade.tint = material.tint();
    GpuBlend blend = {gpu_factor(material.blend_src()), gpu_factor(material.blend_dst()),
                      gpu_factor(material.blend_src()), gpu_factor(material.blend_dst())};
    std::vector<const Texture*> coverage = material.coverage_textures();
    if (coverage.empty()) {
        shade.blend = blend;
        draw.triangles(vertices, to_pixels, shade);
        return;
    }

    Rect box = pixel_box(intersect(pixel_bounds(vertices, to_pixels), surface.clip), surface.width, surface.height);
    if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
    // The scratch has the surface's size, so the same to_pixels puts the triangles on the same
    // pixels in both.
    SDL_Texture* scratch = textures.scratch(surface.width, surface.height, scratch_slot);
    if (!scratch) return;
    draw.set_target(scratch, &box);
    draw.fill(&box, Color{0, 0, 0, 0});
    // Overwrites instead of blending: the material's own factors must apply once, in the last
    // pass.
    shade.blend = GpuBlend::both(GpuFactor::One, GpuFactor::Zero);
    draw.triangles(vertices, to_pixels, shade);

    // The later passes must not take the vertex colours again.
    std::vector<Vertex> plain = vertices;
    for (Vertex& v : plain) v.color = Color{};
    GpuFactor colour_scale = material.premultiplied_output() ? GpuFactor::SrcAlpha : GpuFactor::One;
    for (const Texture* t : coverage) {
        SdlDraw::Style cover;
        cover.texture = textures.picture(*t);
        if (!cover.texture) continue;
        // Only scales what is there: scratch alpha 0.8 under coverage alpha 0.5 becomes 0.4.
        // Colour is halved too only for premultiplied output; otherwise it stays as it was.
        cover.blend = {GpuFactor::Zero, colour_scale, GpuFactor::Zero, GpuFactor::SrcAlpha};
        draw.triangles(plain, to_pixels, cover);
    }

    // The scratch must stop being the target before it is read as a texture.
    draw.set_target(surface.target, &surface.clip);
    Vec2 size{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    SdlDraw::Style out;
    out.texture = scratch;
    out.blend = blend;
    out.uv_from_pixels = &size;
    draw.triangles(plain, to_pixels, out);
}

}  // namespace lq
