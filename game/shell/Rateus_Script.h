#pragma once
// The rate-us popup, on the popup object itself: it drops in between 100 and
// 120 seconds after its screen opens, pulses its five stars in turn, and
// leaves again when either button is pressed. Nothing about it is stored, so
// it comes back on every later visit.
#include "engine/scene/behaviour.h"
#include "engine/tween/ease.h"

class SceneLookup;

class Rateus_Script : public lq::Behaviour {
  public:
    void start() override;

    void rate_btn();
    void no_thanks();

    static constexpr float kEarliest = 100;
    static constexpr float kLatest = 120;

  private:
    // This script's lookups of scene content, logged under its name.
    SceneLookup scene() const;
    void slide_to(float y, lq::Ease ease);
    void scale_star(int number, float scale);
    void wait1();
};
