#pragma once
// What a pointer hook is told about the press it is called for, so that a
// handler never has to rebuild the pointer's place from the engine.
//
// The points are those the press is routed by. While a press is held the
// pointer may leave the letterboxed view into a black bar; its points are
// then the nearest ones on the view's edge, so whatever it drags stops at
// the edge instead of vanishing off screen.
#include <cstdint>

#include "engine/core/math.h"

namespace lq {

struct PointerEvent {
    Vec2 screen;  // pixels, origin top-left, y down
    Vec3 world;   // the world point under screen, at depth 0
    std::uint64_t frame = 0;
    // 0 is the primary pointer: the left mouse button or the first touch,
    // the only one the platform routes.
    int button = 0;
    // The pointer itself is in a letterbox bar (screen and world lie on the
    // view's edge): a release there is over nothing.
    bool outside_view = false;
};

}  // namespace lq
