/*
 * Clears, paints and reads back textures that serve as render targets, through the SdlDraw it is
 * given. Operations on an existing target do nothing when it is not a render target or has no SDL
 * texture. Clearing and drawing also report the changed area through damaged(). The target stays
 * current afterwards, so whoever draws elsewhere next has to set its own.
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
    if (target.width <= 0 || target.height <= 0 || !textures_.make_target(target)) return false;
    // The contents of a new SDL target are undefined until something is written to it.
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
    // Needed for materials without coverage textures, which draw_with_material draws on the
    // current target without setting it.
    draw_.set_target(t, &surface.clip);
    draw_with_material(draw_, textures_, surface, triangles, Affine2{}, material, main,
                       kScratchSlot);
    // An empty list has no bounds to report.
    if (triangles.empty()) return;
    Rect b = DrawList::bounds(triangles, Affine2{});
    // One pixel wider on each side, for edge pixels the bounds only touch, and kept inside the
    // target: 10.5 to 20 reports 9.5 to 21.
    target.damaged(
        {{std::max(b.min.x - 1, 0.0f), std::max(b.min.y - 1, 0.0f)},
         {std::min(b.max.x + 1, surface.clip.max.x), std::min(b.max.y + 1, surface.clip.max.y)}});
}

bool SdlOffscreen::read(const Texture& target, Image& out) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return false;
    draw_.set_target(t);
    out.width = target.width;
    out.height = target.height;
    // Rows are packed without padding, so 2 x 3 pixels take 24 bytes. The size is already set if
    // the read then fails, so only the return value tells whether the pixels are good.
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    return SDL_RenderReadPixels(draw_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4) == 0;
}

}  // namespace lq
