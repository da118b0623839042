#pragma once
// On every spa tool: a press on a tool whose turn has not come (or is over)
// answers with a small shake and a soft "bonk" from "Wrong_Sound", so the
// player learns that the tool is not broken, only not next. The tool whose
// turn it is carries a Hand_Spa_Drag and is left to it.
#include "engine/scene/behaviour.h"

class NotYetCue : public lq::Behaviour {
  public:
    void on_pointer_down(const lq::PointerEvent& event) override;

    // How far the tool turns each way, in degrees, and the whole shake's time.
    static constexpr float kShakeAngle = 9;
    static constexpr double kShakeSeconds = 0.24;

  private:
    // Puts the tool straight at once, for a drag that takes it mid-shake.
    void stop_shaking();

    // A second press while shaking neither restarts it nor sounds again.
    bool shaking_ = false;
    int shake_ = 0;
};
