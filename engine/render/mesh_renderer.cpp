/*
 * Turns the object's mesh into a single world-space draw item, or none when there is no material
 * or no triangle survives culling. The item carries the material pointer rather than a copy, so
 * the material must stay alive until the list has been drawn.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace lq {

LQ_REGISTER(MeshRenderer) {
    r.field("sorting_layer", &MeshRenderer::sorting_layer)
        .field("sorting_order", &MeshRenderer::sorting_order);
}

// Vertices are mapped before measuring, so a turned object gets a box around its real corners; an
// empty mesh gives a point at the object's origin.
Rect MeshRenderer::world_bounds() const {
    Affine2 world = object().transform().world_matrix();
    if (mesh.vertices.empty()) return {world.apply({0, 0}), world.apply({0, 0})};
    Vec2 first = world.apply(mesh.vertices.front());
    Rect r{first, first};
    for (Vec2 v : mesh.vertices) {
        Vec2 p = world.apply(v);
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

bool MeshRenderer::draw_order(int& layer, int& order) const {
    layer = sorting_layer;
    order = sorting_order;
    return true;
}

void MeshRenderer::collect(DrawList& list) const {
    if (!material || mesh.triangles.empty()) return;
    DrawItem item;
    item.material = material;
    // World positions matter for culling: a mirroring transform reverses the winding and so swaps
    // front and back.
    std::vector<Vertex> all = mesh.world_triangles(object().transform().world_matrix(), Color{});
    // Culled here, where the world winding is known; the backends draw
    // whatever triangles they are given.
    for (std::size_t t = 0; t + 2 < all.size(); t += 3)
        if (!material->culls(all[t].position, all[t + 1].position, all[t + 2].position))
            item.vertices.insert(item.vertices.end(), all.begin() + t, all.begin() + t + 3);
    if (item.vertices.empty()) return;
    item.layer = sorting_layer;
    item.order = sorting_order;
    list.add(std::move(item));
}

}  // namespace lq
