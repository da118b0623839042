#pragma once
// Two pictures of the same size compared a band of rows at a time, each
// band read by the caller (back from the GPU) into a buffer used again for
// the next: a comparison of two whole frames holds two bands of pixels,
// not two frames, which at a window's size would add several MiB to the
// peak memory for a moment.
#include <cstdint>
#include <functional>
#include <vector>

namespace lq {

// Reads `rows` rows from row `y` on, every pixel of each, into `out`
// (resized to fit); false when they cannot be read.
using ReadRows = std::function<bool(int y, int rows, std::vector<std::uint8_t>& out)>;

// Whether `a` and `b`, `height` rows each, hold the same bytes, read at
// most `band_rows` rows at a time. When they do, `print` is a hash of all
// of them, by which a later comparison can tell a picture that changed
// without keeping it; it is left as it was otherwise.
bool same_in_bands(int height, int band_rows, const ReadRows& a, const ReadRows& b,
                   std::uint64_t& print);

}  // namespace lq
