/*
 * Hit-tests a box by bringing the world point into the object's local space, where the box is
 * axis-aligned whatever the object's rotation.
 */
#include "engine/input/box_collider.h"

#include "engine/scene/object.h"

namespace lq {
namespace {
Rect local_box(Vec2 size, Vec2 offset) {
    return {{offset.x - size.x / 2, offset.y - size.y / 2},
            {offset.x + size.x / 2, offset.y + size.y / 2}};
}
}  // namespace

Rect BoxCollider::world_bounds() const {
    return transformed_bounds(object().transform().world_matrix(), local_box(size, offset));
}

bool BoxCollider::contains(Vec2 world) const {
    Affine2 m = object().transform().world_matrix();
    // A matrix that flattens the box, such as a zero scale, has no inverse, so nothing can hit it.
    if (m.determinant() == 0) return false;
    return local_box(size, offset).contains(m.inverse().apply(world));
}

}  // namespace lq

#include "engine/scene/registry.h"

namespace lq {
LQ_REGISTER(BoxCollider) {
    r.field("size", &BoxCollider::size).field("offset", &BoxCollider::offset);
}
}  // namespace lq
