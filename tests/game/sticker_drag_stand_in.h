#pragma once
// The shell and the spa attach and remove the match-play sticker drag by its
// registered name, "Drag". Where the game is built without it, a stand-in
// registered under that name lets their tests see it come and go.
#include "engine/input/drag_behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace sticker_drag {

class StandIn : public lq::DragBehaviour {};

inline const lq::TypeInfo& type() {
    if (!lq::Registry::global().find("Drag")) lq::Registry::global().type<StandIn>("Drag");
    return *lq::Registry::global().find("Drag");
}

inline bool on(const lq::Object& object) {
    for (const auto& c : object.components())
        if (!c->destroyed() && type().is(*c)) return true;
    return false;
}

}  // namespace sticker_drag
