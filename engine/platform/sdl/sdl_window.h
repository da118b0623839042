#pragma once
// The game's window on SDL2: resizable, HiDPI (the game draws at the
// drawable size, not the window's point size), F11 for full screen, Esc as
// the phone's back key, Ctrl+Q to quit, mouse and first touch as one pointer, 60 frames a
// second on vsync, and told when it goes to the background. (Headless runs that want pixels use
// SdlHeadlessWindow.)
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/frame_clock.h"
#include "engine/platform/pointer_sampler.h"
#include "engine/platform/sdl/sdl_pointer_events.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lq {

struct WindowSettings {
    int width = 1280, height = 720;
    std::string icon_png;  // "" = the system's default icon
};

// What the frame's events asked for, besides the pointer.
struct WindowEvents {
    bool quit = false;
    bool back = false;
    float wheel = 0;  // notches, away from the player positive
    // The window's pixels need drawing again: uncovered, resized, or the
    // GPU lost its targets.
    bool exposed = false;
};

class SdlWindow {
  public:
    // Null with the reason when there is no display or no renderer here.
    static std::unique_ptr<SdlWindow> open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Takes every pending event; the pointer's go to `pointer` in drawable pixels.
    WindowEvents poll(PointerSampler& pointer);
    void drawable_size(int& width, int& height) const;
    void set_cursor_visible(bool visible);
    void present();
    // Minimised, hidden or without focus: a phone's app in the background.
    bool in_background() const { return minimised_ || hidden_ || !focused_; }
    // Real seconds since the previous frame, clamped (see FrameClock).
    double frame_seconds();

  private:
    SdlWindow() = default;
    void set_icon(const std::string& png);
    void toggle_full_screen();
    Vec2 window_to_drawable(float x, float y) const;
    Vec2 drawable_vec() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool cursor_visible_ = true;
    bool full_screen_ = false;
    SdlPointerEvents pointer_events_;
    // The icon still to be set, after the second frame is shown; "" once done.
    std::string icon_png_;
    int presented_ = 0;  // frames presented, counted up to the second
    FrameClock clock_;
    bool minimised_ = false, hidden_ = false, focused_ = true;
};

}  // namespace lq
