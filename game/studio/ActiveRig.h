#pragma once
// The shared parts of the studio (pattern sizing, polish painting) serve
// whichever design screen is running; GameManager.mode says which: "Free"
// is Free_Mode_Script, "Match" is Match_Mode_Script. The screen's script is
// the only NailRig in the running scene.
#include "engine/scene/component.h"

class NailRig;

// Null for any other mode, and (with a log line naming the asker's class)
// when the scene holds none or several rigs, or a rig of another mode.
NailRig* active_rig(const lq::Component& asker);
