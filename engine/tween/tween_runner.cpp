/*
 * Runs tweens from the frame after they are added until they finish, with completion callbacks
 * free to add more while a step is in progress.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace lq {

Tween& TweenRunner::add(Tween tween) {
    tweens_.push_back({std::make_unique<Tween>(std::move(tween)), clock_.frame()});
    // The tween lives on the heap, so this reference survives growth of the vector.
    Tween& added = *tweens_.back().tween;
    added.begin();
    return added;
}

void TweenRunner::step(double dt) {
    // Index loop and a size taken first: completion callbacks may add tweens.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].added_in_frame >= clock_.frame()) continue;
        Tween* t = tweens_[i].tween.get();
        // The entry is indexed again after the call, since a callback that adds may have moved the
        // vector's storage.
        if (t && !t->step(dt)) tweens_[i].tween.reset();
    }
    std::erase_if(tweens_, [](const Running& r) { return !r.tween; });
}

void TweenRunner::cancel(const Object& target) {
    for (auto& r : tweens_)
        if (r.tween && r.tween->targets(&target)) r.tween->cancel();
}

}  // namespace lq
