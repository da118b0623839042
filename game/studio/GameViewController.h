#pragma once
// Drives a polish surface from the pointer while enabled: a press stamps
// and starts the stroke, a held pointer continues it, a release carries it
// to where the finger lifted and ends it. It listens to the pointer anywhere
// in the view: a press beside the nail draws nothing, but a drag that
// started there still paints where it crosses the nail. A press in a
// letterbox bar reaches it no more than anything else. The mode scripts
// enable it only while the edited nail's polish page is open.
#include "engine/input/pointer_router.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class RenderTexturePainter;

class GameViewController : public lq::Behaviour, public lq::PointerListener {
  public:
    // The object of the surface this controller drives (child 1 of the
    // nail's polish holder).
    lq::Ref<lq::Object> painterCanvas;

    GameViewController() = default;
    GameViewController(const GameViewController& other)
        : lq::Behaviour(other), painterCanvas(other.painterCanvas) {}

    void on_enable() override;
    void on_disable() override;
    void pointer_down(const lq::PointerEvent& e) override;
    void pointer_held(const lq::PointerEvent& e) override;
    void pointer_up(const lq::PointerEvent& e) override;
    bool pointer_down() const { return _isMouseDown; }

  private:
    RenderTexturePainter* painter();

    bool _isMouseDown = false;
    bool said_no_painter_ = false;
};
