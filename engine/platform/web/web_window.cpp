#include "engine/platform/web/web_window.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

constexpr const char* kCanvas = "#canvas";

}  // namespace

std::unique_ptr<WebWindow> WebWindow::open(std::string& error) {
    // Touches stay touches: SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The page, not SDL, decides which keys the browser keeps (reload, zoom).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WebWindow> w(new WebWindow());
    // Not SDL's resizable window: that sizes the canvas at the full pixel
    // ratio, which fit_canvas() holds back.
    w->window_ = SDL_CreateWindow("Lacquer", 0, 0, 1280, 720, 0);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!w->renderer_) {
        error = std::string("no renderer (WebGL): ") + SDL_GetError();
        return nullptr;
    }
    w->fit_canvas();
    return w;
}

WebWindow::~WebWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WebWindow::fit_canvas() {
    double css_w = 0, css_h = 0;
    if (emscripten_get_element_css_size(kCanvas, &css_w, &css_h) != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, most_ratio_);
    const int w = std::max(1, static_cast<int>(std::lround(css_w * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(css_h * ratio)));
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    // SDL sets the canvas's backing store to the window's size; the page's
    // style keeps its size on screen.
    SDL_SetWindowSize(window_, w, h);
}

void WebWindow::use_full_ratio(bool full) {
    most_ratio_ = full ? emscripten_get_device_pixel_ratio() : kMaxPixelRatio;
    fit_canvas();
}

// The window's, whatever the renderer draws into meanwhile: SDL's output
// size is a picture's while the renderer has one as its target, as it may
// between a scripted run's frames, which draw only what is read back.
void WebWindow::drawable_size(int& width, int& height) const {
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        width = width_;
        height = height_;
    }
}

// SDL reports mouse positions in window units, which fit_canvas() made the
// drawable's pixels.
Vec2 WebWindow::window_to_drawable(float x, float y) const {
    int dw = 1, dh = 1;
    drawable_size(dw, dh);
    return {x * static_cast<float>(dw) / static_cast<float>(std::max(width_, 1)),
            y * static_cast<float>(dh) / static_cast<float>(std::max(height_, 1))};
}

WebWindowEvents WebWindow::poll(PointerSampler& pointer) {
    fit_canvas();
    int dw = 1, dh = 1;
    drawable_size(dw, dh);
    WebWindowEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    out.back = true;
                break;
            case SDL_MOUSEWHEEL:
                out.wheel += static_cast<float>(
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            default:
                pointer_events_.feed(e, pointer,
                                     [this](float x, float y) { return window_to_drawable(x, y); },
                                     {static_cast<float>(dw), static_cast<float>(dh)});
                break;
        }
    }
    return out;
}

// The browser shows the canvas when the frame's callback returns; nothing
// waits here, the next frame comes with the display's next refresh.
void WebWindow::present() {
    SDL_RenderPresent(renderer_);
}

double WebWindow::frame_seconds() {
    return clock_.tick(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
}

}  // namespace lq
