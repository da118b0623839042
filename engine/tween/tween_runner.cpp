#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace lq {

Tween& TweenRunner::add(Tween tween) {
    incoming_.push_back(std::make_unique<Tween>(std::move(tween)));
    incoming_.back()->begin();
    return *incoming_.back();
}

void TweenRunner::step(double dt) {
    for (auto& t : tweens_)
        if (t && !t->step(dt)) t.reset();
    std::erase(tweens_, nullptr);
    for (auto& t : incoming_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

void TweenRunner::cancel(const Object& target) {
    for (auto& t : tweens_)
        if (t && t->targets(&target)) t->cancel();
    for (auto& t : incoming_)
        if (t->targets(&target)) t->cancel();
}

}  // namespace lq
