#pragma once
// Everything attached to an object: renderers, colliders, audio sources and
// the game's behaviours. The engine calls the lifecycle hooks in the order
// the scene content expects (awake, on_enable, start, update, on_disable,
// on_destroy) and the pointer hooks when the object's collider is pressed.
#include "engine/scene/ref.h"

namespace lq {

class Object;
class Engine;
class World;
// Defined by the input layer (engine/input/pointer_event.h), which calls the
// pointer hooks; the scene only passes it on.
struct PointerEvent;

class Component : public Trackable {
  public:
    Component() = default;
    // A copy (cloning a template) is a fresh component: not attached, not
    // awake, not started; only the editor-set state is copied.
    Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    // The hub of the running game (engine/runtime/engine.h), for code above
    // it; the floor and the features under the hub use the world.
    Engine& engine() const;
    World& world() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool active_and_enabled() const;
    bool destroyed() const { return destroyed_; }

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Pressed; then dragged every frame while held, moved or not; then
    // released (up). The event says where the pointer is.
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_drag(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    // Released over the same object it was pressed on, inside the view.
    virtual void on_pointer_click(const PointerEvent&) {}

    // Drawn things tell where they sort so that a press hits what is on top.
    virtual bool draw_order(int& layer, int& order) const {
        (void)layer;
        (void)order;
        return false;
    }

  private:
    friend class Object;
    friend class World;
    friend struct Lifecycle;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enable_called_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

// A component with a colour: what a fade tween changes.
class Colored {
  public:
    virtual ~Colored() = default;
    virtual struct Color color() const = 0;
    virtual void set_color(struct Color c) = 0;
};

}  // namespace lq
