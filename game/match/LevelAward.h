#pragma once
// When a level is completed, the stars it earned are shown big on a card in
// the middle of the screen, counted up from nothing, before the player
// reaches for a finishing button; after a while the card makes way for the
// design, which the player may want to photograph.
//
// It watches the match script's completion flag, so the completion itself
// (the store, the buttons, the sounds) stays where it is.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Match_Mode_Script;

class LevelAward : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> card;    // hidden until the level is complete
    lq::Ref<lq::Object> amount;  // the text that counts the stars, with a CountUp

    void start() override;
    void update() override;

    static constexpr float kPopSeconds = 0.35f;
    static constexpr double kCountSeconds = 0.9;
    // From the card's pop to its going.
    static constexpr double kShownSeconds = 3.2;

  private:
    void show(int stars);

    lq::Ref<Match_Mode_Script> script_;
    bool shown_ = false;
};
