#pragma once
// A node of the scene tree: a name, an active flag, a transform, components
// and ordered children. An object owns its children and components; scenes
// own their root objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace lq {

class Scene;

class Object : public Trackable {
  public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // "Parent/Child/Grandchild", for messages.
    std::string path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    Object* parent() const { return parent_; }
    std::size_t child_count() const { return children_.size(); }
    Object* child(std::size_t index) const;
    Object* find_child(std::string_view name) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    // Moves this object under new_parent (nullptr: a root of its scene). With
    // keep_world the world pose stays and the local one is recomputed; without
    // it the local pose stays as it was.
    void set_parent(Object* new_parent, bool keep_world = true);
    Object& add_child(std::unique_ptr<Object> child);

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& attach(std::unique_ptr<Component> component);
    // Removal takes effect at once for events (the component is disabled and
    // destroyed) but its memory lives to the end of the frame, so a component
    // may remove itself from inside its own handler.
    void remove(Component& component);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* get_in_children() const {
        if (auto* t = get<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->get_in_children<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls fn on each active and enabled component; by index, because a
    // hook may add components while we walk.
    template <class Fn>
    void each_active_component(Fn&& fn) {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i]->active_and_enabled()) fn(*components_[i]);
    }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    Scene* scene() const { return scene_; }
    // The world that opened its scene, and that world's engine; null for
    // an object in no opened scene.
    World* world() const;
    Engine* engine() const;
    // In a loaded, running scene and not part of a template: the lifecycle
    // hooks are called. A template is only ever cloned; its own components
    // never wake, whatever a script changes on it.
    bool live() const;
    bool destroyed() const { return destroyed_; }

  private:
    friend class Scene;
    friend class World;
    friend struct Lifecycle;
    void set_scene(Scene* scene);
    void propagate_activation(bool was_active);
    std::unique_ptr<Object> detach_from_parent();

    std::string name_;
    Transform transform_{*this};
    bool active_ = true;
    bool destroyed_ = false;
    bool template_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lq
