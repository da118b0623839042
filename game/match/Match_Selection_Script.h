#pragma once
// The match level selection's own logic: marks on the completed levels'
// tiles, a tapped tile handing its target design to match play, the way
// back to the mode selection, and a rewarded video worth 5 stars.
//
// The marks need the tiles, which LevelCreater makes when the screen starts;
// the scene places LevelCreater's object before this script's so it starts
// first.
#include "engine/scene/behaviour.h"

class Match_Selection_Script : public lq::Behaviour {
  public:
    void start() override;

    void match_selection_button();
    void back();
    void ShowRewardedVideo();

    static constexpr int kRewardStars = 5;

  private:
    void mark_completed_levels();
};
