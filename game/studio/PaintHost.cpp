/*
 * Searches live objects component by component, using dynamic_cast to recognise hosts.
 */
#include "game/studio/PaintHost.h"

#include "engine/runtime/engine.h"

PaintHost* PaintHost::find(lq::Engine& engine, std::string_view mode) {
    PaintHost* found = nullptr;
    engine.for_each_live_object([&](lq::Object& o) {
        // Returning ends only this callback, so once a host is found later objects are skipped
        // here.
        if (found) return;
        for (const auto& c : o.components()) {
            auto* host = dynamic_cast<PaintHost*>(c.get());
            if (host && c->active_and_enabled() && host->paint_mode() == mode) {
                found = host;
                return;
            }
        }
    });
    return found;
}
