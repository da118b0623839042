/*
 * Turns its object towards -1000000 degrees; at 200 a second one way takes about 5000 seconds.
 */
#include "game/shell/Rotation.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void Rotation::start() {
    looping_effect::turn_z(object(), 5);
    looping_effect::loop_back_and_forth(
        object(), lq::tween::rotate_z(object(), -1000000).speed(200).ease(lq::Ease::Linear));
}

LQ_REGISTER(Rotation) {}
