#pragma once
// The interactive loop's frame time: read from a high-resolution counter,
// so that the game keeps real time at whatever rate the display shows, and
// clamped, so that a stall (a dragged window, a debugger) resumes as one
// slow frame instead of a jump that skips whole animations.
#include <cstdint>

namespace lq {

class FrameClock {
  public:
    static constexpr double kFirstFrame = 1.0 / 60.0;
    static constexpr double kLongestFrame = 1.0 / 15.0;

    // Seconds since the previous tick; kFirstFrame for the very first.
    double tick(std::uint64_t counter, std::uint64_t counts_per_second);

  private:
    std::uint64_t last_ = 0;
    bool started_ = false;
};

}  // namespace lq
