/*
 * Links a component to its owning object: the engine and world accessors require one to be
 * attached, while a detached component just stores its enabled flag without a lifecycle
 * notification.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"

namespace lq {

Engine& Component::engine() const {
    return *object_->engine();
}

World& Component::world() const {
    return *object_->world();
}

void Component::set_enabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (object_) Lifecycle::enabled_changed(*this);
}

bool Component::active_and_enabled() const {
    return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

}  // namespace lq
