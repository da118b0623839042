#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// Spins clockwise at 200 degrees a second; the far target makes the
// back-and-forth turn-around come only after hours of play.
#include "engine/scene/component.h"

class Rotation : public lq::Component {
  public:
    void start() override;
};
