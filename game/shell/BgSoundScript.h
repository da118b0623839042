#pragma once
// The salon music. Its object is kept across screen loads, so the music
// runs on through every later screen; it belongs on a screen that is never
// opened twice (the title splash), or a second copy would come with it.
#include "engine/scene/component.h"

class BgSoundScript : public lq::Component {
  public:
    void start() override;

  private:
};
