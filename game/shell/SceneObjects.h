#pragma once
// Scripts reach scene content by exact name and child index. Content that
// lacks what a script relies on is a fault of the scene, not of the player:
// it is logged once per lookup, naming the script and what was missing, and
// the script carries on without it.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

// The object named `name` in the running scene or among those kept across loads.
lq::Object* find_object(lq::Engine& engine, std::string_view script, std::string_view name);

// Child `index` of parent, or null with a log line naming the parent's path.
lq::Object* child_of(lq::Engine& engine, std::string_view script, lq::Object& parent,
                     std::size_t index);

void log_missing_component(lq::Engine& engine, std::string_view script, const lq::Object& object,
                           std::string_view kind);

// The component T of object; `kind` names it in the log line when it is absent.
template <class T>
T* component_of(lq::Engine& engine, std::string_view script, lq::Object& object,
                std::string_view kind) {
    T* found = object.get<T>();
    if (!found) log_missing_component(engine, script, object, kind);
    return found;
}
