/*
 * Resolves what a script names to objects in the running engine. Lookups by name demand exactly
 * one match and then walk down by child index, while lookups by binding hand back all hits for the
 * caller to judge. An object found either way can go to press_point for the world point to press.
 */
#include "engine/automation/object_query.h"

#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/binding.h"
#include "engine/ui/ui_geometry.h"

namespace lq {

Object* find_named(const Engine& engine, const ObjectPath& path, std::string& error) {
    std::vector<Object*> hits = engine.find_all(path.name);
    if (hits.empty()) {
        error = "no object named \"" + path.name + "\"";
        return nullptr;
    }
    if (hits.size() > 1) {
        error = std::to_string(hits.size()) + " objects named \"" + path.name + "\" (" +
                hits[0]->path() + ", " + hits[1]->path() + (hits.size() > 2 ? ", ..." : "") + ")";
        return nullptr;
    }
    Object* o = hits[0];
    for (std::size_t i = 0; i < path.children.size(); ++i) {
        // A negative index would turn into a huge unsigned value here, so the one range test below
        // refuses it too.
        std::size_t index = static_cast<std::size_t>(path.children[i]);
        if (index >= o->child_count()) {
            error = o->path() + " has " + std::to_string(o->child_count()) +
                    " children, no child " + std::to_string(index);
            return nullptr;
        }
        o = o->child(index);
    }
    return o;
}

std::vector<Object*> find_bound(const Engine& engine, const std::string& label) {
    std::vector<Object*> found;
    engine.for_each_live_object([&](Object& o) {
        // Stops at the first matching component, so an object with two components bound to the
        // same label is still listed once.
        if (!o.active_in_hierarchy()) return;
        for (const auto& c : o.components()) {
            auto* bindable = dynamic_cast<const Bindable*>(c.get());
            if (!bindable || !c->active_and_enabled()) continue;
            bool bound = false;
            for (const Binding& b : bindable->bindings()) bound = bound || b.label == label;
            if (bound) {
                found.push_back(&o);
                return;
            }
        }
    });
    return found;
}

Vec2 press_point(const Object& object) {
    if (auto* collider = object.get<BoxCollider>()) return collider->world_bounds().center();
    // A renderer without a sprite is passed over, so the interface rectangle or the position
    // decides instead.
    if (auto* sprite = object.get<SpriteRenderer>(); sprite && sprite->sprite)
        return sprite->world_bounds().center();
    if (auto rect = ui_world_rect(object)) return rect->center();
    return object.transform().position().xy();
}

}  // namespace lq
