#include "engine/core/random.h"

namespace lq {

// Lemire's nearly divisionless method, the one GCC's standard library uses
// for a 64-bit generator: unbiased, and written out here because another
// standard library (the web build's) draws differently from the same
// generator.
std::uint64_t Random::below_u64(std::uint64_t n) {
    using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(engine_()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = static_cast<Wide>(engine_()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(below_u64(static_cast<std::uint64_t>(n)));
}

int Random::range_inclusive(int lo, int hi) {
    if (hi < lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    return static_cast<int>(static_cast<std::uint64_t>(lo) + below_u64(span + 1));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // uniform_real_distribution excludes hi; draw on a closed grid instead so
    // both ends can come up.
    constexpr std::uint64_t steps = 1u << 24;
    std::uint64_t k = below_u64(steps + 1);
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(k) / steps);
}

}  // namespace lq
