#pragma once
// The one pointer of the game from SDL's events, for every window that
// polls SDL (desktop and web): the left mouse button, or the first finger
// down until it lifts. SDL also reports touches as mouse events; those are
// left out, so a finger is never seen twice.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/platform/pointer_sampler.h"

union SDL_Event;

namespace lq {

class SdlPointerEvents {
  public:
    // Feeds `pointer` from `event` when it is a pointer event, with mouse
    // positions turned into drawable pixels by `window_to_drawable` and
    // touches (0..1 on both axes) scaled to `drawable` pixels.
    void feed(const SDL_Event& event, PointerSampler& pointer,
              const std::function<Vec2(float, float)>& window_to_drawable, Vec2 drawable);

  private:
    std::int64_t finger_ = -1;
};

}  // namespace lq
