/*
 * Checks how a rewarded video is picked from the caller's priority, the readiness of two networks
 * and the online state. The two fake videos write their names into one shared list, so a test can
 * read which network was used. A fresh Dispatch wires the fakes into an engine before AdsManager
 * is called on it, and the reward callback is kept until a test runs it by hand.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/ad_service.h"
#include "engine/platform/reachability.h"
#include "engine/runtime/engine.h"

namespace {

// A network whose readiness the test sets and whose showings it records.
struct FakeVideo final : lq::RewardedVideo {
    std::string name;
    bool loaded = false;
    // Points at the list owned by FakeAds, shared by both videos, so the names land in the order
    // of the showings whichever network ran.
    std::vector<std::string>* shown;
    std::function<void()> reward;
    FakeVideo(std::string n, std::vector<std::string>* log) : name(std::move(n)), shown(log) {}
    bool ready() const override { return loaded; }
    bool showing() const override { return false; }
    void show(std::function<void()> on_reward) override {
        // An unready network leaves no name and keeps no reward, so asking one by mistake shows up
        // as an empty list.
        if (!loaded) return;
        shown->push_back(name);
        // The reward is stored, not run, which lets a test look at the state between the showing
        // and the grant.
        reward = std::move(on_reward);
    }
};

struct FakeAds final : lq::AdService {
    std::vector<std::string> shown;
    FakeVideo native{"native", &shown}, video{"video", &shown};
    void initialize(const std::string&) override {}
    void load_native(const std::string&, const lq::AdRequest&, NativeLoaded) override {}
    lq::RewardedVideo& rewarded(lq::AdNetwork n) override {
        return n == lq::AdNetwork::native_ads ? static_cast<lq::RewardedVideo&>(native) : video;
    }
};

struct Dispatch {
    lq::Engine engine;
    FakeAds ads;
    lq::Reachability reach{true};
    int completions = 0;
    Dispatch(bool native_ready, bool video_ready, bool online) {
        engine.log.set_echo(false);
        engine.provide<lq::AdService>(&ads);
        engine.provide<lq::Reachability>(&reach);
        reach.set_online(online);
        ads.native.loaded = native_ready;
        ads.video.loaded = video_ready;
    }
    std::vector<std::string> show(RewardedVideoAdPriority priority) {
        // The callback holds this Dispatch by pointer and stays in its own ads member, so it
        // cannot outlive the counter it raises.
        AdsManager::ShowRewardedVideo(engine, priority, [this] { ++completions; });
        return ads.shown;
    }
};

TEST(AdsManager, ShowsFromTheFirstReadyNetworkInTheCallersOrder) {
    using P = RewardedVideoAdPriority;
    struct Case {
        bool native, video, online;
        P priority;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {true, true, true, P::VideoNetwork, {"video"}},
        {true, true, true, P::NativeAdNetwork, {"native"}},
        {true, false, true, P::VideoNetwork, {"native"}},
        {true, false, true, P::NativeAdNetwork, {"native"}},
        {false, true, true, P::VideoNetwork, {"video"}},
        {false, true, true, P::NativeAdNetwork, {"video"}},
        {false, false, true, P::VideoNetwork, {}},
        {false, false, true, P::NativeAdNetwork, {}},
        // In flight mode nothing is shown, however ready the networks are.
        {true, true, false, P::VideoNetwork, {}},
        {true, true, false, P::NativeAdNetwork, {}},
    };
    for (const Case& c : cases) {
        Dispatch d(c.native, c.video, c.online);
        EXPECT_EQ(d.show(c.priority), c.shown)
            << "native " << c.native << " video " << c.video << " online " << c.online
            << " priority " << static_cast<int>(c.priority);
        // Showing does not clear loaded in the fake, so availability still depends on the row
        // alone: native ready, video not, online gives true.
        EXPECT_EQ(AdsManager::IsRewardedVideoAvailable(d.engine),
                  c.online && (c.native || c.video));
    }
}

TEST(AdsManager, TheCompletionRunsOnlyWhenTheNetworkGrantsTheReward) {
    Dispatch d(false, true, true);
    d.show(RewardedVideoAdPriority::VideoNetwork);
    EXPECT_EQ(d.completions, 0);
    // Calling an empty std::function throws, so the test stops here if no callback reached the
    // network.
    ASSERT_TRUE(d.ads.video.reward);
    d.ads.video.reward();
    EXPECT_EQ(d.completions, 1);
}

TEST(AdsManager, WithoutAServiceOrReachabilityNothingHappens) {
    lq::Engine engine;
    engine.log.set_echo(false);
    int completions = 0;
    AdsManager::ShowRewardedVideo(engine, RewardedVideoAdPriority::VideoNetwork,
                                  [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(AdsManager::IsRewardedVideoAvailable(engine));
}

}  // namespace
