#pragma once
// Advertising where there is none: no native advertisement ever loads and
// no rewarded video is ever ready, so whatever offers them stays as it is
// offline. Every platform kind serves the house networks; an engine given
// no service (a test's, a tool's) answers with this one, so code that asks
// for advertising never checks for a missing service.
#include "engine/platform/ad_service.h"

namespace lq {

class Engine;

class NullAdService final : public AdService {
  public:
    void initialize(const std::string&) override {}
    void load_native(const std::string&, const AdRequest&, NativeLoaded) override {}
    RewardedVideo& rewarded(AdNetwork) override { return video_; }

  private:
    class NoVideo final : public RewardedVideo {
      public:
        bool ready() const override { return false; }
        void show(std::function<void()>) override {}
        bool showing() const override { return false; }
    };
    NoVideo video_;
};

// The run's advertising: the platform's service, or the null one where none
// was provided (tests that build an engine of their own).
AdService& ad_service(Engine& engine);

}  // namespace lq
