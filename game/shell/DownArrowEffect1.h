#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Bobs 0.1 units down and back, quickly: 0.2 s each way.
#include "engine/scene/component.h"

class DownArrowEffect1 : public lq::Component {
  public:
    void start() override;
};
