#include "engine/input/back_key.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace lq {

BackKey* top_back_key(World& world) {
    BackKey* top = nullptr;
    world.for_each_live_object([&](Object& o) {
        if (!o.active_in_hierarchy()) return;
        if (auto* key = o.get<BackKey>(); key && key->active_and_enabled()) top = key;
    });
    return top;
}

bool press_back_key(World& world) {
    BackKey* top = top_back_key(world);
    if (!top) return false;
    // The bindings may load a scene or destroy the key itself; copy first.
    std::vector<Binding> bindings = top->on_back;
    for (const Binding& b : bindings) b();
    return true;
}

LQ_REGISTER(BackKey) {
    r.field("on_back", &BackKey::on_back);
}

}  // namespace lq
