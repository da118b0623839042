#pragma once
// A first-time player is shown what to do: on a visit before the spa was
// ever left with Next, a pointing hand presses on the first glowing tool
// and slides to the mark it works, again and again, until the player first
// picks a tool up. After that it is gone for the visit.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class SpaFirstHint : public lq::Behaviour {
  public:
    lq::Ref<lq::Object> tool;  // where the hand presses
    lq::Ref<lq::Object> mark;  // where it slides to

    void start() override;
    void update() override;

    // From the screen's opening until the first tool glows.
    static constexpr double kFirstShown = 1.0;
    // One press, slide and lift, pause included.
    static constexpr double kRound = 2.6;

    bool showing() const { return showing_; }

  private:
    void round();
    void put_away();
    bool a_tool_is_held() const;

    bool showing_ = false;
    int rounds_ = 0;
};
