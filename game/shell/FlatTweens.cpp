/*
 * Each helper reads the object's z when called and puts it in the tween's target, so later changes
 * of z are not followed.
 */
#include "game/shell/FlatTweens.h"

lq::Tween move_local_keeping_z(lq::Object& object, lq::Vec2 target) {
    float z = object.transform().local_position().z;
    return lq::tween::move_local(object, {target.x, target.y, z});
}

lq::Tween scale_keeping_z(lq::Object& object, lq::Vec2 target) {
    float z = object.transform().local_scale().z;
    return lq::tween::scale(object, {target.x, target.y, z});
}
