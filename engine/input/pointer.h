#pragma once
// The primary pointer (mouse or first touch) as the frame sees it.
#include "engine/core/math.h"

namespace lq {

class Pointer {
  public:
    // The platform (or the automation driver) reports the pointer once per
    // frame; edges are derived from the previous frame's report.
    void feed(Vec2 screen, bool pressed) {
        went_down_ = pressed && !held_;
        released_ = !pressed && held_;
        held_ = pressed;
        screen_ = screen;
    }
    // Notches the mouse wheel turned since the last frame, away from the
    // player positive; the platform (or the driver) reports it every frame.
    void feed_wheel(float notches) { wheel_ = notches; }
    float wheel() const { return wheel_; }

    bool went_down() const { return went_down_; }
    bool held() const { return held_; }
    bool released() const { return released_; }
    Vec2 screen() const { return screen_; }

    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

  private:
    Vec2 screen_{};
    bool held_ = false;
    bool went_down_ = false;
    bool released_ = false;
    bool cursor_visible_ = true;
    float wheel_ = 0;
};

}  // namespace lq
