#pragma once
// A box in the object's local space that pointer presses can hit.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lq {

class BoxCollider : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    Rect world_bounds() const;
    // Exact test in local space, so a rotated box is hit only inside it.
    bool contains(Vec2 world) const;
};

}  // namespace lq
