#include "engine/render/frame_collector.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/cached_group.h"
#include "engine/render/hold_detail.h"
#include "engine/runtime/engine.h"

namespace lq {
namespace {

// The part of the world the camera shows.
Rect view_of(const Camera& camera) {
    Rect viewport = camera.viewport();
    Vec2 a = camera.screen_to_world(viewport.min), b = camera.screen_to_world(viewport.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool wholly_outside(const DrawItem& item, Rect view) {
    if (item.vertices.empty()) return false;
    Rect b{item.vertices[0].position, item.vertices[0].position};
    for (const Vertex& v : item.vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y)};
    }
    return b.max.x < view.min.x || b.min.x > view.max.x || b.max.y < view.min.y ||
           b.min.y > view.max.y;
}

}  // namespace

void collect_frame(const Engine& engine, DrawList& list) {
    list.clear();
    // The nearest cached group of each object seen, itself or above it.
    std::unordered_map<const Object*, const CachedGroup*> groups;
    auto group_of = [&](const Object* o, auto& self) -> const CachedGroup* {
        if (!o) return nullptr;
        auto [at, fresh] = groups.try_emplace(o, nullptr);
        if (!fresh) return at->second;
        const CachedGroup* g = o->get<CachedGroup>();
        const CachedGroup* found = g && g->active_and_enabled() ? g : self(o->parent(), self);
        groups[o] = found;
        return found;
    };
    // Whether each object seen is under a HoldDetail, itself or above it.
    std::unordered_map<const Object*, bool> held;
    auto holds_detail = [&](const Object* o, auto& self) -> bool {
        if (!o) return false;
        auto [at, fresh] = held.try_emplace(o, false);
        if (!fresh) return at->second;
        const HoldDetail* h = o->get<HoldDetail>();
        const bool found = (h && h->active_and_enabled()) || self(o->parent(), self);
        held[o] = found;
        return found;
    };
    engine.for_each_live_object([&](Object& o) {
        if (o.destroyed() || !o.active_in_hierarchy()) return;
        std::size_t before = list.items().size();
        for (auto& c : o.components())
            if (c->active_and_enabled())
                if (auto* drawable = dynamic_cast<const Drawable*>(c.get()))
                    drawable->collect(list);
        if (list.items().size() == before) return;
        const CachedGroup* group = group_of(&o, group_of);
        const bool hold = holds_detail(&o, holds_detail);
        for (std::size_t i = before; i < list.items().size(); ++i) {
            list.items()[i].group = group;
            list.items()[i].hold_detail = hold;
        }
    });
    // What lies wholly outside the view (a popup waiting off screen to slide
    // in) is left out, so its picture is neither read nor uploaded until it
    // comes into view.
    const Rect view = view_of(engine.camera);
    auto& items = list.items();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const DrawItem& item) { return wholly_outside(item, view); }),
                items.end());
    list.sort();
}

}  // namespace lq
