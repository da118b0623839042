#pragma once
// The match level selection's own logic: marks on the completed levels'
// tiles, a tapped tile handing its target design to match play, the way
// back to the mode selection, and a rewarded video worth 5 stars, whose
// gain the star counter counts up to when the screen is still open.
//
// The marks need the tiles, which LevelCreater makes when the screen starts;
// the scene places LevelCreater's object before this script's so it starts
// first.
#include <optional>

#include "engine/scene/behaviour.h"

class Match_Selection_Script : public lq::Behaviour {
  public:
    void start() override;
    void update() override;

    void match_selection_button();
    void back();
    void ShowRewardedVideo();

    static constexpr int kRewardStars = 5;
    // How long the counter takes to reach a rewarded balance, and how long
    // the gain beside it shows.
    static constexpr double kCountSeconds = 0.8;
    static constexpr double kGainSeconds = 1.6;
    // From the video's closing to the counter starting.
    static constexpr double kAfterVideo = 0.3;

  private:
    struct Reward {
        int before, after;
    };
    void show_reward(Reward reward);

    std::optional<Reward> reward_to_show_;
    void mark_completed_levels();
};
