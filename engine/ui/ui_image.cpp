/*
 * Turns the two interface image components into textured or plain quads. Both hand a local
 * rectangle and texture coordinates to add_quad, which attaches the mask, moves the quad into the
 * world and cuts it to the scroll viewport. UiImage works out its rectangle from size, sprite and
 * pivot, while RawImage is centred on its object.
 */
#include "engine/ui/ui_image.h"

#include "engine/scene/field_value.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_mask.h"

namespace lq {
namespace {

// The cut comes after the world transform because the viewport's rectangle is in world space. An
// item cut away entirely is not added.
void add_quad(DrawList& list, const Object& object, const Texture* texture, Rect local, Rect uv,
              Color tint, bool into_bars = false) {
    DrawItem item;
    item.texture = texture;
    item.ui = true;
    item.into_bars = into_bars;
    item.mask = clipping_mask(object);
    item.vertices = DrawList::quad(object.transform().world_matrix(), local, uv, tint);
    clip_to_viewport(item, object);
    if (!item.vertices.empty()) list.add(std::move(item));
}

}  // namespace

// The native size is used only when both sides are 0; a size of 0 by 50 is returned as it stands.
Vec2 UiImage::drawn_size() const {
    if (size.x != 0 || size.y != 0 || !sprite) return size;
    Rect r = sprite->region;
    return {(r.max.x - r.min.x) / kCanvasPixelsPerUnit, (r.max.y - r.min.y) / kCanvasPixelsPerUnit};
}

// The pivot is the fraction of the size lying before the origin: 100 wide with pivot 0.5 spans -50
// to 50, with pivot 0 it spans 0 to 100.
Rect UiImage::local_rect() const {
    Vec2 s = drawn_size();
    return {{-pivot.x * s.x, -pivot.y * s.y}, {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}};
}

Rect UiImage::world_bounds() const {
    return transformed_bounds(object().transform().world_matrix(), local_rect());
}

void UiImage::collect(DrawList& list) const {
    // Comes before the enabled test, so a disabled image still updates the outline that its mask
    // cuts to.
    if (auto* mask = object().get<UiMask>()) mask->follow(*this);
    if (!enabled()) return;
    if (!sprite) {
        add_quad(list, object(), nullptr, local_rect(), {{0, 0}, {1, 1}}, tint, into_bars);
        return;
    }
    const Texture* texture = sprite->texture;
    if (!texture || texture->width <= 0 || texture->height <= 0) return;
    float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    // Texels become fractions of the texture: 64 to 128 in a width of 256 gives 0.25 to 0.5. The
    // size test above keeps the divisors from being 0.
    Rect uv{{sprite->region.min.x / w, sprite->region.min.y / h},
            {sprite->region.max.x / w, sprite->region.max.y / h}};
    add_quad(list, object(), texture, local_rect(), uv, tint, into_bars);
}

void RawImage::collect(DrawList& list) const {
    if (!enabled()) return;
    add_quad(list, object(), texture, {{-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}}, uv,
             tint);
}

bool FieldCodec<Rect>::decode(const FieldValue& v, Rect& out, LoadContext&, std::string& error) {
    const nlohmann::json& j = v.json();
    float xywh[4] = {};
    if (!decode_floats(j, xywh, 4, 4, error)) return false;
    // Width and height become a far corner: [10, 20, 30, 40] gives (10, 20) to (40, 60). `out` is
    // untouched when decoding fails.
    out = {{xywh[0], xywh[1]}, {xywh[0] + xywh[2], xywh[1] + xywh[3]}};
    return true;
}

LQ_REGISTER(UiImage) {
    r.field("sprite", &UiImage::sprite)
        .field("color", &UiImage::tint)
        .field("size", &UiImage::size)
        .field("pivot", &UiImage::pivot)
        .field("raycast_target", &UiImage::raycast_target)
        .field("into_bars", &UiImage::into_bars);
}

LQ_REGISTER(RawImage) {
    r.field("color", &RawImage::tint).field("size", &RawImage::size).field("uv", &RawImage::uv);
}

}  // namespace lq
