#include "engine/scene/clone.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace lq {

std::unique_ptr<Object> clone_object(const Object& original, Log& log) {
    auto copy = std::make_unique<Object>(original.name());
    copy->set_active(original.active_self());
    const Transform& from = original.transform();
    copy->transform().set_local_position(from.local_position());
    copy->transform().set_local_rotation(from.local_rotation());
    copy->transform().set_local_scale(from.local_scale());
    for (auto& c : original.components()) {
        if (c->destroyed()) continue;
        const TypeInfo* type = Registry::global().find(*c);
        if (!type) {
            log.line("clone: " + original.path() +
                     ": a component of an unregistered type cannot be copied");
            continue;
        }
        copy->attach(type->clone(*c));
    }
    for (auto& child : original.children())
        if (!child->destroyed())
            if (auto made = clone_object(*child, log)) copy->add_child(std::move(made));
    return copy;
}

}  // namespace lq
