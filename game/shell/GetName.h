#pragma once
// Put on each finger of the hand rig: remembers which finger was pressed
// last, for the design screens to read when the player confirms a nail. The
// name is kept for the whole process, across screen loads, and never cleared.
#include <string>

#include "engine/scene/component.h"

class GetName : public lq::Component {
  public:
    static std::string clickedCardName;

    void on_pointer_down(const lq::PointerEvent& event) override;
};
