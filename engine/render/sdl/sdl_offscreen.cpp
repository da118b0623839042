/*
 * Creates, clears, paints, reads and writes canvases that live in GPU textures. Each call looks up
 * the canvas's SDL texture, makes it the current target and leaves it so; later drawing elsewhere
 * must set its own target. Calls that change pixels then report the changed rectangle through
 * damaged(), which lets a frame showing the canvas be drawn again there.
 */
#include "engine/render/sdl/sdl_offscreen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/sdl/sdl_draw.h"
#include "engine/render/sdl/sdl_material.h"
#include "engine/render/sdl/sdl_textures.h"

namespace lq {
namespace {
// Apart from the frame's slots: canvases and the frame differ in size.
constexpr int kScratchSlot = 10;
}  // namespace

bool SdlOffscreen::create_target(Texture& target) {
    // The size is checked before a texture is asked for. A new target's contents are undefined in
    // SDL, hence the clear to transparent before first use.
    if (target.width <= 0 || target.height <= 0 || !textures_.make_target(target)) return false;
    clear(target, Color{0, 0, 0, 0});
    return true;
}

void SdlOffscreen::clear(Texture& target, Color color) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return;
    draw_.set_target(t);
    draw_.fill(nullptr, color);
    // A frame showing the canvas changes with it.
    target.damaged({{0, 0}, {static_cast<float>(target.width), static_cast<float>(target.height)}});
}

void SdlOffscreen::draw(Texture& target, const std::vector<Vertex>& triangles,
                        const Material& material, const Texture* main) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return;
    SdlSurface surface{
        t,
        target.width,
        target.height,
        {{0, 0}, {static_cast<float>(target.width), static_cast<float>(target.height)}}};
    draw_.set_target(t, &surface.clip);
    draw_with_material(draw_, textures_, surface, triangles, Affine2{}, material, main,
                       kScratchSlot);
    if (triangles.empty()) return;
    // The reported rectangle is a pixel wider on each side, kept within the canvas: triangles
    // spanning x 0 to 20 on a 64-wide canvas report 0 to 21.
    Rect b = DrawList::bounds(triangles, Affine2{});
    target.damaged(
        {{std::max(b.min.x - 1, 0.0f), std::max(b.min.y - 1, 0.0f)},
         {std::min(b.max.x + 1, surface.clip.max.x), std::min(b.max.y + 1, surface.clip.max.y)}});
}

bool SdlOffscreen::read(const Texture& target, Image& out) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return false;
    // SDL reads pixels from the current target, so the canvas has to be set before the read.
    draw_.set_target(t);
    out.width = target.width;
    out.height = target.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    return SDL_RenderReadPixels(draw_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4) == 0;
}

void SdlOffscreen::write(Texture& target, int x, int y, int w, int h,
                         const std::vector<std::uint8_t>& rgba) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    // A block must lie wholly inside the canvas and match its byte count, or nothing is written:
    // 8x8 needs 256 bytes, and at x 60 of a 64-wide canvas it is refused, not cropped.
    if (!t || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > target.width || y + h > target.height ||
        rgba.size() != static_cast<std::size_t>(w) * h * 4)
        return;
    // Through a streaming block drawn with no blending, which every
    // renderer does for a target (updating a target's texture is not).
    SDL_Texture* block =
        SDL_CreateTexture(draw_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!block) return;
    SDL_UpdateTexture(block, nullptr, rgba.data(), w * 4);
    // Without blending the block's alpha replaces the canvas's too, so transparent bytes erase
    // what was there.
    SDL_SetTextureBlendMode(block, SDL_BLENDMODE_NONE);
    draw_.set_target(t);
    SDL_Rect to{x, y, w, h};
    SDL_RenderCopy(draw_.renderer(), block, nullptr, &to);
    SDL_DestroyTexture(block);
    target.damaged({{static_cast<float>(x), static_cast<float>(y)},
                    {static_cast<float>(x + w), static_cast<float>(y + h)}});
}

}  // namespace lq
