/*
 * Turns each pass into a sequence of timed steps, one per frame, and hands it to run; both
 * directions end in show, which swaps the sprite.
 */
#include "game/shell/BlinkAnimation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"

void BlinkAnimation::on_enable() {
    statCardAnimation();
}

void BlinkAnimation::statCardAnimation() {
    if (animArray.empty()) {
        SceneLookup(*this).log("\"" + object().path() + "\" has no frames");
        return;
    }
    lq::Sequence pass;
    // The wait comes before each frame, so three frames at 0.5 s show at 0.5, 1.0 and 1.5 s, and
    // the old sprite stays until the first.
    for (std::size_t i = 0; i < animArray.size(); ++i)
        pass.wait(time).then([this, i] { show(object(), i); });
    if (loop) pass.forever();
    run(std::move(pass));
}

void BlinkAnimation::repeatAnimation(std::string name) {
    lq::Sequence pass;
    // Testing before the decrement lets the unsigned index reach 0 without wrapping; an empty
    // array adds no steps.
    for (std::size_t i = animArray.size(); i-- > 0;)
        pass.wait(time).then([this, name, i] {
            if (lq::Object* target = SceneLookup(*this).find(name)) show(*target, i);
        });
    run(std::move(pass));
}

void BlinkAnimation::show(lq::Object& target, std::size_t frame) {
    // The index was fixed when the pass was built, so animArray must not shrink while a pass runs.
    if (auto* renderer =
            SceneLookup(*this).component<lq::SpriteRenderer>(&target, "SpriteRenderer"))
        renderer->sprite = animArray[frame];
}

LQ_REGISTER(BlinkAnimation) {
    r.field("animArray", &BlinkAnimation::animArray)
        .field("time", &BlinkAnimation::time)
        .field("loop", &BlinkAnimation::loop)
        .op("statCardAnimation", &BlinkAnimation::statCardAnimation)
        .op("repeatAnimation", &BlinkAnimation::repeatAnimation);
}
