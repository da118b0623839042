#pragma once
// The main menu: the title, the play button and the three small buttons
// slide in one after another; Play leads through the loading screen to the
// hand spa.
#include "engine/scene/behaviour.h"

class SceneLookup;

class MainMenu_Script : public lq::Behaviour {
  public:
    void start() override;

    void _play();
    void _more();
    void _rate();
    void _privacy();

  private:
    // This script's lookups of scene content, logged under its name.
    SceneLookup scene() const;
};
