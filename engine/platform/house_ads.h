#pragma once
// The built-in advertising backend: the game's own advertisements, which
// need no account and no network connection. Both networks are simulated
// faithfully enough for the game to meet what a real one does: answers
// come later, through the platform's AdDelivery (on a thread of their own
// where there are threads, in a later frame on a web page); each network preloads a rewarded
// video when it starts and again after each showing; a rewarded video is a
// full-screen overlay of about ten seconds with a countdown and a close
// button, and only one watched to the end earns its reward.
//
// What is advertised comes from a catalogue in the assets (ads/house.json):
// native advertisements (headline, call to action, advertiser, icon and
// AdChoices pictures, the address the call to action opens) and videos
// (slides of the game's own pictures with a caption each).
//
// How soon the networks fill is set from the command line (--ads):
//   slow   as a real network: native 0.6 to 1.6 s, videos 1.5 to 3 s (real time)
//   ready  everything at once: videos are ready from the start, a native
//          advertisement arrives (through the delivery) as soon as it can
//   none   nothing ever fills
// Without internet nothing fills either.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ad_delivery.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/house_catalogue.h"

namespace lq {

class AssetLibrary;
class Engine;
class MainThreadQueue;
class Reachability;

enum class AdFill { slow, ready, none };
// The --ads value; anything else is slow.
AdFill house_fill(const std::string& option);

class HouseAds final : public AdService {
  public:
    HouseAds(Engine& engine, AssetLibrary& assets, const Reachability& reach, AdFill fill,
             std::unique_ptr<AdDelivery> delivery);
    ~HouseAds() override;

    void initialize(const std::string& app_id) override;
    void load_native(const std::string& unit_id, const AdRequest& request,
                     NativeLoaded on_loaded) override;
    RewardedVideo& rewarded(AdNetwork network) override;

    // For tests: a catalogue instead of the file's.
    void use_catalogue(HouseCatalogue catalogue);

    class Network;

  private:
    bool can_fill() const;
    double delay(double least, double most);
    const HouseCatalogue& catalogue();

    Engine& engine_;
    AssetLibrary& assets_;
    const Reachability& reach_;
    AdFill fill_;
    std::shared_ptr<MainThreadQueue> main_thread_;
    std::unique_ptr<HouseCatalogue> catalogue_;
    std::size_t next_native_ = 0;
    std::unique_ptr<Network> native_network_, video_network_;
    // Last: gone first (a worker joined), before what its tasks touch goes.
    std::unique_ptr<AdDelivery> delivery_;
};

}  // namespace lq
