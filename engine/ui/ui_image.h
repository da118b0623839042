#pragma once
// An interface image: a sprite (or a plain colour) stretched over a
// rectangle of the canvas. Blocks presses to the world under it.
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lq {

class UiImage : public Component, public Colored, public Drawable {
  public:
    const Sprite* sprite = nullptr;  // null: a plain rectangle of `tint`
    Color tint{1, 1, 1, 1};
    Vec2 size{100, 100};  // canvas units; 0,0 = the sprite's native size
    Vec2 pivot{0.5f, 0.5f};
    bool raycast_target = true;
    bool into_bars = false;  // a backdrop drawn into the letterbox bars too

    Color color() const override { return tint; }
    void set_color(Color c) override { tint = c; }
    std::string sprite_name() const { return sprite ? sprite->name : std::string(); }
    // Canvas units in the object's local space.
    Vec2 drawn_size() const;
    Rect local_rect() const;
    Rect world_bounds() const;
    void collect(DrawList& list) const override;
};

// An interface image showing a whole texture (a render target, say).
class RawImage : public Component, public Colored, public Drawable {
  public:
    const Texture* texture = nullptr;
    Color tint{1, 1, 1, 1};
    Vec2 size{100, 100};      // canvas units, centred on the object
    Rect uv{{0, 0}, {1, 1}};  // the part of the texture shown, 0..1 from the top-left

    Color color() const override { return tint; }
    void set_color(Color c) override { tint = c; }
    void collect(DrawList& list) const override;
};

// A rectangle in a scene file: [x, y, width, height].
template <>
struct FieldCodec<Rect> {
    static bool decode(const FieldValue& v, Rect& out, LoadContext& ctx, std::string& error);
};

}  // namespace lq
