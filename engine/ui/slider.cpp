#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/input/pointer_event.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_geometry.h"

namespace lq {
namespace {

// A thin track is hard to hit with a finger; the press area is this tall.
constexpr float kTrackHitHeight = 60;

void fire(const std::vector<Binding>& bindings) {
    // A handler may destroy the slider, and its bindings with it.
    std::vector<Binding> handlers = bindings;
    for (const Binding& handler : handlers) handler();
}

}  // namespace

void Slider::awake() {
    value = clamped(value);
    place_handle();
}

Rect Slider::local_track_rect() const {
    return {{-width / 2, -kTrackHitHeight / 2}, {width / 2, kTrackHitHeight / 2}};
}

float Slider::clamped(float v) const {
    return std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
}

float Slider::track_x_of(float v) const {
    float span = max_value - min_value;
    float t = span == 0 ? 0 : (v - min_value) / span;
    return (t - 0.5f) * width;
}

float Slider::local_x_of_world(float world_x) const {
    const Transform& t = object().transform();
    float world_y = t.position().y;
    return t.inverse_transform_point({world_x, world_y, 0}).x;
}

void Slider::set_value(float v) {
    v = clamped(v);
    bool changed = v != value;
    value = v;
    place_handle();
    if (changed) fire(on_value_changed);
}

void Slider::drag_to_world_x(float world_x) {
    float x = local_x_of_world(world_x) + grab_offset_;
    float t = width == 0 ? 0 : x / width + 0.5f;
    set_value(lerp(min_value, max_value, std::clamp(t, 0.0f, 1.0f)));
}

void Slider::release() {
    fire(on_released);
}

void Slider::place_handle() {
    Object* h = handle.get();
    if (!h) return;
    // Through the slider's own space, so the handle may sit deeper in the
    // tree than a direct child and keep its own height above the track.
    const Transform& t = object().transform();
    Vec3 local = t.inverse_transform_point(h->transform().position());
    local.x = track_x_of(value);
    h->transform().set_position(t.transform_point(local));
}

void Slider::on_pointer_down(const PointerEvent& event) {
    dragging_ = true;
    grab_offset_ = 0;
    Vec2 world = event.world.xy();
    if (Object* h = handle.get()) {
        auto area = ui_local_rect(*h);
        if (area && h->active_in_hierarchy() && ui_rect_contains(*h, *area, world))
            grab_offset_ = track_x_of(value) - local_x_of_world(world.x);
    }
    drag_to_world_x(world.x);
}

void Slider::on_pointer_drag(const PointerEvent& event) {
    if (dragging_) drag_to_world_x(event.world.x);
}

void Slider::on_pointer_up(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    grab_offset_ = 0;
    release();
}

LQ_REGISTER(Slider) {
    r.field("min_value", &Slider::min_value)
        .field("max_value", &Slider::max_value)
        .field("value", &Slider::value)
        .field("width", &Slider::width)
        .field("handle", &Slider::handle)
        .field("on_value_changed", &Slider::on_value_changed)
        .field("on_released", &Slider::on_released);
}

}  // namespace lq
