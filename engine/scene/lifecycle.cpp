/*
 * Runs the hooks of a component according to flags kept on it. Waking a subtree leads to awake,
 * then on_enable; disabling and destroying undo that with on_disable, then on_destroy. Each flag
 * is changed before its hook is called, so a hook that re-enters this code finds the new state and
 * is not run twice.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lq {

void Lifecycle::wake(Component& c) {
    if (c.destroyed_) return;
    if (!c.object().active_in_hierarchy()) return;  // awake waits for the first activation
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Checked again because awake may have disabled or destroyed the component.
    if (!c.destroyed_ && c.active_and_enabled() && !c.enable_called_) {
        c.enable_called_ = true;
        c.on_enable();
    }
}

void Lifecycle::disable(Component& c, bool object_deactivated) {
    // Sequences stop even if on_enable never ran, hence before the early return. Switching off the
    // component alone leaves them running.
    if (object_deactivated)
        if (auto* b = dynamic_cast<Behaviour*>(&c)) b->stop_all_sequences();
    if (!c.enable_called_) return;
    c.enable_called_ = false;
    c.on_disable();
}

namespace {
template <class Fn>
void each_component(Object& root, Fn&& fn) {
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < root.components().size(); ++i) fn(*root.components()[i]);
    for (std::size_t i = 0; i < root.children().size(); ++i)
        each_component(*root.children()[i], fn);
}
}  // namespace

void Lifecycle::wake_subtree(Object& root) {
    each_component(root, [](Component& c) { wake(c); });
}

void Lifecycle::activation_changed(Object& root, bool active) {
    if (active) {
        wake_subtree(root);
    } else {
        each_component(root, [](Component& c) { disable(c, true); });
    }
}

void Lifecycle::enabled_changed(Component& c) {
    if (!c.object().live()) return;
    if (c.active_and_enabled()) {
        wake(c);
    } else {
        disable(c, false);
    }
}

void Lifecycle::destroy(Component& c) {
    if (c.destroyed_) return;
    if (c.object().live()) {
        disable(c, true);
        // A component that was never active long enough to awake gets no on_destroy.
        if (c.awoken_) c.on_destroy();
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->stop_all_sequences();
    c.destroyed_ = true;
}

// Children go before the object's own components, the reverse of waking. The object's flag is set
// last: live() is false once it is set, and its components would then lose their final hooks.
void Lifecycle::destroy(Object& root) {
    if (root.destroyed_) return;
    for (std::size_t i = 0; i < root.children().size(); ++i) destroy(*root.children()[i]);
    for (std::size_t i = 0; i < root.components().size(); ++i) destroy(*root.components()[i]);
    root.destroyed_ = true;
}

}  // namespace lq

namespace lq {
void Lifecycle::start_if_needed(Component& c) {
    if (c.started_ || c.destroyed_ || !c.active_and_enabled()) return;
    c.started_ = true;
    c.start();
}
}  // namespace lq
