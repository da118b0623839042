/*
 * Turns a press on the canvas into pointer hooks on one object. press() finds the topmost element,
 * climbs to its button or slider and keeps that in pressed_; drag(), release() and cancel_press()
 * then deal with that object wherever the pointer has gone. Each looks the reference up again,
 * because the object may be destroyed between calls.
 */
#include "engine/ui/event_system.h"

#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_image.h"

namespace lq {
namespace {

bool on(const Component* c) {
    return c && c->enabled();
}

bool takes_presses_at(const Object& o, Vec2 world) {
    // Cut away by a scroll view's edge: not there to be pressed.
    if (std::optional<Rect> clip = ui_clip_rect(o); clip && !clip->contains(world)) return false;
    const auto* image = o.get<UiImage>();
    const auto* button = o.get<Button>();
    const auto* slider = o.get<Slider>();
    // An image that is no raycast target still takes presses when a button or slider shares its
    // object; the slider's track counts only without such an image.
    if (on(image) && (image->raycast_target || on(button) || on(slider)))
        return ui_rect_contains(o, image->local_rect(), world);
    if (on(slider)) return ui_rect_contains(o, slider->local_track_rect(), world);
    return false;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem::~EventSystem() {
    engine_.router.remove_layer(this);
    if (engine_.service<EventSystem>() == this) engine_.provide<EventSystem>(nullptr);
}

Object* EventSystem::element_at(Vec2 world) const {
    Object* top = nullptr;
    engine_.for_each_live_object([&](Object& o) {
        // Later hits replace earlier ones, so the last object visited wins.
        if (o.active_in_hierarchy() && takes_presses_at(o, world) && under_canvas(o)) top = &o;
    });
    return top;
}

Object* EventSystem::press_target(Object* element) {
    // Disabled controls are passed over and the climb goes on to the parents.
    for (Object* o = element; o; o = o->parent())
        if (on(o->get<Button>()) || on(o->get<Slider>())) return o;
    return nullptr;
}

bool EventSystem::press(const PointerEvent& event) {
    // Cleared first, so that a press that misses or is swallowed leaves no old target for drag or
    // release.
    pressed_ = Ref<Object>();
    Object* element = element_at(event.world.xy());
    if (!element) return false;
    Object* target = press_target(element);
    // Between pages or under a popup the press stops here: nothing below it
    // takes it either.
    if (!target || !engine_.router.may_press(target)) return true;
    pressed_ = Ref<Object>(target);
    PointerRouter::tell(*target, &Component::on_pointer_down, event);
    return true;
}

void EventSystem::drag(const PointerEvent& event) {
    Object* target = pressed_.get();
    if (!target || target->destroyed()) return;
    PointerRouter::tell(*target, &Component::on_pointer_drag, event);
}

void EventSystem::cancel_press(const PointerEvent& event) {
    Object* target = pressed_.get();
    pressed_ = Ref<Object>();
    if (!target || target->destroyed()) return;
    PointerRouter::tell(*target, &Component::on_pointer_up, event);
}

void EventSystem::release(const PointerEvent& event) {
    Object* target = pressed_.get();
    pressed_ = Ref<Object>();
    if (!target || target->destroyed()) return;
    PointerRouter::tell(*target, &Component::on_pointer_up, event);
    // Tested after up, when a Button has its rest scale back. Climbing again from the element
    // means a press on a button's label released on its icon still clicks.
    bool over = !event.outside_view && engine_.router.click_counts() &&
                press_target(element_at(event.world.xy())) == target;
    // The up hook may have destroyed the target.
    if (over && !target->destroyed())
        PointerRouter::tell(*target, &Component::on_pointer_click, event);
}

}  // namespace lq
