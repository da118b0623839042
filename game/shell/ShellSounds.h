#pragma once
// The sounds the front screens play are audio sources placed in the scene
// under their sound's name; a screen without one simply stays quiet.
#include <string>

#include "game/shell/SceneObjects.h"

// Starts the audio source of the object `name`, from the beginning.
void play_sound(const SceneLookup& scene, const std::string& name);

// A button press: "Button_Sound1", "Button_Sound2" or "Button_Sound3",
// drawn at random so that repeated taps do not sound mechanical.
void play_button_sound(const SceneLookup& scene);
