#pragma once
// Local pose of an object (position with depth, Euler angles in degrees,
// scale) and its world pose, composed parent by parent.
//
// The world is drawn in 2D: rotation about z turns, and rotation about x or
// y foreshortens (cos of the angle) the way a card flipped in 3D looks from
// the front. That keeps flips and tilts from scene content meaningful
// without a 3D pipeline.
#include "engine/core/math.h"

namespace lq {

class Object;

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec3 local_position() const { return local_position_; }
    Vec3 local_rotation() const { return local_rotation_; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    void set_local_rotation(Vec3 euler) { local_rotation_ = euler; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }

    Vec3 position() const;
    void set_position(Vec3 world);
    // World Euler angles: the parents' angles summed. Exact for the turn
    // about z, which is what 2D content uses.
    Vec3 rotation() const;
    void set_rotation(Vec3 world_euler);
    // Product of the parents' scales; the "lossy" scale of a skewed chain.
    Vec3 lossy_scale() const;

    Affine2 local_matrix() const;
    Affine2 world_matrix() const;
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

  private:
    Object& owner_;
    Vec3 local_position_{};
    Vec3 local_rotation_{};
    Vec3 local_scale_{1, 1, 1};
};

}  // namespace lq
