#pragma once
// Stamps a copy of the scene's "DepthMask" object where a scene asks, with
// the "eatingsound" sound: a scene binds AddMask to a button or event to
// leave a mark. Nothing happens when its screen opens.
#include "engine/scene/component.h"

class FinalScene : public lq::Component {
  public:
    // The copy goes to world position (x, y, 0), unturned, as a root of the
    // running scene.
    void AddMask(float x, float y);
};
