#pragma once
// Whether a nail is painted well enough in the target colour. Only every
// 25th texel of the read-back canvas is looked at; 75 fully opaque samples of
// the target colour (about 1,875 texels) finish the polish step. Texels that
// are half painted (alpha below 1) or painted in another colour never count,
// so the brush and blending must leave fully painted texels exact.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace lq {
class Offscreen;
class RenderTexture;
}  // namespace lq

constexpr std::size_t kPolishSampleStride = 25;
constexpr int kPolishSamplesNeeded = 75;

// Samples of colour `target` with alpha exactly 1 among pixels 0, 25, 50, ...
int count_polish_samples(const std::vector<lq::Color>& pixels, lq::Color target);

inline bool polish_covers(const std::vector<lq::Color>& pixels, lq::Color target) {
    return count_polish_samples(pixels, target) >= kPolishSamplesNeeded;
}

// A copy of the canvas as it is now, read back in 8-bit channels into
// `pixels`, row by row from the lower left: the same texels the player sees,
// whatever the canvas's own format. False when it cannot be read.
bool read_canvas(lq::Offscreen& offscreen, const lq::RenderTexture& canvas,
                 std::vector<lq::Color>& pixels);
