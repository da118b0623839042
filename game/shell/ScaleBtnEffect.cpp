/*
 * Loops its object's scale between the value found at start and that value plus 0.1 in x and y, so
 * 1 pulses to 1.1.
 */
#include "game/shell/ScaleBtnEffect.h"

#include "engine/scene/registry.h"
#include "game/shell/LoopingEffect.h"

void ScaleBtnEffect::start() {
    lq::Vec3 s = object().transform().local_scale();
    looping_effect::loop_back_and_forth(object(),
                                        lq::tween::scale(object(), {s.x + 0.1f, s.y + 0.1f, s.z})
                                            .duration(0.5f)
                                            .ease(lq::Ease::OutElastic));
}

LQ_REGISTER(ScaleBtnEffect) {}
