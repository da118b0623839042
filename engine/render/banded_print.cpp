#include "engine/render/banded_print.h"

#include <algorithm>
#include <cstring>

namespace lq {

bool print_in_bands(int height, int band_rows, const ReadRows& read, std::uint64_t& print) {
    // FNV-1a over 8 bytes at a time, carried on from band to band: each step
    // is one-to-one in both the hash so far and the word, so a change in any
    // one word always shows.
    constexpr std::uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    std::vector<std::uint8_t> band;
    band_rows = std::max(band_rows, 1);
    for (int y = 0; y < height; y += band_rows) {
        if (!read(y, std::min(band_rows, height - y), band)) return false;
        std::size_t i = 0;
        for (; i + 8 <= band.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, band.data() + i, 8);
            hash = (hash ^ word) * kPrime;
        }
        for (; i < band.size(); ++i) hash = (hash ^ band[i]) * kPrime;
    }
    print = hash;
    return true;
}

}  // namespace lq
