/*
 * Holds the strip to its track after each drag step: x is clamped, so 3.1 becomes 2.49, y is
 * overwritten and z is kept. Objects with another name are left alone.
 */
#include "game/spa/DragSelection.h"

#include <algorithm>

#include "engine/scene/registry.h"

void DragSelection::after_move_notice(const lq::PointerEvent&, lq::Vec3) {
    if (object().name() != kStripName) return;
    lq::Transform& t = object().transform();
    lq::Vec3 local = t.local_position();
    t.set_local_position({std::clamp(local.x, -kStripReach, kStripReach), kStripHeight, local.z});
}

LQ_REGISTER(DragSelection) {
    r.field("screenPoint", &DragSelection::screenPoint)
        .field("offset", &DragSelection::offset)
        .field("pos", &DragSelection::pos);
}
