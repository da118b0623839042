#pragma once
// Shows what its object draws (sprite, image or text) exactly while another
// object's drawing is shown (or, `while_hidden`, exactly while it is not):
// a card and its line of text that belong to a pair of answer buttons come
// and go with them, whatever shows the buttons, and a line the card would
// cut through steps aside meanwhile.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class ShownWith : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> leader;
    bool while_hidden = false;

    void start() override { follow(); }
    void update() override { follow(); }

  private:
    void follow();
};
