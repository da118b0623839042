#pragma once
// A scrolling list on the interface canvas: its `content` object (a child)
// moves inside a viewport rectangle centred on the scroll view's object.
// A finger drags it, the mouse wheel steps it, and a flick glides on and
// slows down; it stops hard at both ends. Interface content below it is
// cut at the viewport's edges (ui_clip.h) and takes no presses outside it.
//
// A press that moves more than `tap_slop` becomes a scroll: the button it
// started on is let go without a click, so dragging the list never opens
// the level the finger happened to land on. A press that stays put is a tap
// on whatever is under it, as anywhere else.
#include "engine/core/math.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lq {

class ScrollView : public Component, public PointerListener {
  public:
    Ref<Object> content;
    Vec2 viewport{400, 300};  // canvas units, centred on this object
    bool vertical = true;     // otherwise it scrolls sideways
    // The part of the speed a glide keeps after one second.
    float deceleration_rate = 0.05f;
    float tap_slop = 10;     // canvas units
    float wheel_step = 90;   // canvas units per notch of the wheel
    float max_speed = 6000;  // canvas units per second a flick can start with

    void start() override;
    void update() override;
    void on_enable() override;
    void on_disable() override;
    void pointer_down(const PointerEvent& e) override;
    void pointer_held(const PointerEvent& e) override;
    void pointer_up(const PointerEvent& e) override;
    void pointer_wheel(const PointerEvent& e, float notches) override;

    // How far the content is scrolled from its rest position, 0 .. limit().
    float offset() const { return offset_; }
    float limit() const;
    void scroll_to(float offset);
    bool dragging() const { return dragging_; }
    // The viewport as world bounds: what content below it is cut to.
    Rect world_viewport() const;
    float speed() const { return speed_; }

  private:
    Vec2 local(const PointerEvent& e) const;
    // Over the viewport, with nothing drawn over the list there.
    bool over_list(const PointerEvent& e) const;
    float along(Vec2 v) const { return vertical ? v.y : -v.x; }
    Vec2 content_extent() const;
    void place_content();

    Vec3 rest_{};
    bool tracking_ = false;  // a press that started over the list
    bool dragging_ = false;  // ... that has moved far enough to scroll
    bool let_go_ = false;    // released this frame: the glide starts next frame
    Vec2 press_at_{};
    Vec2 last_at_{};
    float offset_ = 0;
    float speed_ = 0;  // canvas units per second, along the scroll axis
};

}  // namespace lq
