/*
 * Collects a frame's draw items and puts them in drawing order, with helpers that build and
 * measure vertices. add() numbers items as they come and sort() uses that number as its last
 * tie-break, so callers add in hierarchy order.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace lq {

// The reference is good only until the next add() or sort(), which may move the items.
DrawItem& DrawList::add(DrawItem item) {
    item.sequence = next_sequence_++;
    items_.push_back(std::move(item));
    return items_.back();
}

void DrawList::sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.ui != b.ui) return !a.ui;
        // Interface items skip layer and order and keep their adding order.
        if (!a.ui) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
        }
        return a.sequence < b.sequence;
    });
}

Rect DrawList::bounds(const std::vector<Vertex>& vertices, const Affine2& map) {
    Vec2 first = map.apply(vertices.front().position);
    Rect r{first, first};
    for (const Vertex& v : vertices) {
        Vec2 p = map.apply(v.position);
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

std::vector<Vertex> DrawList::quad(const Affine2& world, Rect local, Rect uv, Color tint,
                                   bool flip_x) {
    float u0 = flip_x ? uv.max.x : uv.min.x, u1 = flip_x ? uv.min.x : uv.max.x;
    // Local y points up while v runs down, so the bottom corners take uv.max.y.
    Vertex bl{world.apply(local.min), tint, {u0, uv.max.y}};
    Vertex br{world.apply({local.max.x, local.min.y}), tint, {u1, uv.max.y}};
    Vertex tr{world.apply(local.max), tint, {u1, uv.min.y}};
    Vertex tl{world.apply({local.min.x, local.max.y}), tint, {u0, uv.min.y}};
    return {bl, br, tr, bl, tr, tl};
}

}  // namespace lq
