#pragma once
// The player's sound switch, kept in the store: off silences the music and
// every effect at once, on every screen and at every later launch.
#include "engine/runtime/engine.h"

bool sound_on(lq::Engine& engine);

// Gives the sound device the stored choice. The first screen does this
// before its music starts, so a player who turned the sound off never hears
// a note of it at launch.
void apply_sound_setting(lq::Engine& engine);

// Stores the choice and applies it.
void set_sound_on(lq::Engine& engine, bool on);
