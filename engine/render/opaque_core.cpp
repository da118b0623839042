#include "engine/render/opaque_core.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/uv_mapping.h"

namespace lq {
namespace {

constexpr Rect kNone{{1, 1}, {0, 0}};

bool opaque_at(const std::uint8_t* rgba, int width, int x, int y) {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 255;
}

}  // namespace

// Rows are added above and below the centre one at a time, each keeping
// only the opaque run through the centre column that every row so far
// shares; the largest rectangle met on the way is the core. A round button
// gives about the square inside its disc, a card nearly all of itself.
Rect opaque_core(const std::uint8_t* rgba, int width, int height) {
    if (width < 3 || height < 3) return kNone;
    const int cx = width / 2, cy = height / 2;
    if (!opaque_at(rgba, width, cx, cy)) return kNone;
    int left = cx, right = cx + 1;  // the shared run [left, right)
    while (left > 0 && opaque_at(rgba, width, left - 1, cy)) --left;
    while (right < width && opaque_at(rgba, width, right, cy)) ++right;
    // The run a row would leave: within [left, right), through the centre column.
    auto narrowed = [&](int y, int& l, int& r) {
        l = cx;
        r = cx;
        if (!opaque_at(rgba, width, cx, y)) return;
        r = cx + 1;
        while (l > left && opaque_at(rgba, width, l - 1, y)) --l;
        while (r < right && opaque_at(rgba, width, r, y)) ++r;
    };
    int top = cy, bottom = cy + 1;  // rows [top, bottom)
    long best = right - left;
    Rect found{{static_cast<float>(left), static_cast<float>(top)},
               {static_cast<float>(right), static_cast<float>(bottom)}};
    while (true) {
        int ul = cx, ur = cx, dl = cx, dr = cx;
        if (top > 0) narrowed(top - 1, ul, ur);
        if (bottom < height) narrowed(bottom, dl, dr);
        if (ur - ul <= 0 && dr - dl <= 0) break;
        if (ur - ul >= dr - dl) {
            --top;
            left = ul;
            right = ur;
        } else {
            ++bottom;
            left = dl;
            right = dr;
        }
        long area = static_cast<long>(right - left) * (bottom - top);
        if (area > best) {
            best = area;
            found = {{static_cast<float>(left), static_cast<float>(top)},
                     {static_cast<float>(right), static_cast<float>(bottom)}};
        }
    }
    // A texel in from each side: filtering at the edge blends the next texel out.
    found = {{found.min.x + 1, found.min.y + 1}, {found.max.x - 1, found.max.y - 1}};
    if (found.max.x <= found.min.x || found.max.y <= found.min.y) return kNone;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return {{found.min.x / w, found.min.y / h}, {found.max.x / w, found.max.y / h}};
}

Rect opaque_pixels(const std::vector<Vertex>& vertices, const Affine2& to_pixels, Rect core) {
    if (vertices.size() != 6 || core.empty()) return kNone;
    Rect uv{vertices[0].uv, vertices[0].uv};
    for (const Vertex& v : vertices) {
        if (v.color.a < 1) return kNone;
        uv = united(uv, Rect{v.uv, v.uv});
    }
    // Texture coordinates to pixels: every vertex must agree.
    const std::optional<Affine2> mapped = uv_to_pixels(vertices, to_pixels, 0.01f);
    if (!mapped) return kNone;
    const Affine2& m = *mapped;
    for (const Vertex& v : vertices) {
        // The quad's corners are its uv rectangle's: it shows no more than that.
        bool corner_u = v.uv.x == uv.min.x || v.uv.x == uv.max.x;
        bool corner_v = v.uv.y == uv.min.y || v.uv.y == uv.max.y;
        if (!corner_u || !corner_v) return kNone;
    }
    Rect shown = intersection(core, uv);
    if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) return kNone;
    // The core lands as a parallelogram (centre, two half edges); the
    // largest upright box of the same proportions inside it.
    Vec2 centre = m.apply(shown.center());
    Vec2 hu = m.apply_vector({(shown.max.x - shown.min.x) / 2, 0});
    Vec2 hv = m.apply_vector({0, (shown.max.y - shown.min.y) / 2});
    Vec2 half{std::abs(hu.x) + std::abs(hv.x), std::abs(hu.y) + std::abs(hv.y)};
    Affine2 edges{hu.x, hu.y, hv.x, hv.y, 0, 0};
    Affine2 back = edges.inverse();
    float reach = std::max(std::abs(back.a * half.x) + std::abs(back.c * half.y),
                           std::abs(back.b * half.x) + std::abs(back.d * half.y));
    if (!(reach > 0)) return kNone;
    half = {half.x / reach, half.y / reach};
    // Whole pixels only, and one more in for the rasterizer's rounding.
    Rect px{{std::ceil(centre.x - half.x) + 1, std::ceil(centre.y - half.y) + 1},
            {std::floor(centre.x + half.x) - 1, std::floor(centre.y + half.y) - 1}};
    if (px.max.x <= px.min.x || px.max.y <= px.min.y) return kNone;
    return px;
}

}  // namespace lq
