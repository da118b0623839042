/*
 * Runs steps in order within one frame until a wait holds it back, keeping its place in next_ and
 * resume_at_ between calls.
 */
#include "engine/time/sequence.h"

#include "engine/time/clock.h"

namespace lq {

bool Sequence::advance(double now) {
    // A forever sequence with no waits would spin inside one frame.
    std::size_t steps_this_frame = 0;
    while (!done_) {
        if (waiting_) {
            if (now + Clock::kEpsilon < resume_at_) return true;
            waiting_ = false;
        }
        if (next_ >= steps_.size()) {
            // Two actions under forever() and no wait: both run, the cap of 2 returns true here,
            // and the next frame starts again at step 0.
            if (!forever_ || steps_.empty() || steps_this_frame >= steps_.size()) {
                done_ = !forever_ || steps_.empty();
                return !done_;
            }
            next_ = 0;
        }
        Step& step = steps_[next_++];
        ++steps_this_frame;
        if (step.action) {
            if (!step.action()) done_ = true;
        } else {
            double t = step.wait_fn ? step.wait_fn() : step.wait;
            resume_at_ = now + t;
            waiting_ = true;
        }
    }
    return false;
}

}  // namespace lq
