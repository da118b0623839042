/*
 * Opens a hidden window on SDL's offscreen driver and keeps the first accelerated renderer that
 * passes a blend and render target check, trying OpenGL before OpenGL ES 2. The object is created
 * once video is initialised, so its destructor undoes exactly what open() got done, on failure as
 * well as at the end of use.
 */
#include "engine/render/sdl/sdl_headless_window.h"

#include <SDL.h>

#include <cstdint>

namespace lq {
namespace {

bool blends_our_way(SDL_Renderer* renderer) {
    // The mode tried multiplies the target by the source's alpha, as the coverage passes of a
    // material do. SDL reports a mode the renderer cannot do through the return value of the set
    // call.
    SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return SDL_SetRenderDrawBlendMode(renderer, mode) == 0 && SDL_RenderTargetSupported(renderer);
}

}  // namespace

std::unique_ptr<SdlHeadlessWindow> SdlHeadlessWindow::open(int width, int height,
                                                           std::string& why) {
    // An SDL_VIDEODRIVER set in the environment still wins over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return releases everything through the destructor. The constructor is
    // private, so make_unique could not reach it.
    std::unique_ptr<SdlHeadlessWindow> w(new SdlHeadlessWindow);
    w->window_ =
        SDL_CreateWindow("lacquer", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w->window_) {
        why = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    // Set before the loop and left in place on success too, so callers must go by the returned
    // pointer, not by this text.
    why = "no renderer with custom blend modes and render targets";
    for (const char* driver : {"opengl", "opengles2"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_Renderer* r = SDL_CreateRenderer(w->window_, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!r) continue;
        if (blends_our_way(r)) {
            w->renderer_ = r;
            w->driver_ = driver;
            return w;
        }
        // A window can have only one renderer at a time, so this one has to go before the next
        // driver is tried.
        SDL_DestroyRenderer(r);
    }
    return nullptr;
}

void SdlHeadlessWindow::present() {
    SDL_RenderPresent(renderer_);
}

void SdlHeadlessWindow::finish() {
    // Reading a pixel back cannot return before the drawing before it is done.
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

SdlHeadlessWindow::~SdlHeadlessWindow() {
    // The renderer goes before the window it draws to, and the subsystem last. Either pointer may
    // be null when open() gave up early.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace lq
