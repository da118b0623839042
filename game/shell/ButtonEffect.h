#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Wobbles between +5 and -5 degrees about z, at 45 degrees a second.
#include "engine/scene/component.h"

class ButtonEffect : public lq::Component {
  public:
    void start() override;
};
