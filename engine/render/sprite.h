#pragma once
// A named region of a texture with a pivot and a pixels-per-unit figure:
// what a scene file means by a sprite name ("hand-1", "Pimple-6").
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/field_codec.h"

namespace lq {

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect region{{0, 0}, {0, 0}};  // in texture pixels, origin top-left
    Vec2 pivot{0.5f, 0.5f};       // 0..1 from the region's lower-left
    float pixels_per_unit = 180;
    // A picture whose edges meet seamlessly (a pattern): drawn with a ring
    // of copies around it, so it still fills an area when drawn small.
    bool tiles = false;

    float width_units() const { return (region.max.x - region.min.x) / pixels_per_unit; }
    float height_units() const { return (region.max.y - region.min.y) / pixels_per_unit; }
    // The sprite's rectangle in its object's local space (units).
    Rect local_rect() const {
        float w = width_units(), h = height_units();
        return {{-pivot.x * w, -pivot.y * h}, {(1 - pivot.x) * w, (1 - pivot.y) * h}};
    }
    // The region as texture coordinates (0..1, origin top-left).
    Rect uv_rect() const {
        float tw = texture && texture->width > 0 ? static_cast<float>(texture->width) : 1;
        float th = texture && texture->height > 0 ? static_cast<float>(texture->height) : 1;
        return {{region.min.x / tw, region.min.y / th}, {region.max.x / tw, region.max.y / th}};
    }
    bool drawable() const { return texture && texture->width > 0 && texture->height > 0; }
};

// A sprite by name in a scene file; looked up in the asset library, which
// defines these codecs (engine/assets/sprite_fields.cpp). A name that has no
// picture gives the placeholder and one log line.
template <>
struct FieldCodec<const Sprite*> {
    static bool decode(const FieldValue& v, const Sprite*& out, LoadContext& ctx,
                       std::string& error);
};

// A texture by sprite name (a mask texture is the picture of its shape).
template <>
struct FieldCodec<const Texture*> {
    static bool decode(const FieldValue& v, const Texture*& out, LoadContext& ctx,
                       std::string& error);
};

}  // namespace lq
