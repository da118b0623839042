#pragma once
// The main menu's language button, the globe in the settings row: its
// label names the language the game speaks, in that language ("Deutsch"),
// and a press turns to the next one, for the whole game and later launches.
#include "engine/scene/behaviour.h"

class LanguageToggle : public lq::Behaviour {
  public:
    void toggle();
};
