#pragma once
// The player's "Colour names" setting, kept in the store as "colour_names"
// (1 = on; off until the player turns it on): while on, every palette
// colour the design screens offer or ask for carries its symbol, and the
// match hint's enlarged view names its colours.
#include "engine/runtime/engine.h"

namespace store_key {
inline constexpr const char* kColourNames = "colour_names";
}  // namespace store_key

bool colour_names_on(lq::Engine& engine);
void set_colour_names_on(lq::Engine& engine, bool on);
