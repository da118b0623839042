#pragma once
// Scripts reach scene content by exact name and child index. Content that
// lacks what a script relies on is a fault of the scene, not of the player:
// it is logged once per lookup, naming the script and what was missing, and
// the script carries on without it.
//
// A lookup made for a script carries the script's registered class name
// into every line it logs:
//
//   const SceneLookup scene(*this);
//   lq::Object* label = scene.child(scene.find("Congrats"), 2);
//   if (auto* text = scene.component<lq::Text>(label, "Text")) ...
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/runtime/engine.h"
#include "engine/scene/object.h"

class SceneLookup {
  public:
    // Lookups for `script`, logged under the name its class registered.
    explicit SceneLookup(const lq::Component& script);

    lq::Engine& engine() const { return engine_; }
    std::string_view script() const { return script_; }

    // The object named `name` in the running scene or among those kept
    // across loads.
    lq::Object* find(std::string_view name) const;

    // Child `index` of parent. A null parent (already logged where it was
    // looked up) gives null quietly, so lookups chain.
    lq::Object* child(lq::Object* parent, std::size_t index) const;

    // The component T of object; `kind` names it in the log line when it is
    // absent. A null object gives null quietly.
    template <class T>
    T* component(lq::Object* object, std::string_view kind) const {
        if (!object) return nullptr;
        T* found = object->get<T>();
        if (!found) log("\"" + object->path() + "\" has no " + std::string(kind));
        return found;
    }

    // The one component T of the loaded scene (the palette, the mode
    // script); none or several is logged under the script's name.
    template <class T>
    T* only() const {
        return engine_.find_only<T>(script_);
    }

    // A line of the debug log under the script's name.
    void log(const std::string& what) const;

  private:
    lq::Engine& engine_;
    std::string_view script_;
};
