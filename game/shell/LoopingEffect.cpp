/*
 * Small helpers that change or read an object's world transform and hand an endless tween to the
 * engine.
 */
#include "game/shell/LoopingEffect.h"

#include "engine/runtime/engine.h"

namespace looping_effect {

void turn_z(lq::Object& object, float degrees) {
    lq::Vec3 r = object.transform().rotation();
    object.transform().set_rotation({r.x, r.y, r.z + degrees});
}

lq::Vec3 moved_flat(const lq::Object& object, lq::Vec2 offset) {
    lq::Vec3 p = object.transform().position();
    return {p.x + offset.x, p.y + offset.y, 0};
}

void loop_back_and_forth(lq::Object& object, lq::Tween tween) {
    // Without an engine there is nowhere to run the tween, so it is dropped.
    if (lq::Engine* engine = object.engine())
        engine->tweens.add(std::move(tween.loop(lq::Loop::PingPong)));
}

}  // namespace looping_effect
