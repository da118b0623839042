#pragma once
// What of a design screen's background lies under something drawn over it,
// read from the background's own pixels: a decoration (a bottle, a cotton
// pad, a leaf, a flower) behind a button or a line of text reads as clutter.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"

namespace studio_test {

// What of the background lies under a face or a line: the share of its
// pixels that belong to something standing out from its middle colour. A
// bottle, a cotton pad, a leaf or a flower covers a good part of a face; the
// veins, studs, tile joints and twinkles of the pictures hardly any.
inline constexpr int kStandsOut = 90;  // summed over red, green and blue, of 765
inline constexpr int kLine = 2;        // texels either side: anything thinner is a line
inline constexpr double kBusiestShare = 0.005;
inline constexpr float kTexelsPerUnit = 120;  // the backgrounds' pixels

struct Backdrop {
    const lq::SpriteRenderer& bg;

    // The background's pixel (premultiplied, but the picture is opaque)
    // at a world point.
    std::array<int, 3> at(lq::Vec2 p) const {
        const lq::Sprite& s = *bg.sprite;
        const lq::Rect b = bg.world_bounds();
        const float u = (p.x - b.min.x) / (b.max.x - b.min.x);
        const float v = (b.max.y - p.y) / (b.max.y - b.min.y);
        const int x =
            std::clamp(static_cast<int>(s.region.min.x + u * (s.region.max.x - s.region.min.x)), 0,
                       s.texture->width - 1);
        const int y =
            std::clamp(static_cast<int>(s.region.min.y + v * (s.region.max.y - s.region.min.y)), 0,
                       s.texture->height - 1);
        const std::uint8_t* px =
            &s.texture->pixels[(static_cast<std::size_t>(y) * s.texture->width + x) * 4];
        return {px[0], px[1], px[2]};
    }

    // The share of the background's pixels inside `area` (or the round
    // that fits in it) that
    // belong to something standing out from the face's middle colour and
    // wider than a line: the tiles' joints, the quilting and the mats' rims
    // are thin, a bottle, a pad, a leaf or a flower is not.
    double busy_under(const lq::Rect& area, bool round) const {
        const lq::Vec2 c = area.center();
        const float rx = (area.max.x - area.min.x) / 2, ry = (area.max.y - area.min.y) / 2;
        const float r = std::min(rx, ry);
        const int w = static_cast<int>(2 * rx * kTexelsPerUnit) + 1;
        const int h = static_cast<int>(2 * ry * kTexelsPerUnit) + 1;
        std::vector<std::array<int, 3>> px(static_cast<std::size_t>(w * h));
        std::vector<bool> inside(px.size());
        std::vector<int> channel[3];
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const lq::Vec2 p{area.min.x + static_cast<float>(i) / kTexelsPerUnit,
                                 area.min.y + static_cast<float>(j) / kTexelsPerUnit};
                const std::size_t k = static_cast<std::size_t>(j * w + i);
                px[k] = at(p);
                inside[k] =
                    !round || (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r;
                if (inside[k])
                    for (std::size_t ch = 0; ch < 3; ++ch) channel[ch].push_back(px[k][ch]);
            }
        std::array<int, 3> middle{};
        for (std::size_t ch = 0; ch < 3; ++ch) {
            auto mid = channel[ch].begin() + static_cast<long>(channel[ch].size() / 2);
            std::nth_element(channel[ch].begin(), mid, channel[ch].end());
            middle[ch] = *mid;
        }
        const auto stands_out = [&](int i, int j) {
            if (i < 0 || j < 0 || i >= w || j >= h) return false;
            const auto& p = px[static_cast<std::size_t>(j * w + i)];
            return std::abs(p[0] - middle[0]) + std::abs(p[1] - middle[1]) +
                       std::abs(p[2] - middle[2]) >
                   kStandsOut;
        };
        long busy = 0, all = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                if (!inside[static_cast<std::size_t>(j * w + i)]) continue;
                ++all;
                bool wide = true;
                for (int dj = -kLine; dj <= kLine && wide; ++dj)
                    for (int di = -kLine; di <= kLine && wide; ++di)
                        wide = stands_out(i + di, j + dj);
                busy += wide;
            }
        return all ? static_cast<double>(busy) / static_cast<double>(all) : 0;
    }
};

}  // namespace studio_test
