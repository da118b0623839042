#pragma once
// Advances every running tween once per frame, whether or not its target is
// active; a tween ends when done or when its target is destroyed.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace lq {

class TweenRunner {
public:
    // Tweens added during a frame first advance on the next frame, so a
    // tween of d seconds lands exactly d seconds after it was made.
    Tween& add(Tween tween);
    void step(double dt);
    void cancel(const Object& target);
    std::size_t running() const { return tweens_.size() + incoming_.size(); }

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> incoming_;
};

}  // namespace lq
