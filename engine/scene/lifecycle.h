#pragma once
// The one place that decides when a component's lifecycle hooks run, so
// that activation, enabling, adding and destroying all agree on the order.
namespace lq {
class Component;
class Object;

struct Lifecycle {
    // Awake (once) and, if it is active and enabled, on_enable.
    static void wake(Component& c);
    static void wake_subtree(Object& root);
    // Every component of a live subtree after its active-in-hierarchy changed.
    static void activation_changed(Object& root, bool active);
    static void enabled_changed(Component& c);
    // on_disable, on_destroy; the memory goes at the end of the frame.
    static void destroy(Component& c);
    static void destroy(Object& root);
    // Start once, before the first update.
    static void start_if_needed(Component& c);

  private:
    static void disable(Component& c, bool object_deactivated);
};
}  // namespace lq
