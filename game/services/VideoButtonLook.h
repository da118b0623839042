#pragma once
// The rewarded-video button looks unavailable (faded and grey) while no
// video can be shown, offline or with none ready, so a tap that can bring
// nothing is not a surprise. It stays a button: a tap still sounds, and
// nothing else happens, as before.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

class VideoButtonLook : public lq::Behaviour {
  public:
    void start() override;

    // How often readiness is asked; a video that becomes ready shows soon.
    static constexpr double kLookEvery = 0.5;
    static constexpr lq::Color kUnavailable{0.7f, 0.68f, 0.74f, 0.55f};

  private:
    void look();

    int known_ = -1;  // -1 before the first look, then 0 or 1
};
