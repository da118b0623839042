#pragma once
// A looping effect that scenes attach to catch the eye; it starts when its
// object first becomes active and runs for as long as the object lives.
// A see-saw between -rotationvalue and +rotationvalue degrees about z.
#include "engine/scene/component.h"

class Rotstion : public lq::Component {
  public:
    float rotationvalue = 0;  // degrees either side
    float time = 0.5f;        // seconds per swing

    void start() override;
};
