#pragma once
// Draws a sprite on its object: tint, on/off (the component's enabled flag),
// mirroring in x, sorting layer and order, and optionally clipped by a mask.
// A backdrop (or a tray along the screen's edge) may reach into the
// letterbox bars of a window wider or taller than the view: it is drawn
// there too, mirrored at the view's edge, and takes no input there; an
// interface image can be marked so too (a full-screen video's backdrop).
// What a later opaque picture hides in the view is not shown in the bars.
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lq {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component, public Colored, public Drawable {
  public:
    const Sprite* sprite = nullptr;
    Color tint{1, 1, 1, 1};
    bool flip_x = false;
    bool into_bars = false;
    int sorting_layer = 0;
    int sorting_order = 0;
    MaskInteraction mask_interaction = MaskInteraction::None;
    Ref<Object> mask;  // the object whose SpriteMask clips this renderer

    Color color() const override { return tint; }
    void set_color(Color c) override { tint = c; }
    // The picture's name, "" when it shows none.
    std::string sprite_name() const { return sprite ? sprite->name : std::string(); }
    // World-space bounds of the drawn sprite (its hit area for scripts).
    Rect world_bounds() const;

    bool draw_order(int& layer, int& order) const override;
    void collect(DrawList& list) const override;
};

}  // namespace lq
