#pragma once
// On the polish brush: while the finger is down the brush trails it,
// covering a fixed share of the remaining distance each frame, so it lags
// softly behind a fast stroke and settles where the finger stops. With the
// finger up it stays where it is, as it does for a press in a letterbox bar.
#include "engine/core/math.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/behaviour.h"

class FollowMouse : public lq::Behaviour, public lq::PointerListener {
  public:
    lq::Vec3 mousePosition{};  // the pointer, then its world point
    float moveSpeed = 0.3f;    // share of the remaining distance per frame

    void on_enable() override;
    void on_disable() override;
    void pointer_down(const lq::PointerEvent& e) override { follow(e); }
    void pointer_held(const lq::PointerEvent& e) override { follow(e); }

  private:
    void follow(const lq::PointerEvent& e);
};
