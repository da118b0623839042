/*
 * Reduces SDL's mouse and finger events to down, move and up calls on the sampler, with positions
 * in drawable pixels. A finger that goes down is remembered in finger_ until it lifts, and that
 * decides which later finger events count.
 */
#include "engine/platform/sdl/sdl_pointer_events.h"

#include <SDL.h>

namespace lq {

void SdlPointerEvents::feed(const SDL_Event& e, PointerSampler& pointer,
                            const std::function<Vec2(float, float)>& window_to_drawable,
                            Vec2 drawable) {
    auto mouse = [&](int x, int y) {
        return window_to_drawable(static_cast<float>(x), static_cast<float>(y));
    };
    auto touch = [&](float x, float y) { return Vec2{x * drawable.x, y * drawable.y}; };
    // Read before the type is known, which is harmless because only the finger cases below use it.
    const auto finger = static_cast<std::int64_t>(e.tfinger.fingerId);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer.down(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointer.move(mouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer.up(mouse(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            // A second finger finds finger_ taken and is ignored; its moves and its lift then fail
            // the match below, so they cannot end the first finger's press.
            if (finger_ < 0) {
                finger_ = finger;
                pointer.down(touch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (finger == finger_) pointer.move(touch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger == finger_) {
                // Frees the place, so the next finger to go down becomes the pointer.
                finger_ = -1;
                pointer.up(touch(e.tfinger.x, e.tfinger.y));
            }
            break;
        default:
            break;
    }
}

}  // namespace lq
