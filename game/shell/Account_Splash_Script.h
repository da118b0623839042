#pragma once
// The title splash: the logo bounces up from small and fades in, stays on
// screen for a while, and the game moves on to the consent splash. Expects a
// "Title" sprite that the scene holds small and transparent.
#include "engine/scene/behaviour.h"

class Account_Splash_Script : public lq::Behaviour {
  public:
    void start() override;

  private:
};
