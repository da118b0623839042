#pragma once
// Turns the window's stream of pointer events into the one sample per frame
// that the engine's Pointer takes. A quick click can go down and up between
// two frames; every press and every release is then still seen by a frame
// of its own, in order, at the place it happened, so no tap is lost to a
// fast finger and two quick taps never merge into one long press.
#include <deque>

#include "engine/core/math.h"

namespace lq {

struct PointerSample {
    Vec2 screen;
    bool pressed = false;
};

class PointerSampler {
  public:
    void down(Vec2 screen);
    void move(Vec2 screen);
    void up(Vec2 screen);
    // What the frame sees; call once per frame.
    PointerSample sample();

  private:
    void change(PointerSample s);

    PointerSample current_;
    std::deque<PointerSample> unseen_;  // presses and releases no frame saw yet
};

}  // namespace lq
