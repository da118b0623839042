/*
 * Walks the read-back canvas in fixed strides and counts the matching opaque texels, so an empty
 * canvas counts zero.
 */
#include "game/match/PolishCheck.h"

#include "game/shell/ColorText.h"

int count_polish_samples(const std::vector<lq::Color>& pixels, lq::Color target) {
    int count = 0;
    for (std::size_t i = 0; i < pixels.size(); i += kPolishSampleStride) {
        const lq::Color& texel = pixels[i];
        if (texel.a == 1.0f && same_color(texel, target)) ++count;
    }
    return count;
}
