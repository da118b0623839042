#include "engine/render/frame_collector.h"

#include "engine/runtime/engine.h"

namespace lq {

void collect_frame(const Engine& engine, DrawList& list) {
    list.clear();
    engine.for_each_live_object([&](Object& o) {
        if (o.destroyed() || !o.active_in_hierarchy()) return;
        for (auto& c : o.components())
            if (c->active_and_enabled())
                if (auto* drawable = dynamic_cast<const Drawable*>(c.get()))
                    drawable->collect(list);
    });
    list.sort();
}

}  // namespace lq
