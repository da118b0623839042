/*
 * Ties scene-file names to members of NailRig through one shared template, so the scripts that
 * call it accept the same fields and cannot drift apart.
 */
#pragma once
// Registers the rig's tables and state under their scene names, for both
// mode scripts; include it only in a mode script's registration.
#include "engine/scene/registry.h"
#include "game/studio/NailRig.h"

// The pointers are to NailRig members, so Script needs NailRig as a base for them to apply. The
// builder comes in by reference, which lets the caller add its own fields to the same registration
// before or after this call.
template <class Script>
void register_rig_fields(lq::TypeBuilder<Script>& r) {
    // The strings are the scene-file side and the pointers the code side: renaming a member only
    // needs its pointer changed, while changing a string leaves scene files that use the old name
    // without a match. The per-finger entries come in sets of five, thumb and then finger1 to
    // finger4, so a new per-finger table needs five lines.
    r.field("hands", &NailRig::hands)
        .field("thumb_hand_color", &NailRig::thumb_hand_color)
        .field("finger1_hand_color", &NailRig::finger1_hand_color)
        .field("finger2_hand_color", &NailRig::finger2_hand_color)
        .field("finger3_hand_color", &NailRig::finger3_hand_color)
        .field("finger4_hand_color", &NailRig::finger4_hand_color)
        .field("thumb", &NailRig::thumb)
        .field("finger1", &NailRig::finger1)
        .field("finger2", &NailRig::finger2)
        .field("finger3", &NailRig::finger3)
        .field("finger4", &NailRig::finger4)
        .field("thumb_tex", &NailRig::thumb_tex)
        .field("finger1_tex", &NailRig::finger1_tex)
        .field("finger2_tex", &NailRig::finger2_tex)
        .field("finger3_tex", &NailRig::finger3_tex)
        .field("finger4_tex", &NailRig::finger4_tex)
        .field("thumb_overlay", &NailRig::thumb_overlay)
        .field("finger1_overlay", &NailRig::finger1_overlay)
        .field("finger2_overlay", &NailRig::finger2_overlay)
        .field("finger3_overlay", &NailRig::finger3_overlay)
        .field("finger4_overlay", &NailRig::finger4_overlay)
        .field("nails_pattern", &NailRig::nails_pattern)
        .field("stickers", &NailRig::stickers)
        .field("bgz", &NailRig::bgz)
        .field("nail_pos", &NailRig::nail_pos)
        .field("nail_rot", &NailRig::nail_rot)
        .field("sticker_pos", &NailRig::sticker_pos)
        .field("sticker_rect_low", &NailRig::sticker_rect_low)
        .field("sticker_rect_high", &NailRig::sticker_rect_high)
        .field("nail_stars", &NailRig::nail_stars)
        .field("brush", &NailRig::brush)
        .field("main_panel", &NailRig::main_panel)
        .field("polish_panel", &NailRig::polish_panel)
        .field("pattern_panel", &NailRig::pattern_panel)
        .field("pattern_color_panel", &NailRig::pattern_color_panel)
        .field("sticker_panel", &NailRig::sticker_panel)
        .field("pattern_scaler", &NailRig::pattern_scaler)
        .field("nail", &NailRig::nail)
        .field("bg_no", &NailRig::bg_no)
        .field("child_no2", &NailRig::child_no2)
        .field("child_no", &NailRig::child_no)
        .field("selected_object", &NailRig::selected_object)
        .field("polish_select", &NailRig::polish_select)
        .field("paint_helper", &NailRig::paint_helper)
        .field("pattern_design", &NailRig::pattern_design);
}
