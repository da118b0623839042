#pragma once
// Scripts move and scale objects in the plane of the screen. An object's z
// is where the scene placed it in depth (its position) or left its depth
// scale (its scale); these tweens keep it as it is when they are made.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

// To local position (x, y), z unchanged.
lq::Tween move_local_keeping_z(lq::Object& object, lq::Vec2 target);

// To local scale (x, y), z unchanged.
lq::Tween scale_keeping_z(lq::Object& object, lq::Vec2 target);
