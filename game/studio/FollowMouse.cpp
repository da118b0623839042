/*
 * Trails the pointer while enabled by closing a share of the gap on each press or hold event.
 */
#include "game/studio/FollowMouse.h"

#include "engine/input/pointer_event.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

void FollowMouse::on_enable() {
    engine().router.listen(this);
}

void FollowMouse::on_disable() {
    engine().router.stop_listening(this);
}

void FollowMouse::follow(const lq::PointerEvent& e) {
    mousePosition = e.world;
    lq::Transform& t = object().transform();
    lq::Vec3 c = t.position();
    // With moveSpeed 0.3, a brush at x 0 and a pointer at x 10 moves to 3, then 5.1.
    t.set_position(
        {c.x + (mousePosition.x - c.x) * moveSpeed, c.y + (mousePosition.y - c.y) * moveSpeed, 0});
}

LQ_REGISTER(FollowMouse) {
    r.field("mousePosition", &FollowMouse::mousePosition)
        .field("moveSpeed", &FollowMouse::moveSpeed);
}
