/*
 * Copies an object tree in two passes. The first recursively builds the objects and components and
 * records each original with its copy; the second visits the registered fields of the copied
 * components and uses that record to turn inward references to the copies.
 */
#include "engine/scene/clone.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace lq {
namespace {

// Points at a component owned by the new tree; the type is kept so that the second pass needs no
// further registry lookup.
struct CopiedComponent {
    Component* copy;
    const TypeInfo* type;
};

std::unique_ptr<Object> copy_tree(const Object& original, Log& log, CloneMap& map,
                                  std::vector<CopiedComponent>& copied) {
    auto copy = std::make_unique<Object>(original.name());
    map.add(original, *copy);
    // The object's own flag is copied, not the state inherited from its parents.
    copy->set_active(original.active_self());
    const Transform& from = original.transform();
    copy->transform().set_local_position(from.local_position());
    copy->transform().set_local_rotation(from.local_rotation());
    copy->transform().set_local_scale(from.local_scale());
    for (auto& c : original.components()) {
        // A skipped component gets no map entry, so a reference to it is not redirected.
        if (c->destroyed()) continue;
        const TypeInfo* type = Registry::global().find(*c);
        if (!type) {
            log.line("clone: " + original.path() +
                     ": a component of an unregistered type cannot be copied");
            continue;
        }
        Component& made = copy->attach(type->clone(*c));
        map.add(*c, made);
        copied.push_back({&made, type});
    }
    for (auto& child : original.children())
        if (!child->destroyed()) copy->add_child(copy_tree(*child, log, map, copied));
    return copy;
}

}  // namespace

std::unique_ptr<Object> clone_object(const Object& original, Log& log) {
    CloneMap map;
    std::vector<CopiedComponent> copied;
    auto copy = copy_tree(original, log, map, copied);
    // Only once the whole copy exists: a reference may point at a later sibling.
    for (const CopiedComponent& c : copied)
        for (auto& [name, field] : c.type->fields)
            if (field.remap) field.remap(*c.copy, map);
    return copy;
}

}  // namespace lq
