/*
 * Turns presses, drags, flicks and wheel steps into one scroll offset and shows it by shifting the
 * content object from its rest position. Drags, glides and wheel steps go through scroll_to(),
 * which clamps the offset to 0 .. limit() before placing the content. The pointer handlers measure
 * a speed while the finger drags, and update() spends it as a glide once the press has ended.
 * Pointer calls arrive through the engine's router, which this component joins in on_enable() and
 * leaves in on_disable().
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/ui_geometry.h"

namespace lq {
namespace {

// Below this the glide has visibly stopped.
constexpr float kRestingSpeed = 5;

// Counts the ancestor itself as inside; a null object is inside nothing.
bool inside(const Object& ancestor, const Object* o) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

Rect centred(Vec2 size) {
    return {{-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
}

}  // namespace

// Taken once, as the zero of scrolling: place_content() measures from here, so a later move of the
// content by other code does not last.
void ScrollView::start() {
    if (Object* c = content.get()) rest_ = c->transform().local_position();
}

// In this object's own units, so tap_slop and the speeds mean the same at any canvas scale.
Vec2 ScrollView::local(const PointerEvent& e) const {
    return object().transform().world_matrix().inverse().apply(e.world.xy());
}

bool ScrollView::over_list(const PointerEvent& e) const {
    const Vec2 world = e.world.xy();
    if (!ui_rect_contains(object(), centred(viewport), world)) return false;
    // Something drawn over the list (a popup, a video) keeps the press.
    auto* events = engine().service<EventSystem>();
    // Without an event system the rectangle test alone decides.
    Object* top = events ? events->element_at(world) : nullptr;
    return !top || inside(object(), top);
}

Vec2 ScrollView::content_extent() const {
    const Object* c = content.get();
    if (!c) return {};
    if (const auto* grid = c->get<GridLayout>()) return grid->extent();
    // Without a layout: how far the children reach below and right of the
    // content's origin, in this object's units.
    Vec2 reach{};
    // Positions grow upward, so depth is the negated lower edge: a child at y -500 whose rectangle
    // starts at -100, at scale 1, reaches 600 down.
    for (auto& child : c->children()) {
        if (!child->active_self()) continue;
        std::optional<Rect> r = ui_local_rect(*child);
        if (!r) continue;
        Vec3 p = child->transform().local_position();
        Vec3 s = child->transform().local_scale();
        reach.x = std::max(reach.x, p.x + r->max.x * s.x);
        reach.y = std::max(reach.y, -(p.y + r->min.y * s.y));
    }
    return reach;
}

// Content 1000 high in a viewport of 300 can scroll 700; content that fits gives 0, which pins it.
// Worked out afresh on each call, so children added at run time count.
float ScrollView::limit() const {
    Vec2 extent = content_extent();
    float over = vertical ? extent.y - viewport.y : extent.x - viewport.x;
    return std::max(0.0f, over);
}

void ScrollView::scroll_to(float offset) {
    offset_ = std::clamp(offset, 0.0f, limit());
    place_content();
}

void ScrollView::place_content() {
    Object* c = content.get();
    if (!c) return;
    // Starts from rest_, not from the present position, so repeated calls do not add up.
    Vec3 p = rest_;
    if (vertical)
        p.y += offset_;
    else
        p.x -= offset_;
    c->transform().set_local_position(p);
}

void ScrollView::on_enable() {
    engine().router.listen(this);
}

void ScrollView::on_disable() {
    engine().router.stop_listening(this);
    tracking_ = dragging_ = false;
}

void ScrollView::pointer_down(const PointerEvent& e) {
    if (!over_list(e)) return;
    tracking_ = true;
    dragging_ = false;
    // A new press catches a list that is still gliding.
    speed_ = 0;
    press_at_ = last_at_ = local(e);
}

void ScrollView::pointer_held(const PointerEvent& e) {
    if (!tracking_) return;
    Vec2 at = local(e);
    if (!dragging_ && (at - press_at_).length() > tap_slop) {
        dragging_ = true;
        if (auto* events = engine().service<EventSystem>()) events->cancel_press(e);
        // Counts the first step from the press itself, so the content catches up with the distance
        // spent inside tap_slop.
        last_at_ = press_at_;
    }
    if (dragging_) {
        float moved = along(at - last_at_);
        scroll_to(offset_ + moved);
        float dt = static_cast<float>(engine().clock.dt());
        if (dt > 0) {
            float now = std::clamp(moved / dt, -max_speed, max_speed);
            // Smoothed over a few frames, so one uneven frame at the end
            // of a flick neither kills nor doubles the glide.
            speed_ = lerp(speed_, now, 0.6f);
        }
    }
    last_at_ = at;
}

void ScrollView::pointer_up(const PointerEvent&) {
    if (!tracking_) return;
    tracking_ = false;
    dragging_ = false;
    // The speed is kept for the glide; the flag makes the next update() pass without a glide step.
    // A tap has speed 0 and so starts none.
    let_go_ = true;
}

void ScrollView::pointer_wheel(const PointerEvent& e, float notches) {
    if (tracking_ || !over_list(e)) return;
    speed_ = 0;
    // Positive notches go back towards the start: from offset 200 one notch of 90 gives 110.
    scroll_to(offset_ - notches * wheel_step);
}

void ScrollView::update() {
    float dt = static_cast<float>(engine().clock.dt());
    if (let_go_) {
        let_go_ = false;
    } else if (!tracking_ && speed_ != 0 && dt > 0) {
        float before = offset_;
        scroll_to(offset_ + speed_ * dt);
        // At an end the list stops dead.
        if (offset_ == before) speed_ = 0;
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.05 a speed
        // of 1000 is 50 after one second, in however many frames. It never reaches zero by itself,
        // hence the cut-off below.
        speed_ *= std::pow(deceleration_rate, dt);
        if (std::fabs(speed_) < kRestingSpeed) speed_ = 0;
    }
    place_content();
}

Rect ScrollView::world_viewport() const {
    return transformed_bounds(object().transform().world_matrix(), centred(viewport));
}

LQ_REGISTER(ScrollView) {
    r.field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("vertical", &ScrollView::vertical)
        .field("deceleration_rate", &ScrollView::deceleration_rate)
        .field("tap_slop", &ScrollView::tap_slop)
        .field("wheel_step", &ScrollView::wheel_step)
        .field("max_speed", &ScrollView::max_speed);
}

}  // namespace lq
