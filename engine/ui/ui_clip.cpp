/*
 * Cuts an item's triangles to the viewport of the scroll view that holds its object. Each triangle
 * is treated as a polygon, trimmed by the four sides of the rectangle in turn, and split into
 * triangles again. Vertices and rectangle must both be in world space. An item may come back with
 * no vertices, which callers have to expect.
 */
#include "engine/ui/ui_clip.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

namespace lq {
namespace {

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {{lerp(a.position.x, b.position.x, t), lerp(a.position.y, b.position.y, t)},
            lerp(a.color, b.color, t),
            {lerp(a.uv.x, b.uv.x, t), lerp(a.uv.y, b.uv.y, t)}};
}

// One edge of the rectangle: keeps the side where inside(p) >= 0.
template <class Distance>
void clip_edge(std::vector<Vertex>& polygon, Distance inside) {
    std::vector<Vertex> out;
    out.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        float da = inside(a.position), db = inside(b.position);
        if (da >= 0) out.push_back(a);
        // The edge crosses the side, so a vertex is made at the crossing. With da = 2 and db = -6,
        // t is 2 / 8 = 0.25. The signs differ, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
    }
    polygon.swap(out);
}

}  // namespace

std::optional<Rect> ui_clip_rect(const Object& object) {
    // Disabled views are passed over and the search goes on upwards. Only the first enabled one
    // counts: its rectangle is not intersected with those of views further out.
    for (const Object* o = &object; o; o = o->parent())
        if (const auto* view = o->get<ScrollView>(); view && view->enabled())
            return view->world_viewport();
    return std::nullopt;
}

void clip_triangles(std::vector<Vertex>& triangles, Rect clip) {
    std::vector<Vertex> out;
    std::vector<Vertex> polygon;
    // The limit scales with the rectangle's area, so it works at any canvas scale: a 4 by 2
    // rectangle drops pieces below 0.00008.
    const float sliver = 1e-5f * (clip.max.x - clip.min.x) * (clip.max.y - clip.min.y);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        bool all_in = true;
        for (std::size_t k = t; k < t + 3; ++k)
            all_in = all_in && clip.contains(triangles[k].position);
        // Triangles wholly inside are copied unchanged, so their vertices pick up no rounding.
        if (all_in) {
            out.insert(out.end(), triangles.begin() + static_cast<long>(t),
                       triangles.begin() + static_cast<long>(t + 3));
            continue;
        }
        polygon.assign(triangles.begin() + static_cast<long>(t),
                       triangles.begin() + static_cast<long>(t + 3));
        clip_edge(polygon, [&](Vec2 p) { return p.x - clip.min.x; });
        clip_edge(polygon, [&](Vec2 p) { return clip.max.x - p.x; });
        clip_edge(polygon, [&](Vec2 p) { return p.y - clip.min.y; });
        clip_edge(polygon, [&](Vec2 p) { return clip.max.y - p.y; });
        // What only touches the rectangle's edge is gone too: a sliver far
        // thinner than a pixel, left by rounding where two edges meet.
        float area = 0;
        // Shoelace sum: twice the signed area. The sign depends on the winding, hence fabs below;
        // a polygon trimmed to nothing sums to 0.
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            Vec2 a = polygon[k].position, b = polygon[(k + 1) % polygon.size()].position;
            area += a.x * b.y - b.x * a.y;
        }
        if (std::fabs(area) / 2 < sliver) continue;
        // A triangle cut by straight sides stays convex, so a fan from its first corner covers it:
        // five corners give three triangles.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
    triangles.swap(out);
}

void clip_to_viewport(DrawItem& item, const Object& object) {
    if (std::optional<Rect> clip = ui_clip_rect(object)) clip_triangles(item.vertices, *clip);
}

}  // namespace lq
