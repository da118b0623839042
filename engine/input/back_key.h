#pragma once
// The phone's back key (Esc on a desktop). A screen that has a way back
// marks it with a BackKey holding the bindings to fire, usually the same
// operation as its on-screen back or home button:
//
//   {"type": "BackKey", "on_back": [{"op": "Selection_Script.back"}]}
//
// When several are active (a popup open over a screen that has its own),
// the one latest in hierarchy order wins: it is the one drawn on top.
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lq {

class World;

class BackKey : public Component {
  public:
    std::vector<Binding> on_back;
};

// The active BackKey on top, which a press would fire; null when none is.
BackKey* top_back_key(World& world);
// Fires the bindings of the active BackKey on top; false when none is active.
bool press_back_key(World& world);

}  // namespace lq
