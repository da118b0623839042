/*
 * Walks both pictures from row 0 in step, stopping at the first failed read or unequal band. Equal
 * bands need hashing only once.
 */
#include "engine/render/banded_compare.h"

#include <algorithm>

namespace lq {

bool same_in_bands(int height, int band_rows, const ReadRows& a, const ReadRows& b,
                   std::uint64_t& print) {
    // FNV-1a, carried on from band to band.
    constexpr std::uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    std::vector<std::uint8_t> band_a, band_b;
    band_rows = std::max(band_rows, 1);
    for (int y = 0; y < height; y += band_rows) {
        // Ten rows in bands of four are read as 4, 4 and 2.
        int rows = std::min(band_rows, height - y);
        if (!a(y, rows, band_a) || !b(y, rows, band_b) || band_a != band_b) return false;
        for (std::uint8_t byte : band_b) hash = (hash ^ byte) * kPrime;
    }
    print = hash;
    return true;
}

}  // namespace lq
