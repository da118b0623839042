#include "engine/platform/null_ads.h"

#include <gtest/gtest.h>

#include "engine/runtime/engine.h"

namespace lq {
namespace {

// Where a platform has no advertising, nothing ever loads, no video is ever
// ready and showing one rewards nothing; an engine with no service at all
// is answered with the same.
TEST(NullAds, NothingLoadsNothingIsReadyAndNothingRewards) {
    Engine engine;
    AdService& ads = ad_service(engine);
    EXPECT_NE(dynamic_cast<NullAdService*>(&ads), nullptr) << "the null one when none is provided";
    ads.initialize("app");
    bool loaded = false, rewarded = false;
    ads.load_native("unit", AdRequest{}, [&](std::shared_ptr<NativeAd>) { loaded = true; });
    for (AdNetwork network : {AdNetwork::native_ads, AdNetwork::video}) {
        RewardedVideo& video = ads.rewarded(network);
        EXPECT_FALSE(video.ready());
        video.show([&] { rewarded = true; });
        EXPECT_FALSE(video.showing());
    }
    engine.step(1.0 / 60);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(rewarded);
}

TEST(NullAds, TheProvidedServiceIsTheOneFound) {
    Engine engine;
    NullAdService mine;
    engine.provide<AdService>(&mine);
    EXPECT_EQ(&ad_service(engine), &mine);
}

}  // namespace
}  // namespace lq
