#pragma once
// Scan conversion for the CPU canvas: which pixels of a W x H target a
// triangle covers (pixel centres inside; on a shared edge exactly one of the
// two triangles owns the pixel, so nothing is blended twice), with its
// texture coordinates and colour at each centre.
#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace lq {

struct RasterPixel {
    int x, y;
    float u, v;
    float r, g, b, a;
};

namespace raster {

// An affine function of the pixel position: value = at_origin + dx * x + dy * y.
struct Plane {
    float dx = 0, dy = 0, at_origin = 0;
    float at(float x, float y) const { return at_origin + dx * x + dy * y; }
};

// Through three values at three points (area is twice the signed area).
inline Plane plane(Vec2 a, Vec2 b, Vec2 c, float va, float vb, float vc, float area) {
    Plane p;
    p.dx = ((vb - va) * (c.y - a.y) - (vc - va) * (b.y - a.y)) / area;
    p.dy = ((vc - va) * (b.x - a.x) - (vb - va) * (c.x - a.x)) / area;
    p.at_origin = va - p.dx * a.x - p.dy * a.y;
    return p;
}

// Which of two triangles sharing an edge owns the pixels exactly on it.
inline bool owns_ties(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return dy > 0 || (dy == 0 && dx < 0);
}

}  // namespace raster

template <class Shade>
void rasterize(const Vertex& v0, const Vertex& v1, const Vertex& v2, int width, int height,
               Shade&& shade) {
    const Vertex* v[3] = {&v0, &v1, &v2};
    auto cross = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    float area = cross(v0.position, v1.position, v2.position);
    if (!(std::abs(area) > 0)) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    Vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
    // Edge i is opposite vertex i; inside where all three are >= 0.
    const Vec2 from[3] = {b, c, a}, to[3] = {c, a, b};
    raster::Plane edge[3];
    bool ties[3];
    for (int i = 0; i < 3; ++i) {
        edge[i] = {-(to[i].y - from[i].y), to[i].x - from[i].x, 0};
        edge[i].at_origin = -(edge[i].dx * from[i].x + edge[i].dy * from[i].y);
        ties[i] = raster::owns_ties(from[i], to[i]);
    }
    const raster::Plane u = raster::plane(a, b, c, v[0]->uv.x, v[1]->uv.x, v[2]->uv.x, area);
    const raster::Plane vv = raster::plane(a, b, c, v[0]->uv.y, v[1]->uv.y, v[2]->uv.y, area);
    const raster::Plane r =
        raster::plane(a, b, c, v[0]->color.r, v[1]->color.r, v[2]->color.r, area);
    const raster::Plane g =
        raster::plane(a, b, c, v[0]->color.g, v[1]->color.g, v[2]->color.g, area);
    const raster::Plane bl =
        raster::plane(a, b, c, v[0]->color.b, v[1]->color.b, v[2]->color.b, area);
    const raster::Plane al =
        raster::plane(a, b, c, v[0]->color.a, v[1]->color.a, v[2]->color.a, area);

    int x_lo = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x_hi = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y_lo = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y_hi = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Where each edge crosses a row, x = -w / dx, by multiplication; a thin
    // triangle spans many rows for the few pixels it covers, so the work per
    // row counts. Crossings are clamped near the box before they become
    // whole numbers (an edge nearly along the row crosses it far away), and
    // rounded without std::floor, a call without SSE4.
    float inverse_dx[3], margin[3];
    for (int i = 0; i < 3; ++i) {
        inverse_dx[i] = edge[i].dx != 0 ? 1 / edge[i].dx : 0;
        margin[i] = std::max(std::abs(edge[i].dx), std::abs(edge[i].dy));
    }
    const float lo_limit = static_cast<float>(x_lo) - 2, hi_limit = static_cast<float>(x_hi) + 2;
    auto whole_below = [&](float v) {
        v = std::clamp(v, lo_limit, hi_limit);
        int i = static_cast<int>(v);
        return i - (v < static_cast<float>(i));
    };
    auto whole_above = [&](float v) {
        v = std::clamp(v, lo_limit, hi_limit);
        int i = static_cast<int>(v);
        return i + (v > static_cast<float>(i));
    };
    for (int y = y_lo; y <= y_hi; ++y) {
        float cy = y + 0.5f;
        // The row's span from the edges, widened by a pixel against rounding;
        // each pixel there is tested exactly, except those at least a pixel's
        // worth inside every edge, which are inside whatever the rounding.
        int x_first = x_lo, x_last = x_hi;
        int sure_first = x_lo, sure_last = x_hi;
        for (int i = 0; i < 3; ++i) {
            float w = edge[i].at(0.5f, cy);  // at the first pixel centre, x = 0
            if (edge[i].dx > 0) {
                x_first = std::max(x_first, whole_below(-w * inverse_dx[i]) - 1);
                sure_first = std::max(sure_first, whole_above((margin[i] - w) * inverse_dx[i]));
            } else if (edge[i].dx < 0) {
                x_last = std::min(x_last, whole_above(-w * inverse_dx[i]) + 1);
                sure_last = std::min(sure_last, whole_below((margin[i] - w) * inverse_dx[i]));
            } else {
                if (w < 0) x_last = x_first - 1;
                if (w < margin[i]) sure_last = sure_first - 1;
            }
        }
        for (int x = x_first; x <= x_last; ++x) {
            float cx = x + 0.5f;
            bool inside = x >= sure_first && x <= sure_last;
            // Without branches: which edges a pixel passes is hard to
            // predict along the rim of thin triangles.
            if (!inside) {
                inside = true;
                for (int i = 0; i < 3; ++i) {
                    float w = edge[i].at(cx, cy);
                    inside &= (w > 0) | ((w == 0) & ties[i]);
                }
            }
            if (!inside) continue;
            shade(RasterPixel{x, y, u.at(cx, cy), vv.at(cx, cy), r.at(cx, cy), g.at(cx, cy),
                              bl.at(cx, cy), al.at(cx, cy)});
        }
    }
}

}  // namespace lq
