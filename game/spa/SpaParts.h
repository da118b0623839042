#pragma once
// The few things the spa scripts do to the scene's named parts: show or
// hide a sprite, start or stop a sound or a particle effect, read how far a
// mark has been worked. Each takes the part's object and does nothing for a
// part that is missing (its lookup has already said so in the log).
#include <string>

#include "engine/scene/object.h"

namespace spa {

// "Shown" is the sprite renderer switched on; arrows and shadows keep
// their looping effects running while hidden.
void show(lq::Object* part, bool shown);
void set_sorting_order(lq::Object* part, int order);

void play_sound(lq::Object* source);
// Starts it unless it is playing already, so a held tool's sound runs on.
void keep_sound_playing(lq::Object* source);
void stop_sound(lq::Object* source);

void play_particles(lq::Object* system);
void stop_particles(lq::Object* system);

// Grown: local scale at least 1 in x and in y.
bool grown(const lq::Object* part);
// Wiped: its sprite colour has no alpha left.
bool wiped(const lq::Object* part);
// The name of the picture its sprite renderer shows, "" for none.
std::string shown_picture(const lq::Object* part);

}  // namespace spa
