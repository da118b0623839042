/*
 * Sets the object to 5 degrees about z, then loops a linear turn to -5 and back, about 0.22 s each
 * way.
 */
#include "game/shell/ButtonEffect.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void ButtonEffect::start() {
    looping_effect::turn_z(object(), 5);
    looping_effect::loop_back_and_forth(
        object(), lq::tween::rotate_z(object(), -5).speed(45).ease(lq::Ease::Linear));
}

LQ_REGISTER(ButtonEffect) {}
