#pragma once
// Shows what its object draws (sprite, image or text) exactly while another
// object's drawing is shown: a card and its line of text that belong to a
// pair of answer buttons come and go with them, whatever shows the buttons.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class ShownWith : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> leader;

    void start() override { follow(); }
    void update() override { follow(); }

  private:
    void follow();
};
