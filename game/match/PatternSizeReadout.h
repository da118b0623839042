#pragma once
// Under match play's size slider, in words, where the open nail's pattern
// size stands against the hint's as the slider moves: smaller, just like it
// or bigger, so that a muted phone shows it too. It words what a release
// there would be judged (Pattern_Scaler_Script::right_size), and shows only
// while the size check is on, once a pattern is chosen for the nail.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class PatternSizeReadout : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> slider;                       // the object with the size slider
    lq::Ref<lq::Object> sizing;                       // "PatternScaleCheck", the size check
    lq::Color outline_right{0.07f, 0.45f, 0.33f, 1};  // the outline of "just like the hint"
    lq::Color outline_off{0.55f, 0.11f, 0.35f, 1};    // of smaller and bigger

    void on_enable() override { update(); }
    void update() override;
};
