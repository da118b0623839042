/*
 * On each update with the pointer held, moves the object part of the way to the pointer's world
 * point.
 */
#include "game/studio/FollowMouse.h"

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"

void FollowMouse::update() {
    const lq::Pointer& pointer = engine().pointer;
    if (!pointer.held()) return;
    lq::Vec2 world = engine().camera.screen_to_world(pointer.screen());
    mousePosition = {world.x, world.y, 0};
    lq::Transform& t = object().transform();
    lq::Vec3 c = t.position();
    // With moveSpeed 0.3 and a gap of 10, one update covers 3 and the next 2.1, leaving 4.9.
    t.set_position(
        {c.x + (mousePosition.x - c.x) * moveSpeed, c.y + (mousePosition.y - c.y) * moveSpeed, 0});
}

LQ_REGISTER(FollowMouse) {
    r.field("mousePosition", &FollowMouse::mousePosition)
        .field("moveSpeed", &FollowMouse::moveSpeed);
}
