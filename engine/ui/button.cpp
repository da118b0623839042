#include "engine/ui/button.h"

#include <utility>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"

namespace lq {

void Button::press() {
    clicked_ = false;
    if (!interactable || held_) return;
    held_ = true;
    Transform& t = object().transform();
    rest_scale_ = t.local_scale();
    t.set_local_scale(
        {rest_scale_.x * pressed_scale, rest_scale_.y * pressed_scale, rest_scale_.z});
}

void Button::release(bool over) {
    if (!held_) return;
    restore_look();
    if (over) fire();
}

void Button::on_pointer_up(const PointerEvent&) {
    clicked_ = held_;
    release(false);
}

void Button::on_pointer_click(const PointerEvent&) {
    if (std::exchange(clicked_, false)) fire();
}

void Button::on_disable() {
    restore_look();
    clicked_ = false;
}

void Button::restore_look() {
    if (!held_) return;
    held_ = false;
    object().transform().set_local_scale(rest_scale_);
}

void Button::fire() {
    // Turned off while held, or switched off by the handler of another
    // button this frame: the release is no click.
    if (!interactable || !active_and_enabled()) return;
    if (auto* events = engine().service<EventSystem>()) events->set_selected(&object());
    // A handler may destroy this button (and its bindings) or load a scene.
    std::vector<Binding> handlers = on_click;
    for (const Binding& handler : handlers) handler();
}

LQ_REGISTER(Button) {
    r.field("interactable", &Button::interactable)
        .field("on_click", &Button::on_click)
        .field("pressed_scale", &Button::pressed_scale);
}

}  // namespace lq
