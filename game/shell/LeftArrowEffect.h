#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Nudges 0.1 units right and back at 0.5 units a second (0.2 s each way);
// the speed overrides the half-second duration it also carries.
#include "engine/scene/component.h"

class LeftArrowEffect : public lq::Component {
  public:
    void start() override;
};
