/*
 * Opens the desktop window with its SDL renderer and turns SDL's event queue into what the
 * platform needs for one frame. Opening starts the video subsystem, then makes the window, then
 * the renderer, and the destructor undoes these in reverse. Each poll drains the queue: window
 * state is kept in flags that last between polls, while quit, back, wheel and exposure are
 * returned for that poll alone, and events it does not handle itself go on to the pointer code.
 * Presenting also sets the icon, which is put off until the second frame.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/startup_trace.h"
#include "engine/platform/sdl/desktop_keys.h"
#include "engine/render/renderer.h"

namespace lq {

namespace {
const char* kRunHeadless =
    "; to play without a window, run headless: lacquer --headless --script FILE";
// The name of the installed launcher (org.example.lacquer.desktop): docks
// and task bars find the window's launcher and icon by it, as its X11 class
// or Wayland app id. A player's own setting of either wins.
const char* kAppId = "org.example.lacquer";
}  // namespace

// Returns null with the reason in error when any step fails.
std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings, std::string& error) {
    startup_mark("video: starting");
    // Set before SDL starts its video driver, which is when the names are read; the final 0 leaves
    // a value already in the environment untouched.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display was found (") + SDL_GetError() + ")" + kRunHeadless;
        return nullptr;
    }
    // With no display SDL may settle on a driver that shows nothing, and the
    // game would run on with no window and no word. Those are for headless runs.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null when no driver is running, and a std::string must not be built from null.
    const std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") {
        // No SdlWindow exists yet whose destructor would do this, so the subsystems started above
        // are stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error =
            "no display was found (SDL offers only its " + name + " video driver)" + kRunHeadless;
        return nullptr;
    }
    startup_mark("video: started");
    // From here on an early return destroys w, and its destructor releases whatever was made so
    // far and stops the subsystems.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow("Lacquer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    startup_mark("window: created");
    w->renderer_ = SDL_CreateRenderer(
        w->window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;
    }
    startup_mark("renderer: created");
    // Decoding the icon waits until the first frame is up and the next one
    // drawn: nobody sees it sooner.
    w->icon_png_ = settings.icon_png;
    return w;
}

// The renderer draws into the window, so it goes first. Either may be null after a failed open.
SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::set_icon(const std::string& png) {
    // A missing icon is no reason to fail; the desktop shows its default.
    // The sprites' own PNG reader: no image library to load just for this.
    Image image;
    if (!read_png(png, image)) return;
    // The surface borrows the pixels of image, which must therefore outlive it; SDL keeps its own
    // copy for the window, so both can go at the end.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void SdlWindow::toggle_full_screen() {
    full_screen_ = !full_screen_;
    // The desktop variant covers the screen at its current resolution instead of switching the
    // display mode; 0 returns to a window.
    SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::drawable_size(int& width, int& height) const {
    // On a high-density display the renderer's output has more pixels than the window has units,
    // so the window size is just the fallback.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
        SDL_GetWindowSize(window_, &width, &height);
}

// Mouse events come in window units, but the game works in drawable pixels. With a window 1280
// wide and a drawable 2560 wide, x 100 becomes 200. A zero window size is divided as 1.
Vec2 SdlWindow::window_to_drawable(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    drawable_size(dw, dh);
    return {x * static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1),
            y * static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1)};
}

// Touch positions come normalised to the window (0..1 on both axes).
Vec2 SdlWindow::drawable_vec() const {
    int dw = 1, dh = 1;
    drawable_size(dw, dh);
    return {static_cast<float>(dw), static_cast<float>(dh)};
}

WindowEvents SdlWindow::poll(PointerSampler& pointer) {
    WindowEvents out;
    SDL_Event e;
    // Empties the queue, so several events can land in one result: two presses of the back key in
    // one poll count as one, while wheel steps add up.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // Minimised, hidden and focused are tracked apart, so the end of one state does
                // not cancel another: a window shown again may still lack focus.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    // A minimised window can come back straight to its maximised size, so either
                    // event ends the state.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        hidden_ = true;
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        hidden_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    // The platform presents only new frames, so without this flag an unchanged
                    // screen would not be drawn again after the window lost or resized its
                    // contents.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        out.exposed = true;
                        break;
                    default:
                        break;
                }
                break;
            // After a reset the contents of render targets are gone, so the frame has to be drawn
            // anew just as for an exposed window.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                out.exposed = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                hidden_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                hidden_ = false;
                break;
            case SDL_KEYDOWN:
                switch (desktop_key(e.key)) {
                    case DesktopKey::full_screen:
                        toggle_full_screen();
                        break;
                    case DesktopKey::back:
                        out.back = true;
                        break;
                    case DesktopKey::quit:
                        out.quit = true;
                        break;
                    case DesktopKey::none:
                        break;
                }
                break;
            case SDL_MOUSEWHEEL:
                // With flipped scrolling SDL reports the opposite sign, and negating restores the
                // usual one: a flipped -1 adds 1.
                out.wheel += static_cast<float>(
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            default:
                // The converter is called while feed runs, so capturing this is enough; the
                // drawable size is read anew for each event, as a resize may have come earlier in
                // the same queue.
                pointer_events_.feed(
                    e, pointer, [this](float x, float y) { return window_to_drawable(x, y); },
                    drawable_vec());
                break;
        }
    }
    return out;
}

void SdlWindow::set_cursor_visible(bool visible) {
    // The platform calls this on every poll, so SDL is asked only when the state changes.
    if (visible == cursor_visible_) return;
    cursor_visible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
    // The counter stops at 2. The first call makes it 1 and marks the frame; the second makes it 2
    // and sets the icon, whose path is then cleared so that later calls do nothing here.
    if (presented_ < 2 && ++presented_ == 1) {
        startup_mark("window: first frame presented");
    } else if (presented_ == 2 && !icon_png_.empty()) {
        set_icon(icon_png_);
        icon_png_.clear();
        startup_mark("window: icon set");
    }
}

double SdlWindow::frame_seconds() {
    return clock_.tick(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency());
}

}  // namespace lq
