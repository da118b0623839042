#pragma once
// The round sound button of the main menu and the mode selection. It shows
// the speaker with waves while the sound is on and crossed out while it is
// off; a press switches the sound for the whole game and remembers it.
#include "engine/scene/behaviour.h"

class SoundToggle : public lq::Behaviour {
  public:
    void start() override;

    void toggle();

    static constexpr const char* kOnSprite = "Button_Sound_On";
    static constexpr const char* kOffSprite = "Button_Sound_Off";

  private:
    void show_state();
};
