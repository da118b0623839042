/*
 * Turns its object to one end of the swing first, so the loop covers the whole arc: a
 * rotationvalue of 15 sweeps 30 degrees.
 */
#include "game/shell/Rotstion.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void Rotstion::start() {
    looping_effect::turn_z(object(), -rotationvalue);
    looping_effect::loop_back_and_forth(
        object(),
        lq::tween::rotate_z(object(), rotationvalue).duration(time).ease(lq::Ease::Linear));
}

LQ_REGISTER(Rotstion) {
    r.field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
}
