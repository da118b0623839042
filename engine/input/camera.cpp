/*
 * Fits the view into the window and converts points through the viewport's centre, flipping y both
 * ways; set_screen() must follow a window resize.
 */
#include "engine/input/camera.h"

#include <algorithm>

namespace lq {

// A 1600 x 1200 window gives a 1600 x 900 view with 150-pixel bars above and below. Sizes below 1
// become 1, keeping pixels_per_unit() above zero.
void Camera::set_screen(int width, int height) {
    screen_w_ = std::max(width, 1);
    screen_h_ = std::max(height, 1);
    float w = static_cast<float>(screen_w_), h = static_cast<float>(screen_h_);
    float view_w = std::min(w, h * kAspect);
    float view_h = view_w / kAspect;
    float x = (w - view_w) / 2, y = (h - view_h) / 2;
    viewport_ = {{x, y}, {x + view_w, y + view_h}};
}

Vec2 Camera::clamp_to_view(Vec2 s) const {
    return {std::clamp(s.x, viewport_.min.x, viewport_.max.x),
            std::clamp(s.y, viewport_.min.y, viewport_.max.y)};
}

Vec2 Camera::screen_to_world(Vec2 s) const {
    float ppu = pixels_per_unit();
    Vec2 c = viewport_.center();
    return {position.x + (s.x - c.x) / ppu, position.y - (s.y - c.y) / ppu};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
    float ppu = pixels_per_unit();
    Vec2 c = viewport_.center();
    return {c.x + (w.x - position.x) * ppu, c.y - (w.y - position.y) * ppu};
}

}  // namespace lq
