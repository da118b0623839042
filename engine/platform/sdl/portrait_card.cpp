/*
 * Shows one picture scaled to fit and centred in the window, and keeps its texture between draws.
 * The file name is asked for at each draw, and the texture is made again when that name changes or
 * no texture exists yet.
 */
#include "engine/platform/sdl/portrait_card.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace lq {

// The smaller of the two ratios wins, so neither side overflows. A 1920x1080 picture in a 600x1000
// window gets scale 0.3125, hence 600x338 at x 0, y 331; an empty picture or window gives an
// all-zero box.
FitBox fit_inside(int picture_w, int picture_h, int window_w, int window_h) {
    if (picture_w <= 0 || picture_h <= 0 || window_w <= 0 || window_h <= 0) return {};
    double scale = std::min(static_cast<double>(window_w) / picture_w,
                            static_cast<double>(window_h) / picture_h);
    FitBox box;
    box.w = static_cast<int>(picture_w * scale + 0.5);
    box.h = static_cast<int>(picture_h * scale + 0.5);
    box.x = (window_w - box.w) / 2;
    box.y = (window_h - box.h) / 2;
    return box;
}

// Must run before the renderer is destroyed, since SDL frees a renderer's textures with it;
// DesktopPlatform declares its card after its window for that order.
PortraitCard::~PortraitCard() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void PortraitCard::draw(SDL_Renderer* renderer) {
    const std::string png = png_();
    // A picture not there yet (a page fetches it after its first frame)
    // is looked for again at the next showing.
    if (!texture_ || png != loaded_from_) {
        loaded_from_ = png;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        Image image;
        if (read_png(png, image)) {
            texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height);
            if (texture_) {
                SDL_UpdateTexture(texture_, nullptr, image.rgba.data(), image.width * 4);
                SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
                width_ = image.width;
                height_ = image.height;
            }
        }
    }
    // The game's drawing may have left a target, a viewport or a clip set.
    SDL_SetRenderTarget(renderer, nullptr);
    // A leftover viewport would shift the picture and a leftover clip would cut it.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    const Color bar = SdlRenderer::kLetterbox;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(bar.r * 255),
                           static_cast<Uint8>(bar.g * 255), static_cast<Uint8>(bar.b * 255), 255);
    SDL_RenderClear(renderer);
    int w = 0, h = 0;
    if (texture_ && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) {
        FitBox box = fit_inside(width_, height_, w, h);
        SDL_Rect to{box.x, box.y, box.w, box.h};
        SDL_RenderCopy(renderer, texture_, nullptr, &to);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace lq
