#pragma once
// Shows a rewarded video from whichever network has one ready, in the order
// the caller prefers, and runs the caller's completion only when the player
// has earned the reward. Keeps no state between calls; the caller hears of
// success through onComplete and of failure not at all.
#include <functional>

#include "engine/runtime/engine.h"

enum class RewardedVideoAdPriority { NativeAdNetwork = 0, VideoNetwork = 1 };

namespace AdsManager {

void ShowRewardedVideo(lq::Engine& engine, RewardedVideoAdPriority priority,
                       std::function<void()> onComplete);

// Whether ShowRewardedVideo would show something now.
bool IsRewardedVideoAvailable(lq::Engine& engine);

// Whether a rewarded video covers the screen now, on either network.
bool IsRewardedVideoShowing(lq::Engine& engine);

}  // namespace AdsManager
