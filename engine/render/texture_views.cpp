/*
 * Rewrites RGBA8 pixels on the CPU into halved, un-premultiplied or mask form, each returned as a
 * new buffer with the source left untouched. Un-premultiplying takes two stages: texels with alpha
 * are divided by it and marked in a table, then the line filler runs over the rows and after that
 * over the columns, sharing that table. Halving also reads and replaces the caller's size, so its
 * result can be fed straight back in for the next smaller one.
 */
#include "engine/render/texture_views.h"

#include <algorithm>
#include <cmath>

namespace lq {
namespace {

// Fills texels with no colour from the nearest coloured one along a line of
// `count` texels `stride` apart; `known` marks the coloured ones and is
// updated.
void bleed_line(std::uint8_t* px, std::uint8_t* known, std::size_t count, std::size_t stride) {
    // Here and in `nearest`, `count` stands for no coloured texel, as no index reaches it.
    std::size_t last = count;  // none yet
    std::vector<std::size_t> nearest(count, count);
    std::vector<std::size_t> distance(count, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (known[i * stride]) last = i;
        if (last != count) nearest[i] = last, distance[i] = i - last;
    }
    last = count;
    for (std::size_t k = count; k-- > 0;) {
        if (known[k * stride]) last = k;
        // Strictly less, so a tie keeps the earlier texel: with colour at 0 and 4, texel 2 takes
        // from 0 and texel 3 from 4. The initial distance of `count` lets a texel with nothing
        // before it accept a later one.
        if (last != count && last - k < distance[k]) nearest[k] = last, distance[k] = last - k;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (known[i * stride] || nearest[i] == count) continue;
        for (int c = 0; c < 3; ++c) px[i * stride * 4 + c] = px[nearest[i] * stride * 4 + c];
    }
    // Filled texels count as coloured for the next pass; a line with no colour stays unmarked.
    for (std::size_t i = 0; i < count; ++i)
        if (nearest[i] != count) known[i * stride] = 1;
}

}  // namespace

std::vector<std::uint8_t> halved_pixels(const std::vector<std::uint8_t>& px, int& width,
                                        int& height) {
    int w = width, h = height;
    int to_w = std::max(1, w / 2), to_h = std::max(1, h / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(to_w) * to_h * 4);
    for (int y = 0; y < to_h; ++y) {
        const std::uint8_t* r0 = px.data() + static_cast<std::size_t>(2 * y) * w * 4;
        const std::uint8_t* r1 =
            px.data() + static_cast<std::size_t>(std::min(2 * y + 1, h - 1)) * w * 4;
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * to_w * 4;
        for (int x = 0; x < to_w; ++x) {
            // The clamp matters only for a side of one texel, where the same column is averaged
            // with itself.
            int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
            for (int c = 0; c < 4; ++c)
                dst[x * 4 + c] = static_cast<std::uint8_t>(
                    (r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) >> 2);
        }
    }
    width = to_w;
    height = to_h;
    return out;
}

std::vector<std::uint8_t> straight_pixels(const Texture& texture) {
    std::vector<std::uint8_t> px = texture.pixels;
    if (texture.render_target || px.empty()) return px;
    std::size_t w = static_cast<std::size_t>(texture.width),
                h = static_cast<std::size_t>(texture.height);
    std::vector<std::uint8_t> known(w * h, 0);
    for (std::size_t i = 0; i < w * h; ++i) {
        unsigned a = px[i * 4 + 3];
        if (a == 0) continue;
        known[i] = 1;
        // Rounded division: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap handles
        // colour greater than alpha, which would overflow a byte.
        for (int c = 0; c < 3; ++c)
            px[i * 4 + c] =
                static_cast<std::uint8_t>(std::min(255u, (px[i * 4 + c] * 255u + a / 2) / a));
    }
    for (std::size_t y = 0; y < h; ++y)
        bleed_line(px.data() + y * w * 4, known.data() + y * w, w, 1);
    // After the row pass a row is either wholly coloured or wholly empty, so the columns fill the
    // empty rows. Alpha stays 0 in filled texels.
    for (std::size_t x = 0; x < w; ++x) bleed_line(px.data() + x * 4, known.data() + x, h, w);
    return px;
}

std::vector<std::uint8_t> mask_pixels(const Texture& texture, float cutoff) {
    std::vector<std::uint8_t> px(texture.pixels.size(), 255);
    // Staying below 1 keeps the divisor 1 - c above zero.
    float c = std::clamp(cutoff, 0.0f, 0.999f);
    for (std::size_t i = 3; i < px.size(); i += 4) {
        float a = texture.pixels[i] / 255.0f;
        // With cutoff 0.5, alpha 204 (0.8) becomes 0.6 and is stored as 153.
        float kept = std::clamp((a - c) / (1 - c), 0.0f, 1.0f);
        px[i] = static_cast<std::uint8_t>(std::lround(kept * 255));
    }
    return px;
}

}  // namespace lq
