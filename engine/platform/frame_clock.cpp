/*
 * Turns counter readings into frame seconds; a first tick, a zero frequency or a counter running
 * backwards, whose unsigned difference would be huge, gives 1/60 s.
 */
#include "engine/platform/frame_clock.h"

#include <algorithm>

namespace lq {

double FrameClock::tick(std::uint64_t counter, std::uint64_t counts_per_second) {
    bool first = !started_;
    std::uint64_t previous = last_;
    started_ = true;
    last_ = counter;
    if (first || counts_per_second == 0 || counter < previous) return kFirstFrame;
    double dt = static_cast<double>(counter - previous) / static_cast<double>(counts_per_second);
    return std::min(dt, kLongestFrame);
}

}  // namespace lq
