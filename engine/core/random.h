#pragma once
// The one random generator of the game; seeded from the command line so
// that every draw of a headless run can be repeated.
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
    std::mt19937_64 engine_;
};

}  // namespace lq
