/*
 * Places a mask in the world from its object's transform and its outline or sprite rectangle; the
 * quad comes back empty without a drawable sprite, which callers must check.
 */
#include "engine/render/sprite_mask.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace lq {

LQ_REGISTER(SpriteMask) {
    r.field("sprite", &SpriteMask::sprite).field("alpha_cutoff", &SpriteMask::alpha_cutoff);
}

Rect SpriteMask::local_rect() const {
    bool set = outline.max.x > outline.min.x && outline.max.y > outline.min.y;
    if (set || !sprite) return outline;
    return sprite->local_rect();
}

std::vector<Vertex> SpriteMask::world_quad() const {
    if (!sprite || !sprite->drawable()) return {};
    return DrawList::quad(object().transform().world_matrix(), local_rect(), sprite->uv_rect(),
                          Color{});
}

Rect SpriteMask::world_bounds() const {
    Affine2 world = object().transform().world_matrix();
    // Without a sprite the bounds are the object's origin, a point without area, even when an
    // outline is set.
    if (!sprite) return {world.apply({0, 0}), world.apply({0, 0})};
    return transformed_bounds(world, local_rect());
}

}  // namespace lq
