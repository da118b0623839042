#pragma once
// The shared parts of the studio (pattern sizing, polish painting) serve
// whichever design screen is running; GameManager.mode says which: "Free"
// is Free_Mode_Script, "Match" is Match_Mode_Script. The script is found as
// the only one of its class in the running scene.
#include <string_view>

#include "engine/runtime/engine.h"

class NailRig;

// Null for any other mode, and (with a log line naming `script`) when the
// scene holds none or several of the mode's script.
NailRig* active_rig(lq::Engine& engine, std::string_view script);
