#pragma once
// On "PatternScaleCheck": the pattern-size slider of the pattern page. Its
// value is the scale of the edited nail's pattern, applied every frame
// while this logic is enabled (also while the slider is hidden, so a nail
// opened later takes the current size at once). Each pointer release, on
// the slider or anywhere else, judges the size: right from 0.2 to 0.3, both
// included; match play reads the verdict, free mode only shows the size.
#include "engine/input/pointer_router.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class NailRig;
namespace lq {
class Slider;
}

class Pattern_Scaler_Script : public lq::Behaviour, public lq::PointerListener {
  public:
    static constexpr float kRightLow = 0.2f;
    static constexpr float kRightHigh = 0.3f;

    lq::Ref<lq::Object> bar_scale;  // the object with the slider

    void update() override;
    void on_enable() override;
    void on_disable() override;
    void pointer_up(const lq::PointerEvent& e) override;

    static bool right_size(float v) { return v >= kRightLow && v <= kRightHigh; }
    // The slider whose value the size is; null without one.
    lq::Slider* slider() const;

  private:
    NailRig* rig();

    // The mode script is looked up on the first frame, once: the mode does
    // not change while a design screen runs.
    lq::Ref<lq::Component> rig_;
    bool looked_up_ = false;
};
