#pragma once
// A hash of a picture read a band of rows at a time by the caller (back
// from the GPU) into one buffer used again for each band: telling whether
// a window still holds a frame then takes a band of pixels, not a frame,
// which at a window's size would add several MiB to the peak memory.
#include <cstdint>
#include <functional>
#include <vector>

namespace lq {

// Reads `rows` rows from row `y` on, every pixel of each, into `out`
// (resized to fit); false when they cannot be read.
using ReadRows = std::function<bool(int y, int rows, std::vector<std::uint8_t>& out)>;

// The print of a picture of `height` rows, read at most `band_rows` rows
// at a time: any one byte changed changes it. False, and `print` left as it
// was, when a band cannot be read.
bool print_in_bands(int height, int band_rows, const ReadRows& read, std::uint64_t& print);

}  // namespace lq
