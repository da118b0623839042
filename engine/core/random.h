#pragma once
// The one random generator of the game; seeded from the command line so
// that every draw of a headless run can be repeated, and the same on every
// platform (the browser build plays the desktop's draws).
#include <cstdint>
#include <random>

namespace lq {

class Random {
  public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [0, n); 0 when n <= 0.
    int below(int n);
    // Uniform in [lo, hi], both ends included.
    int range_inclusive(int lo, int hi);
    // Uniform real in [lo, hi], both ends included.
    float range(float lo, float hi);

  private:
    // Uniform in [0, n), n > 0.
    std::uint64_t below_u64(std::uint64_t n);

    std::mt19937_64 engine_;
};

}  // namespace lq
