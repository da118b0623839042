#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Bobs 0.1 units down and back, half a second each way.
#include "engine/scene/component.h"

class DownArrowEffect : public lq::Component {
  public:
    void start() override;
};
