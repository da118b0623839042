/*
 * Works out each triangle's texel-to-pixel mapping from its edge vectors and keeps the greatest
 * stretch found in any direction.
 */
#include "engine/render/texel_detail.h"

#include <algorithm>
#include <cmath>

namespace lq {

float pixels_per_texel(const std::vector<Vertex>& vertices, const Affine2& to_pixels, int width,
                       int height) {
    float most = 0;
    Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // Vertices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vec2 p0 = to_pixels.apply(vertices[i].position);
        Vec2 e1 = to_pixels.apply(vertices[i + 1].position) - p0;
        Vec2 e2 = to_pixels.apply(vertices[i + 2].position) - p0;
        auto texel = [&](std::size_t k) {
            return Vec2{vertices[k].uv.x * size.x, vertices[k].uv.y * size.y};
        };
        Vec2 t0 = texel(i), t1 = texel(i + 1) - t0, t2 = texel(i + 2) - t0;
        float det = t1.x * t2.y - t2.x * t1.y;
        // A triangle with almost no area in the texture has no usable inverse, and dividing by det
        // would blow up.
        if (std::abs(det) < 1e-6f) continue;
        // The map from texels to pixels, M = [e1 e2] [t1 t2]^-1, and its
        // largest stretch (its largest singular value).
        float a = (e1.x * t2.y - e2.x * t1.y) / det, c = (e2.x * t1.x - e1.x * t2.x) / det;
        float b = (e1.y * t2.y - e2.y * t1.y) / det, d = (e2.y * t1.x - e1.y * t2.x) / det;
        float p = a * a + b * b, q = c * c + d * d, r = a * c + b * d;
        // For 10 x 10 texels drawn as 20 x 30 pixels, a = 2 and d = 3, so p = 4, q = 9, r = 0 and
        // the stretch is sqrt(6.5 + 2.5) = 3.
        float stretch = std::sqrt((p + q) / 2 + std::sqrt((p - q) * (p - q) / 4 + r * r));
        most = std::max(most, stretch);
    }
    return most;
}

}  // namespace lq
