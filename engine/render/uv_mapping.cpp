/*
 * Solves the uv-to-pixel map from three vertices, then tests it against the whole list, so a
 * returned map fits every vertex within the tolerance.
 */
#include "engine/render/uv_mapping.h"

#include <cmath>

namespace lq {

std::optional<Affine2> uv_to_pixels(const std::vector<Vertex>& vertices, const Affine2& to_pixels,
                                    float tolerance) {
    if (vertices.size() < 3) return std::nullopt;
    Vec2 p0 = to_pixels.apply(vertices[0].position), p1 = to_pixels.apply(vertices[1].position),
         p2 = to_pixels.apply(vertices[2].position);
    Vec2 t0 = vertices[0].uv, du = vertices[1].uv - t0, dv = vertices[2].uv - t0;
    float det = du.x * dv.y - du.y * dv.x;
    // The determinant is twice the uv triangle's signed area; near zero, the uvs lie on a line or
    // coincide and the divisions below would blow up.
    if (std::abs(det) < 1e-9f) return std::nullopt;
    Vec2 e1 = p1 - p0, e2 = p2 - p0;
    // uv to pixels: M = [e1 e2] * [du dv]^-1
    float a = (e1.x * dv.y - e2.x * du.y) / det, c = (e2.x * du.x - e1.x * dv.x) / det;
    float b = (e1.y * dv.y - e2.y * du.y) / det, d = (e2.y * du.x - e1.y * dv.x) / det;
    // The translation is chosen so that t0 lands exactly on p0.
    Affine2 m{a, b, c, d, p0.x - (a * t0.x + c * t0.y), p0.y - (b * t0.x + d * t0.y)};
    for (const Vertex& v : vertices) {
        Vec2 want = to_pixels.apply(v.position), got = m.apply(v.uv);
        if (std::abs(want.x - got.x) > tolerance || std::abs(want.y - got.y) > tolerance)
            return std::nullopt;
    }
    return m;
}

}  // namespace lq
