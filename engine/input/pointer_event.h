#pragma once
// What a pointer hook is told about the press it is called for, so that a
// handler never has to rebuild the pointer's place from the engine.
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
};

}  // namespace lq
