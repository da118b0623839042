#pragma once
// A horizontal slider: a handle dragged along its track between min and max.
// The track is `width` canvas units long, centred on the slider's object;
// pressing the track jumps the handle there, grabbing the handle drags it
// from where it was grabbed.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lq {

class Slider : public Component, public Bindable {
  public:
    float min_value = 0;
    float max_value = 1;
    float value = 0;
    float width = 300;   // track length, canvas units
    Ref<Object> handle;  // moved along the track
    std::vector<Binding> on_value_changed;
    std::vector<Binding> on_released;

    const std::vector<Binding>& bindings() const override { return on_value_changed; }
    void set_value(float v);              // clamps, moves the handle, notifies
    void drag_to_world_x(float world_x);  // as the pointer would
    void release();
    void awake() override;
    // A finger holds it (pressed on its track or handle, not yet lifted).
    bool dragging() const { return dragging_; }

    // Where a press takes the slider when it has no image of its own.
    Rect local_track_rect() const;

    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_drag(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;

  private:
    float clamped(float v) const;
    float track_x_of(float v) const;  // local x of a value on the track
    float local_x_of_world(float world_x) const;
    void place_handle();

    bool dragging_ = false;
    float grab_offset_ = 0;  // handle x minus pointer x, in track units
};

}  // namespace lq
