#pragma once
// Advances every running tween once per frame, whether or not its target is
// active; a tween ends when done or when its target is destroyed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/clock.h"
#include "engine/tween/tween.h"

namespace lq {

class TweenRunner {
  public:
    explicit TweenRunner(const Clock& clock) : clock_(clock) {}
    // A tween made during a frame first advances on the next frame (one made
    // between frames, on the next one too), so a tween of d seconds lands
    // exactly d seconds after it was made.
    Tween& add(Tween tween);
    void step(double dt);
    void cancel(const Object& target);
    std::size_t running() const { return tweens_.size(); }

  private:
    struct Running {
        std::unique_ptr<Tween> tween;
        std::uint64_t added_in_frame;
    };
    const Clock& clock_;
    std::vector<Running> tweens_;
};

}  // namespace lq
