#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Pulses: grows by 0.1 in x and y and springs back, half a second each way.
#include "engine/scene/component.h"

class ScaleBtnEffect : public lq::Component {
  public:
    void start() override;
};
