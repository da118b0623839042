#include "game/services/AdsManager.h"

#include "engine/platform/ad_service.h"
#include "engine/platform/reachability.h"

namespace AdsManager {
namespace {

bool online(lq::Engine& engine) {
    auto* reach = engine.service<lq::Reachability>();
    return reach && reach->reachable();
}

}  // namespace

void ShowRewardedVideo(lq::Engine& engine, RewardedVideoAdPriority priority,
                       std::function<void()> onComplete) {
    if (!online(engine)) return;
    auto* ads = engine.service<lq::AdService>();
    if (!ads) return;
    lq::RewardedVideo& native = ads->rewarded(lq::AdNetwork::native_ads);
    lq::RewardedVideo& video = ads->rewarded(lq::AdNetwork::video);
    lq::RewardedVideo& first =
        priority == RewardedVideoAdPriority::NativeAdNetwork ? native : video;
    lq::RewardedVideo& second = &first == &native ? video : native;
    if (first.ready())
        first.show(std::move(onComplete));
    else if (second.ready())
        second.show(std::move(onComplete));
}

bool IsRewardedVideoAvailable(lq::Engine& engine) {
    auto* ads = engine.service<lq::AdService>();
    return online(engine) && ads &&
           (ads->rewarded(lq::AdNetwork::native_ads).ready() ||
            ads->rewarded(lq::AdNetwork::video).ready());
}

bool IsRewardedVideoShowing(lq::Engine& engine) {
    auto* ads = engine.service<lq::AdService>();
    return ads && (ads->rewarded(lq::AdNetwork::native_ads).showing() ||
                   ads->rewarded(lq::AdNetwork::video).showing());
}

}  // namespace AdsManager
