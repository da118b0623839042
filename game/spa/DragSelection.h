#pragma once
// A drag for choosing among pictures laid side by side on a strip: the strip,
// an object named "bg", follows the pointer sideways only, at local height
// 1.06, and stops 2.49 units either side of its parent's middle. Any other
// object it is attached to follows the pointer freely and stays where it is
// dropped. lq::DragBehaviour does the picking up and following; `pos` is not
// taken.
#include "engine/input/drag_behaviour.h"

class DragSelection : public lq::DragBehaviour {
  public:
    DragSelection() : DragBehaviour(RecordPos::never) {}

    static constexpr const char* kStripName = "bg";
    static constexpr float kStripHeight = 1.06f;
    static constexpr float kStripReach = 2.49f;

  protected:
    // The strip rule comes after the move notification, so listeners see
    // where the pointer took the strip before it is held to its track.
    void after_move_notice(const lq::PointerEvent& event, lq::Vec3 moved_to) override;
};
