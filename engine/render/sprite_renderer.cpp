/*
 * Exposes the renderer's settings to scene files and turns the component into at most one DrawItem
 * per collect() call. collect() settles first whether anything shows, then which mask applies,
 * then builds the vertices. World bounds and vertices both start from the sprite's local rect and
 * the object's world matrix, so they follow the same transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/enum_codec.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace lq {

// Scene files spell the interaction as the editor shows it.
template <>
struct FieldCodec<MaskInteraction> {
    static bool decode(const FieldValue& v, MaskInteraction& out, LoadContext&,
                       std::string& error) {
        static constexpr EnumName<MaskInteraction> kInteractions[] = {
            {"none", MaskInteraction::None},
            {"inside", MaskInteraction::VisibleInsideMask},
            {"outside", MaskInteraction::VisibleOutsideMask}};
        // Numbers are off by default in decode_enum, so 1 is refused with an error where "inside"
        // is accepted.
        return decode_enum(v, kInteractions, out, error);
    }
};

LQ_REGISTER(SpriteRenderer) {
    r.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::tint)
        .field("flip_x", &SpriteRenderer::flip_x)
        .field("into_bars", &SpriteRenderer::into_bars)
        .field("sorting_layer", &SpriteRenderer::sorting_layer)
        .field("sorting_order", &SpriteRenderer::sorting_order)
        .field("mask_interaction", &SpriteRenderer::mask_interaction)
        .field("mask", &SpriteRenderer::mask);
}

Rect SpriteRenderer::world_bounds() const {
    const Affine2 world = object().transform().world_matrix();
    // Without a sprite the bounds shrink to a zero-size rect at the object's world origin.
    if (!sprite) {
        Vec2 p = world.apply({0, 0});
        return {p, p};
    }
    // The tile copies that collect() adds do not widen these bounds.
    return transformed_bounds(world, sprite->local_rect());
}

bool SpriteRenderer::draw_order(int& layer, int& order) const {
    layer = sorting_layer;
    order = sorting_order;
    return true;
}

void SpriteRenderer::collect(DrawList& list) const {
    if (!sprite || !sprite->drawable()) return;
    DrawItem item;
    if (mask_interaction != MaskInteraction::None) {
        Object* mask_object = mask.get();
        SpriteMask* clip = mask_object ? mask_object->get<SpriteMask>() : nullptr;
        bool clipping = clip && clip->active_and_enabled() && clip->sprite;
        // With no mask drawn there is nothing to be inside of, as with a
        // stencil that nothing wrote to.
        if (!clipping) {
            // Inside a missing mask nothing shows; outside one, the item goes on with no mask set
            // and is drawn whole.
            if (mask_interaction == MaskInteraction::VisibleInsideMask) return;
        } else {
            item.mask = clip;
            item.mask_outside = mask_interaction == MaskInteraction::VisibleOutsideMask;
        }
    }
    item.texture = sprite->texture;
    const Affine2 world = object().transform().world_matrix();
    const Rect rect = sprite->local_rect();
    item.vertices = DrawList::quad(world, rect, sprite->uv_rect(), tint, flip_x);
    if (sprite->tiles) {
        // The step is one rect size in local space, so copies turn and scale with the object. A
        // rect from (-2,-1) to (2,1) steps by 4 and 2; column 1, row 0 spans (2,-1) to (6,1).
        const float w = rect.max.x - rect.min.x, h = rect.max.y - rect.min.y;
        for (int row = -1; row <= 1; ++row)
            for (int column = -1; column <= 1; ++column) {
                // The centre quad is already in the item; adding it again would blend a
                // translucent sprite twice.
                if (row == 0 && column == 0) continue;
                const Vec2 by{column * w, row * h};
                const Rect copy{rect.min + by, rect.max + by};
                for (const Vertex& v : DrawList::quad(world, copy, sprite->uv_rect(), tint, flip_x))
                    item.vertices.push_back(v);
            }
    }
    item.layer = sorting_layer;
    item.order = sorting_order;
    item.into_bars = into_bars;
    list.add(std::move(item));
}

}  // namespace lq
