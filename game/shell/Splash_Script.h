#pragma once
// The consent splash. On the first launch the consent panel waits for the
// player; once consent is on record (now or on an earlier launch) the
// loading bar plays and the main menu follows. Going home from the mode
// selection passes through here too, straight into the bar.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Splash_Script : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> Consent;  // the consent panel

    void start() override;

    void GiveConsent();
    void policy();

  private:
    void hide_consent();
    void LoadScene();
};
