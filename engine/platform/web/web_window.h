#pragma once
// The game's window in a web page: SDL2 drawing into the page's canvas,
// which the page stretches over the whole screen (the engine letterboxes
// the 16:9 view inside it). The canvas's backing store follows its size on
// the page times the device's pixel ratio, held to at most kMaxPixelRatio:
// past that a phone's screen shows no more detail, and every extra pixel
// is paid for each frame. The first finger is the pointer, a mouse where
// there is one, and its wheel scrolls; the browser's back (Escape) is the
// phone's back key.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/frame_clock.h"
#include "engine/platform/pointer_sampler.h"
#include "engine/platform/sdl/sdl_pointer_events.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lq {

struct WebWindowEvents {
    bool back = false;
    float wheel = 0;  // notches, away from the player positive
};

class WebWindow {
  public:
    static constexpr double kMaxPixelRatio = 2.0;

    // Null with the reason when the page offers no WebGL.
    static std::unique_ptr<WebWindow> open(std::string& error);
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Follows the canvas's size, then takes every pending event; the
    // pointer's go to `pointer` in drawable pixels.
    WebWindowEvents poll(PointerSampler& pointer);
    void drawable_size(int& width, int& height) const;
    // The canvas's backing store at the device's whole pixel ratio (a
    // picture to keep), or back to at most kMaxPixelRatio.
    void use_full_ratio(bool full);
    void present();
    // Real seconds since the previous frame, clamped (see FrameClock).
    double frame_seconds();

  private:
    WebWindow() = default;
    void fit_canvas();
    Vec2 window_to_drawable(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    double most_ratio_ = kMaxPixelRatio;
    SdlPointerEvents pointer_events_;
    FrameClock clock_;
};

}  // namespace lq
