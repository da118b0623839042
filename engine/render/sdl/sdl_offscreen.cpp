#include "engine/render/sdl/sdl_offscreen.h"

#include <SDL.h>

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
    clear(target, Color{0, 0, 0, 0});
    return true;
}

void SdlOffscreen::clear(Texture& target, Color color) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return;
    draw_.set_target(t);
    draw_.fill(nullptr, color);
    ++target.version;  // a frame showing the canvas changes with it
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
    ++target.version;
}

bool SdlOffscreen::read(const Texture& target, Image& out) {
    SDL_Texture* t = target.render_target ? textures_.picture(target) : nullptr;
    if (!t) return false;
    draw_.set_target(t);
    out.width = target.width;
    out.height = target.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    return SDL_RenderReadPixels(draw_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4) == 0;
}

}  // namespace lq
