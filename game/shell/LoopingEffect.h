#pragma once
// What the looping effects (wobbles, pulses, bobbing arrows, spins) share:
// an optional turn done at once, then one tween that runs back and forth
// for as long as its object lives, active or not.
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace looping_effect {

// Turns the object's world rotation about z by `degrees`, at once.
void turn_z(lq::Object& object, float degrees);

// The object's world position with `offset` added and z put to 0: where a
// bobbing arrow goes to.
lq::Vec3 moved_flat(const lq::Object& object, lq::Vec2 offset);

void loop_back_and_forth(lq::Object& object, lq::Tween tween);

}  // namespace looping_effect
