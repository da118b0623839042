/*
 * Reads one nail's choices into a NailLook and writes them back. NailLook::of takes the snapshot
 * from the rig's layers and panel, same_as compares two snapshots, and take_back restores the
 * fields in which they differ. A layer the scene lacks leaves its fields at their defaults when
 * read and is passed over when written.
 */
#include "game/studio/NailLook.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/NailRig.h"
#include "game/studio/Pattern_Scaler_Script.h"
#include "game/studio/RenderTexturePainter.h"

namespace {

lq::SpriteRenderer* renderer(NailRig& rig, int i, int layer) {
    lq::Object* o = rig.layer(i, layer);
    return o ? o->get<lq::SpriteRenderer>() : nullptr;
}

// The chosen button is the one whose cover image is switched off, the state mark_polish_buttons
// leaves behind. With covers on, off, on the result is 1; children without a cover image are
// passed over.
int marked_button(const NailRig& rig) {
    lq::Object* panel = rig.polish_panel.get();
    for (std::size_t j = 0; panel && j < panel->child_count(); ++j) {
        lq::Object* cover = panel->child(j)->child(0);
        auto* image = cover ? cover->get<lq::UiImage>() : nullptr;
        if (image && !image->enabled()) return static_cast<int>(j);
    }
    return -1;
}

}  // namespace

RenderTexturePainter* polish_surface(NailRig& rig, int i) {
    lq::Object* holder = rig.layer(i, rig::kPolishHolder);
    lq::Object* surface = holder ? holder->child(rig::kPolishSurface) : nullptr;
    return surface ? surface->get<RenderTexturePainter>() : nullptr;
}

bool NailLook::same_as(const NailLook& o) const {
    return pen == o.pen && pattern == o.pattern && pattern_on == o.pattern_on &&
           pattern_tint == o.pattern_tint && pattern_size == o.pattern_size &&
           sticker == o.sticker && guide == o.guide && sticker_on == o.sticker_on &&
           sticker_at == o.sticker_at;
}

NailLook NailLook::of(NailRig& rig, int i) {
    NailLook look;
    if (RenderTexturePainter* surface = polish_surface(rig, i))
        look.pen = surface->current_pen_color();
    look.marked = marked_button(rig);
    if (lq::SpriteRenderer* pattern = renderer(rig, i, rig::kPattern)) {
        look.pattern = pattern->sprite;
        look.pattern_on = pattern->enabled();
        look.pattern_tint = pattern->tint;
        // The pattern's size is kept as its layer's local scale, the value take_back hands to both
        // the layer and the slider.
        look.pattern_size = pattern->object().transform().local_scale();
    }
    if (lq::SpriteRenderer* sticker = renderer(rig, i, rig::kSticker)) {
        look.sticker = sticker->sprite;
        look.sticker_on = sticker->enabled();
        look.sticker_at = sticker->object().transform().local_position();
    }
    if (lq::SpriteRenderer* guide = renderer(rig, i, rig::kStickerGuide))
        look.guide = guide->sprite;
    return look;
}

void take_back(NailRig& rig, int i, const NailLook& before, const NailLook& after) {
    if (before.pen != after.pen) {
        if (RenderTexturePainter* surface = polish_surface(rig, i)) surface->penColor(before.pen);
        rig.show_polish_colour(before.pen);
        lq::Object* panel = rig.polish_panel.get();
        // The stored index may no longer fit the panel, or may be -1. Null is then passed on,
        // which switches every cover on and shows no button as chosen.
        const bool marked = panel && before.marked >= 0 &&
                            static_cast<std::size_t>(before.marked) < panel->child_count();
        rig.mark_polish_buttons(marked ? panel->child(static_cast<std::size_t>(before.marked))
                                       : nullptr);
    }
    if (lq::SpriteRenderer* pattern = renderer(rig, i, rig::kPattern)) {
        // Each field is tested alone: undoing a step that changed only the tint leaves a size
        // chosen since then as it is.
        if (before.pattern != after.pattern) pattern->sprite = before.pattern;
        if (before.pattern_on != after.pattern_on) pattern->set_enabled(before.pattern_on);
        if (before.pattern_tint != after.pattern_tint) {
            pattern->tint = before.pattern_tint;
            rig.preview_pattern_colour(before.pattern_tint);
        }
        if (before.pattern_size != after.pattern_size) {
            pattern->object().transform().set_local_scale(before.pattern_size);
            auto* sizing = SceneLookup(rig).only<Pattern_Scaler_Script>();
            // The slider holds a single number, so it is given the x of the scale.
            if (lq::Slider* slider = sizing ? sizing->slider() : nullptr)
                slider->set_value(before.pattern_size.x);
        }
    }
    if (lq::SpriteRenderer* sticker = renderer(rig, i, rig::kSticker)) {
        if (before.sticker != after.sticker) sticker->sprite = before.sticker;
        if (before.sticker_on != after.sticker_on) sticker->set_enabled(before.sticker_on);
        if (before.sticker_at != after.sticker_at)
            sticker->object().transform().set_local_position(before.sticker_at);
    }
    // set_sticker gives the guide the same sprite as the sticker, so taking back a choice has to
    // return both.
    if (before.guide != after.guide)
        if (lq::SpriteRenderer* guide = renderer(rig, i, rig::kStickerGuide))
            guide->sprite = before.guide;
}
