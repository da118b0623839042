#pragma once
// The orthographic main camera: a 16:9 view 6 units tall centred on its
// position, letterboxed into whatever the window is, so off-screen stays off
// screen. The interface canvas (1280 x 720 units) covers the same view.
#include "engine/core/math.h"

namespace lq {

class Camera {
  public:
    static constexpr float kHeight = 6.0f;
    static constexpr float kAspect = 16.0f / 9.0f;
    static constexpr float kWidth = kHeight * kAspect;
    static constexpr float kCanvasWidth = 1280.0f;
    static constexpr float kCanvasHeight = 720.0f;
    static constexpr float kCanvasUnit = kHeight / kCanvasHeight;  // world units per canvas unit

    void set_screen(int width, int height);
    int screen_width() const { return screen_w_; }
    int screen_height() const { return screen_h_; }
    // The part of the screen the view is drawn into (pixels, origin top-left).
    Rect viewport() const { return viewport_; }
    // Outside it the window shows the letterbox bars, which show nothing.
    bool in_view(Vec2 screen) const { return viewport_.contains(screen); }
    // The nearest point of the view to a screen point.
    Vec2 clamp_to_view(Vec2 screen) const;

    // Screen pixels (origin top-left, y down) <-> world units (y up).
    Vec2 screen_to_world(Vec2 screen) const;
    Vec2 world_to_screen(Vec2 world) const;
    float pixels_per_unit() const { return (viewport_.max.y - viewport_.min.y) / kHeight; }

    Vec2 position{0, 0};

  private:
    int screen_w_ = 1280, screen_h_ = 720;
    Rect viewport_{{0, 0}, {1280, 720}};
};

}  // namespace lq
