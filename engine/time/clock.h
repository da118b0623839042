#pragma once
// Game time, advanced by the frame loop; nothing reads a wall clock.
#include <cstdint>

namespace lq {

class Clock {
  public:
    void advance(double dt) {
        dt_ = dt;
        time_ += dt;
        ++frame_;
    }
    double time() const { return time_; }
    double dt() const { return dt_; }
    std::uint64_t frame() const { return frame_; }

    // Two moments closer than this are the same moment: a wait of 0.5 at
    // 60 fps must resume after exactly 30 frames despite float sums.
    static constexpr double kEpsilon = 1e-6;

  private:
    double time_ = 0;
    double dt_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace lq
