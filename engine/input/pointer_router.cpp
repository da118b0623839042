/*
 * Turns the pointer's state for one frame into hook calls: first the layer or object pressed, then
 * the listeners, then the wheel. The receiver of a press is settled on the frame it goes down, and
 * the drags and release that follow go to it wherever the pointer has moved. A click also needs
 * the epoch to be the same at release as at the press, which ties it to the holds and popups begun
 * in between.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <tuple>

#include "engine/input/box_collider.h"
#include "engine/input/camera.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"

namespace lq {

void PointerRouter::remove_layer(PointerLayer* layer) {
    std::erase(layers_, layer);
    // A layer removed in the middle of a press must not be sent the drags and the release still to
    // come.
    if (pressed_layer_ == layer) pressed_layer_ = nullptr;
}

PointerRouter::Hold::Hold(PointerRouter& router) : router_(router) {
    ++router_.holds_;
    ++router_.epoch_;
}

// The epoch stays raised when the hold ends. A press taken at epoch 4 before a hold raised it to 5
// therefore gives no click, even if the hold is over by the release.
PointerRouter::Hold::~Hold() {
    --router_.holds_;
}

void PointerRouter::open_modal(std::vector<Ref<Object>> roots) {
    modal_ = std::move(roots);
    ++epoch_;
}

bool PointerRouter::modal_open() const {
    // Roots that no longer resolve do not count, so a popup whose objects are all gone stops
    // blocking presses without close_modal.
    for (const Ref<Object>& root : modal_)
        if (root.get()) return true;
    return false;
}

bool PointerRouter::may_press(const Object* target) const {
    if (holds_ > 0) return false;
    if (!modal_open()) return true;
    // Walks from the target up through its parents, so a root itself and anything below it at any
    // depth pass.
    for (const Object* o = target; o; o = o->parent())
        for (const Ref<Object>& root : modal_)
            if (root.get() == o) return true;
    return false;
}

void PointerRouter::listen(PointerListener* listener) {
    // Keeps each listener in the list once, however often it asks; a second entry would call its
    // hooks twice per frame.
    if (!listening(listener)) listeners_.push_back(listener);
}

void PointerRouter::stop_listening(PointerListener* listener) {
    std::erase(listeners_, listener);
}

bool PointerRouter::listening(const PointerListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void PointerRouter::tell_listeners(void (PointerListener::*hook)(const PointerEvent&),
                                   const PointerEvent& e) {
    // A listener may stop (or start) another one while it hears the press.
    const std::vector<PointerListener*> now = listeners_;
    // Going through the copy keeps the loop valid when the list changes. The check skips a
    // listener that an earlier hook has stopped, and one added meanwhile is first called on a
    // later pass.
    for (PointerListener* l : now)
        if (listening(l)) (l->*hook)(e);
}

Object* PointerRouter::hit(const World& world, Vec2 point) {
    Object* best = nullptr;
    std::tuple<int, int, int> best_key{};
    int visit = 0;
    world.for_each_live_object([&](Object& o) {
        // Counted before any test, so the number is the object's place in the whole walk.
        ++visit;
        if (!o.active_in_hierarchy()) return;
        auto* collider = o.get<BoxCollider>();
        if (!collider || !collider->enabled() || !collider->contains(point)) return;
        int layer = 0, order = 0;
        for (auto& c : o.components())
            if (!c->destroyed() && c->draw_order(layer, order)) break;
        // Later in the hierarchy draws later, so it is on top at equal order.
        std::tuple<int, int, int> key{layer, order, visit};
        // The test for no best yet matters for negative layers: {-1, 0, 3} is less than the
        // starting key {0, 0, 0} and could not win otherwise.
        if (!best || key > best_key) {
            best = &o;
            best_key = key;
        }
    });
    return best;
}

PointerEvent PointerRouter::event(const World& world, const Pointer& pointer,
                                  const Camera& camera) {
    PointerEvent e;
    // Asked of the raw position, because the clamped one no longer shows that the pointer left the
    // view.
    e.outside_view = !camera.in_view(pointer.screen());
    e.screen = camera.clamp_to_view(pointer.screen());
    Vec2 point = camera.screen_to_world(e.screen);
    e.world = {point.x, point.y, 0};
    e.frame = world.clock.frame();
    return e;
}

void PointerRouter::tell(Object& target, Hook hook, const PointerEvent& event) {
    target.each_active_component([&](Component& c) { (c.*hook)(event); });
}

void PointerRouter::dispatch(World& world, const Pointer& p, const Camera& camera) {
    const PointerEvent e = event(world, p, camera);
    // Noted before any hook runs, so a down handler that opens a popup or starts a hold already
    // rules out the click of its own press.
    if (p.went_down()) press_epoch_ = epoch_;
    dispatch_to_objects(world, p, e);
    // Down is tested before held because Pointer reports both on the frame of the press.
    if (p.went_down()) {
        // Under a popup the screen's own listeners hear nothing either.
        press_in_view_ = !e.outside_view && !modal_open();
        if (press_in_view_) tell_listeners(&PointerListener::pointer_down, e);
    } else if (p.held()) {
        if (press_in_view_) tell_listeners(&PointerListener::pointer_held, e);
    } else if (p.released()) {
        if (press_in_view_) tell_listeners(&PointerListener::pointer_up, e);
        press_in_view_ = false;
    }
    if (const float notches = p.wheel(); notches != 0 && !e.outside_view) {
        // The wheel depends on where the pointer is now, not on a press; the list is copied for
        // the same reason as in tell_listeners.
        const std::vector<PointerListener*> now = listeners_;
        for (PointerListener* l : now)
            if (listening(l)) l->pointer_wheel(e, notches);
    }
}

void PointerRouter::dispatch_to_objects(World& world, const Pointer& p, const PointerEvent& e) {
    if (p.went_down()) {
        // Forgets the last press first, so one that begins in a bar leaves no receiver for later
        // drags.
        pressed_layer_ = nullptr;
        pressed_ = Ref<Object>();
        if (e.outside_view) return;
        for (PointerLayer* layer : layers_)
            if (layer->press(e)) {
                pressed_layer_ = layer;
                return;
            }
        Object* target = hit(world, e.world.xy());
        // A refused target is not replaced by an allowed one beneath it; the press then has no
        // object.
        if (target && !may_press(target)) target = nullptr;
        // Stored before the hook, so pressed_object() already answers with the target inside its
        // down handler.
        pressed_ = Ref<Object>(target);
        if (target) tell(*target, &Component::on_pointer_down, e);
        return;
    }
    if (p.held()) {
        if (pressed_layer_) {
            pressed_layer_->drag(e);
        } else if (Object* target = pressed_.get(); target && !target->destroyed()) {
            tell(*target, &Component::on_pointer_drag, e);
        }
        return;
    }
    if (p.released()) {
        if (pressed_layer_) {
            pressed_layer_->release(e);
            pressed_layer_ = nullptr;
            return;
        }
        Object* target = pressed_.get();
        // Cleared before the hooks, so pressed_object() is empty during up and click. The click
        // test follows the up hook, so an up handler that opens a popup also cancels the click.
        pressed_ = Ref<Object>();
        if (!target || target->destroyed()) return;
        tell(*target, &Component::on_pointer_up, e);
        // Asked after the up handlers: a button undoes its pressed (shrunk)
        // look there, and a release near its edge is still over it.
        if (!e.outside_view && click_counts() && !target->destroyed() &&
            hit(world, e.world.xy()) == target)
            tell(*target, &Component::on_pointer_click, e);
    }
}

}  // namespace lq
