#pragma once
// The rate-us popup, on the popup object itself: it drops in between 100 and
// 120 seconds after its screen opens, pulses its five stars in turn, and
// leaves again when either button is pressed. Nothing about it is stored, so
// it comes back on every later visit.
//
// While it is up, `dim` (a screen-wide image drawn under the popup) darkens
// the screen and takes every press that misses the popup, so a tap meant for
// "No, thanks" never starts a mode behind it; the back key closes it too.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

class Rateus_Script : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> dim;

    void start() override;

    void rate_btn();
    void no_thanks();

    static constexpr float kEarliest = 100;
    static constexpr float kLatest = 120;
    static constexpr float kDimAlpha = 0.55f;

  private:
    void slide_to(float y, lq::Ease ease);
    void scale_star(int number, float scale);
    void wait1();
    void fade_dim(float alpha);

    // Set by the first button press, so that a second tap while the popup
    // leaves neither opens the rate page again nor restarts its exit.
    bool closing_ = false;
};
