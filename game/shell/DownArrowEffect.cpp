/*
 * Loops an eased half-second move to a point slightly below the object; the target is worked out
 * once, at start.
 */
#include "game/shell/DownArrowEffect.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void DownArrowEffect::start() {
    looping_effect::loop_back_and_forth(
        object(), lq::tween::move(object(), looping_effect::moved_flat(object(), {0, -0.1f}))
                      .duration(0.5f)
                      .ease(lq::Ease::OutSine));
}

LQ_REGISTER(DownArrowEffect) {}
