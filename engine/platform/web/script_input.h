#pragma once
// A script's input as the page's own events: each change of the pointer
// becomes a touch event dispatched where the finger lands (library.js),
// hit-tested as the browser does, so SDL's touch handlers on the canvas
// read it exactly as a player's finger, and the frame's poll takes it from
// there. What covers the canvas at that place (a card of the page) takes
// the touch instead, as it would take a player's. The wheel turns over the
// canvas the same way, and the back key is the Escape key a browser sends.
#include "engine/core/math.h"

namespace lq {

class ScriptInput {
  public:
    // The pointer for the next frame, as a fraction of the canvas's size.
    void send(Vec2 at, bool pressed, float wheel);
    void back();

  private:
    bool down_ = false;
    Vec2 at_{};
};

}  // namespace lq
