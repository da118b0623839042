/*
 * Picks between two ad networks for a rewarded video and answers whether one is ready or showing.
 * Showing and availability both need a connection and a ready network.
 */
#include "game/services/AdsManager.h"

#include "engine/platform/null_ads.h"
#include "engine/platform/reachability.h"

namespace AdsManager {
namespace {

bool online(lq::Engine& engine) {
    auto* reach = engine.service<lq::Reachability>();
    // A run without a Reachability service counts as offline.
    return reach && reach->reachable();
}

}  // namespace

void ShowRewardedVideo(lq::Engine& engine, RewardedVideoAdPriority priority,
                       std::function<void()> onComplete) {
    if (!online(engine)) return;
    lq::AdService& ads = lq::ad_service(engine);
    lq::RewardedVideo& native = ads.rewarded(lq::AdNetwork::native_ads);
    lq::RewardedVideo& video = ads.rewarded(lq::AdNetwork::video);
    lq::RewardedVideo& first =
        priority == RewardedVideoAdPriority::NativeAdNetwork ? native : video;
    lq::RewardedVideo& second = &first == &native ? video : native;
    // At most one network shows, and only that one receives onComplete. With neither ready, the
    // callback is dropped without being called.
    if (first.ready())
        first.show(std::move(onComplete));
    else if (second.ready())
        second.show(std::move(onComplete));
}

bool IsRewardedVideoAvailable(lq::Engine& engine) {
    lq::AdService& ads = lq::ad_service(engine);
    return online(engine) && (ads.rewarded(lq::AdNetwork::native_ads).ready() ||
                              ads.rewarded(lq::AdNetwork::video).ready());
}

bool IsRewardedVideoShowing(lq::Engine& engine) {
    lq::AdService& ads = lq::ad_service(engine);
    // The connection is not asked here, so a video already up still counts after the network
    // drops.
    return ads.rewarded(lq::AdNetwork::native_ads).showing() ||
           ads.rewarded(lq::AdNetwork::video).showing();
}

}  // namespace AdsManager
