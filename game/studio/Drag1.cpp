#include "game/studio/Drag1.h"

#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "game/studio/Free_Mode_Script.h"

namespace {
constexpr const char* kScript = "Drag1";

// The free-mode screen whose edited nail owns the sticker box.
Free_Mode_Script* free_mode(lq::Engine& engine) {
    return engine.find_only<Free_Mode_Script>(kScript);
}
}  // namespace

lq::Vec3 Drag1::pointer_world() const {
    lq::Vec2 w = engine().camera.screen_to_world(engine().pointer.screen());
    return {w.x, w.y, screenPoint.z};
}

void Drag1::notify(const std::vector<std::function<void()>>& listeners) {
    for (const auto& listener : listeners)
        if (listener) listener();
}

lq::Vec3 Drag1::clamp_to_box(lq::Vec3 p, lq::Vec2 low, lq::Vec2 high) {
    if (p.y < low.y) p = {p.x, low.y, 0};
    if (p.y > high.y) p = {p.x, high.y, 0};
    if (p.x > high.x) p = {high.x, p.y, 0};
    if (p.x < low.x) p = {low.x, p.y, 0};
    return p;
}

void Drag1::on_pointer_down() {
    lq::Transform& t = object().transform();
    offset = t.position() - pointer_world();
    pos = t.position();
    engine().pointer.set_cursor_visible(true);
    notify(ActionDownEvent);
}

void Drag1::on_pointer_drag() {
    lq::Transform& t = object().transform();
    t.set_position(pointer_world() + offset);
    lq::Vec2 low, high;
    if (Free_Mode_Script* script = free_mode(engine()))
        if (script->sticker_box(script->child_no2, low, high)) {
            lq::Vec3 local = t.local_position();
            lq::Vec3 clamped = clamp_to_box(local, low, high);
            if (!(clamped == local)) t.set_local_position(clamped);
        }
    notify(ActionMoveEvent);
}

void Drag1::on_pointer_up() {
    engine().pointer.set_cursor_visible(true);
    notify(ActionUpEvent);
}

LQ_REGISTER(Drag1) {
    r.field("screenPoint", &Drag1::screenPoint)
        .field("offset", &Drag1::offset)
        .field("pos", &Drag1::pos);
}
