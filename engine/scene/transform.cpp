/*
 * Turns local poses into world poses and back, walking the owner's parents on every call with
 * nothing cached. x and y go through 2D matrices, while depth is a plain sum of local z values.
 * The world setters convert into the parent's terms, or store the value as given for a root.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace lq {

Affine2 Transform::local_matrix() const {
    // A turn about y narrows x and one about x shortens y: 60 degrees about y halves the width,
    // 180 mirrors it.
    Vec2 fore{std::cos(radians(local_rotation_.y)), std::cos(radians(local_rotation_.x))};
    // Applied to a point from right to left: scale, turn, foreshorten, then move.
    return Affine2::translate(local_position_.xy()) * Affine2::scale(fore) *
           Affine2::rotate(local_rotation_.z) * Affine2::scale({local_scale_.x, local_scale_.y});
}

Affine2 Transform::world_matrix() const {
    Affine2 m = local_matrix();
    for (const Object* p = owner_.parent(); p; p = p->parent())
        m = p->transform().local_matrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const Object* parent = owner_.parent();
    if (!parent) return local_position_;
    // A local position is already in the parent's space, so the owner's own matrix stays out.
    return parent->transform().transform_point(local_position_);
}

void Transform::set_position(Vec3 world) {
    const Object* parent = owner_.parent();
    local_position_ = parent ? parent->transform().inverse_transform_point(world) : world;
}

Vec3 Transform::rotation() const {
    Vec3 r = local_rotation_;
    for (const Object* p = owner_.parent(); p; p = p->parent())
        r = r + p->transform().local_rotation();
    return r;
}

void Transform::set_rotation(Vec3 world_euler) {
    const Object* parent = owner_.parent();
    // With parents summing to 30 about z, a world angle of 90 stores 60.
    local_rotation_ = parent ? world_euler - parent->transform().rotation() : world_euler;
}

Vec3 Transform::lossy_scale() const {
    Vec3 s = local_scale_;
    for (const Object* p = owner_.parent(); p; p = p->parent()) {
        Vec3 ps = p->transform().local_scale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::transform_point(Vec3 local) const {
    Vec2 p = world_matrix().apply(local.xy());
    float z = local.z;
    // Starts at the owner: local z 1, owner at 2 and parent at 3 give 6.
    for (const Object* o = &owner_; o; o = o->parent()) z += o->transform().local_position().z;
    return {p.x, p.y, z};
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec2 p = world_matrix().inverse().apply(world.xy());
    float z = world.z;
    for (const Object* o = &owner_; o; o = o->parent()) z -= o->transform().local_position().z;
    return {p.x, p.y, z};
}

}  // namespace lq
