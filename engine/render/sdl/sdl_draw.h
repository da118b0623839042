#pragma once
// The one drawing primitive of the SDL backend: a triangle list onto the
// current target with a blend given by its factors (SDL's custom blend
// modes), plus choosing the target, its clip and clearing part of it.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lq {

enum class GpuFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, OneMinusDstAlpha };

struct GpuBlend {
    GpuFactor src_color, dst_color, src_alpha, dst_alpha;
    static GpuBlend both(GpuFactor src, GpuFactor dst) { return {src, dst, src, dst}; }
};

class SdlDraw {
  public:
    explicit SdlDraw(SDL_Renderer* renderer);

    // Texture coordinates taken from where a vertex lands: (pixel + offset)
    // / size, reading a scratch target one texel per pixel. What would land
    // off that target is not drawn.
    struct PixelUv {
        Vec2 offset;
        Vec2 size;
    };
    struct Style {
        SDL_Texture* texture = nullptr;  // null: solid colour
        GpuBlend blend = GpuBlend::both(GpuFactor::One, GpuFactor::OneMinusSrcAlpha);
        Color tint{1, 1, 1, 1};    // multiplies every vertex colour
        bool premultiply = false;  // the texture holds premultiplied pixels
        const PixelUv* uv_from_pixels = nullptr;
    };
    // Positions go through `to_pixels` (world units to target pixels, or
    // the identity for pixel positions).
    void triangles(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                   const Style& style);

    // Targets: null is the window; `clip` in that target's pixels, or none.
    void set_target(SDL_Texture* target, const Rect* clip = nullptr);
    // Sets the pixels of a rectangle (all of the target when null) to a colour as it is.
    void fill(const Rect* pixels, Color color);
    // Sets the GPU working on what is queued so far. Mesa's llvmpipe holds
    // every draw since the last flush in memory, sorted into each 64 px tile
    // it touches: a long run of small draws over fresh tiles (the level
    // list's hundred masked nails) would hold megabytes until the frame ends.
    void flush();

    SDL_Renderer* renderer() const { return renderer_; }

  private:
    // The triangles as they are, texture coordinates and all.
    void submit(const std::vector<Vertex>& vertices, const Affine2& to_pixels, const Style& style);

    SDL_Renderer* renderer_;
    void (*gl_flush_)() = nullptr;  // OpenGL's own, when SDL draws with it
    std::vector<float> xy_, uv_;
    std::vector<std::uint8_t> rgba_;
};

// A pixel rectangle rounded out to whole pixels and kept inside w x h.
Rect pixel_box(Rect r, int width, int height);

}  // namespace lq
