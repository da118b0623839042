#include "engine/core/random.h"

namespace lq {

int Random::below(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

int Random::range_inclusive(int lo, int hi) {
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // uniform_real_distribution excludes hi; draw on a closed grid instead so
    // both ends can come up.
    constexpr std::uint64_t steps = 1u << 24;
    std::uint64_t k = std::uniform_int_distribution<std::uint64_t>(0, steps)(engine_);
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(k) / steps);
}

}  // namespace lq
