/*
 * Keeps a dragged sticker inside the box of the nail numbered child_no2: after a move the local
 * position is clamped, and it is written back only when the clamp changed it.
 */
#include "game/studio/Drag1.h"

#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/shell/SceneObjects.h"
#include "game/studio/Free_Mode_Script.h"
#include "game/studio/StickerBox.h"

void Drag1::moved(const lq::PointerEvent&, lq::Vec3) {
    lq::Vec2 low, high;
    // The free-mode screen whose edited nail owns the sticker box.
    auto* script = SceneLookup(*this).only<Free_Mode_Script>();
    // With no free-mode screen, or no box for that nail, the sticker stays where the drag put it.
    if (!script || !script->sticker_box(script->child_no2, low, high)) return;
    lq::Transform& t = object().transform();
    lq::Vec3 local = t.local_position();
    lq::Vec3 clamped = clamp_to_sticker_box(local, low, high);
    if (!(clamped == local)) t.set_local_position(clamped);
}

LQ_REGISTER(Drag1) {
    r.field("screenPoint", &Drag1::screenPoint)
        .field("offset", &Drag1::offset)
        .field("pos", &Drag1::pos);
}
