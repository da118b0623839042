#pragma once
// A horizontal slider: a handle dragged along its track between min and max.
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lq {

class Slider : public Component, public Bindable {
public:
    float min_value = 0;
    float max_value = 1;
    float value = 0;
    float width = 300;     // track length, canvas units
    Ref<Object> handle;    // moved along the track
    std::vector<Binding> on_value_changed;
    std::vector<Binding> on_released;

    const std::vector<Binding>& bindings() const override { return on_value_changed; }
    void set_value(float v);                // clamps, moves the handle, notifies
    void drag_to_world_x(float world_x);    // as the pointer would
    void release();
    void awake() override;
};

}  // namespace lq
