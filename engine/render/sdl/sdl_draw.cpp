/*
 * Turns vertex lists into SDL geometry calls on whichever target was set last. Texture coordinates
 * are used as given or worked out from pixel positions after clipping; both ways end in submit(),
 * which fills the member arrays and makes the SDL call. Those arrays are reused from draw to draw.
 * Callers choose the target with set_target() before drawing or filling.
 */
#include "engine/render/sdl/sdl_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sdl/clip_triangles.h"

namespace lq {
namespace {

SDL_BlendFactor sdl_factor(GpuFactor f) {
    switch (f) {
        case GpuFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case GpuFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case GpuFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case GpuFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case GpuFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case GpuFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// Colour and alpha have their own factors, and both are added: One with OneMinusSrcAlpha gives src
// + dst * (1 - src alpha), the rule for premultiplied pixels.
SDL_BlendMode sdl_blend(const GpuBlend& b) {
    return SDL_ComposeCustomBlendMode(sdl_factor(b.src_color), sdl_factor(b.dst_color),
                                      SDL_BLENDOPERATION_ADD, sdl_factor(b.src_alpha),
                                      sdl_factor(b.dst_alpha), SDL_BLENDOPERATION_ADD);
}

std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Rect to_sdl(const Rect& r) {
    return {static_cast<int>(r.min.x), static_cast<int>(r.min.y),
            static_cast<int>(r.max.x - r.min.x), static_cast<int>(r.max.y - r.min.y)};
}

}  // namespace

// The far edges are clamped from x0 and y0 upward, so a rectangle off the target comes out empty,
// not inverted. In a target 100 wide, 10.2 to 20.5 becomes 10 to 21, and 120 to 130 becomes 100 to
// 100.
Rect pixel_box(Rect r, int width, int height) {
    float x0 = std::clamp(std::floor(r.min.x), 0.0f, static_cast<float>(width));
    float y0 = std::clamp(std::floor(r.min.y), 0.0f, static_cast<float>(height));
    float x1 = std::clamp(std::ceil(r.max.x), x0, static_cast<float>(width));
    float y1 = std::clamp(std::ceil(r.max.y), y0, static_cast<float>(height));
    return {{x0, y0}, {x1, y1}};
}

void SdlDraw::triangles(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                        const Style& style) {
    if (!style.uv_from_pixels) {
        submit(vertices, to_pixels, style);
        return;
    }
    // Only the part on the target being read: beyond it a vertex's texture
    // coordinate leaves 0..1 and SDL would draw none of the triangles.
    const PixelUv& read = *style.uv_from_pixels;
    std::vector<Vertex> on_pixels = vertices;
    for (Vertex& v : on_pixels) v.position = to_pixels.apply(v.position);
    // Pixel p reads texel p + offset, so the readable pixels run from -offset to size - offset:
    // offset 10 and size 100 allow x from -10 to 90.
    std::vector<Vertex> inside =
        clip_triangles(on_pixels, {Vec2{} - read.offset, read.size - read.offset});
    // Clipping leaves these within 0..1 up to rounding; the clamp takes off the rest, since a
    // coordinate just above 1 would lose the whole draw.
    for (Vertex& v : inside) {
        Vec2 p = v.position + read.offset;
        v.uv = {std::clamp(p.x / read.size.x, 0.0f, 1.0f),
                std::clamp(p.y / read.size.y, 0.0f, 1.0f)};
    }
    submit(inside, Affine2{}, style);
}

void SdlDraw::submit(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                     const Style& style) {
    if (vertices.size() < 3) return;
    // One or two trailing vertices make no triangle and are left out: 8 vertices draw 6.
    std::size_t n = vertices.size() - vertices.size() % 3;
    xy_.resize(n * 2);
    uv_.resize(n * 2);
    rgba_.resize(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = to_pixels.apply(v.position);
        xy_[i * 2] = p.x;
        xy_[i * 2 + 1] = p.y;
        uv_[i * 2] = v.uv.x;
        uv_[i * 2 + 1] = v.uv.y;
        float a = v.color.a * style.tint.a;
        // With premultiplied pixels the vertex colour must be scaled by its alpha too: white at
        // half alpha goes out as 128 in all four bytes.
        float k = style.premultiply ? a : 1;
        rgba_[i * 4] = to_byte(v.color.r * style.tint.r * k);
        rgba_[i * 4 + 1] = to_byte(v.color.g * style.tint.g * k);
        rgba_[i * 4 + 2] = to_byte(v.color.b * style.tint.b * k);
        rgba_[i * 4 + 3] = to_byte(a);
    }
    SDL_BlendMode mode = sdl_blend(style.blend);
    if (style.texture)
        SDL_SetTextureBlendMode(style.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometryRaw(renderer_, style.texture, xy_.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(rgba_.data()), 4, uv_.data(),
                          sizeof(float) * 2, static_cast<int>(n), nullptr, 0, 0);
}

SdlDraw::SdlDraw(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
        std::string(info.name).rfind("opengl", 0) == 0)
        gl_flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

void SdlDraw::flush() {
    // SDL's queue goes to the driver first; a glFlush before it would miss those draws.
    SDL_RenderFlush(renderer_);
    if (gl_flush_) gl_flush_();
}

void SdlDraw::set_target(SDL_Texture* target, const Rect* clip) {
    // Switching targets flushes SDL's batch; a run of brush stamps stays on one.
    if (SDL_GetRenderTarget(renderer_) != target) SDL_SetRenderTarget(renderer_, target);
    // Set on each call, so that a null clip takes off what an earlier call left.
    if (clip) {
        SDL_Rect r = to_sdl(*clip);
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlDraw::fill(const Rect* pixels, Color color) {
    // No blending, so that a transparent colour replaces what is there instead of leaving it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, to_byte(color.r), to_byte(color.g), to_byte(color.b),
                           to_byte(color.a));
    if (!pixels) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_Rect r = to_sdl(*pixels);
    SDL_RenderFillRect(renderer_, &r);
}

}  // namespace lq
