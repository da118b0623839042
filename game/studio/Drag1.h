#pragma once
// The free-mode sticker drag, added to a nail's sticker layer the first
// time a sticker is chosen for it. The sticker follows the finger from the
// point where it was grabbed and stays inside its nail's sticker box
// (sticker_rect_low .. sticker_rect_high of the edited nail, in the nail's
// local space); it stays where it is dropped. lq::DragBehaviour does the
// picking up and following, clamp_to_sticker_box the box; `pos` is
// recorded and not used.
#include "engine/core/math.h"
#include "engine/input/drag_behaviour.h"

class Drag1 : public lq::DragBehaviour {
  protected:
    void moved(const lq::PointerEvent& event, lq::Vec3 moved_to) override;
};
