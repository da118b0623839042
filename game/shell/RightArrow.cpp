/*
 * Loops its object between where it stands at start and a point offset by -0.1 in x, computed
 * once.
 */
#include "game/shell/RightArrow.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void RightArrow::start() {
    looping_effect::loop_back_and_forth(
        object(), lq::tween::move(object(), looping_effect::moved_flat(object(), {-0.1f, 0}))
                      .duration(0.5f)
                      .speed(0.5f)
                      .ease(lq::Ease::OutSine));
}

LQ_REGISTER(RightArrow) {}
