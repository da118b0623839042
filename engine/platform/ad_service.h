#pragma once
// The advertising networks as the game sees them: native advertisements
// for a unit, and a rewarded-video controller for each of the two networks
// (the native-ad network and the video network). A phone build plugs a real
// network in behind this; desktop, headless and web runs use the house
// backend (house_ads.h), which needs no account and works offline. The
// platform owns the run's one service, which code finds with
// ad_service(engine) (null_ads.h), the null service where an engine was
// given none.
//
// Threads. A native advertisement's loaded notification may come on the
// network's own thread: the receiver only stores it and does its scene work
// in a frame. Everything else here is called, and calls back, on the main
// thread; a backend that hears from its network elsewhere posts what it
// heard to the engine's MainThreadQueue. A rewarded video's completion
// therefore runs in a frame, where the persistent store may be used.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace lq {

class Object;
struct Texture;

enum class AdNetwork { native_ads, video };

// A picture an advertisement carries: a texture and the part of it shown.
struct AdImage {
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
};

// The parts of a native advertisement that the game lays out itself.
enum class AdAsset { icon, adchoices, headline, call_to_action, advertiser };

class NativeAd {
  public:
    virtual ~NativeAd() = default;
    // Any thread: what the advertisement shows never changes.
    virtual AdImage icon() const = 0;
    virtual AdImage adchoices_logo() const = 0;
    virtual std::string headline() const = 0;
    virtual std::string call_to_action() const = 0;
    virtual std::string advertiser() const = 0;
    // Main thread. The object that shows one part: the service counts the
    // impression and handles taps on it. Registering a part again moves it.
    virtual void register_view(AdAsset part, Object& view) = 0;
};

// A plain request: no targeting, no extras.
struct AdRequest {};

// One network's rewarded videos. Main thread.
class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    // A video is loaded and can be shown now.
    virtual bool ready() const = 0;
    // Shows the loaded video. on_reward runs once when, and only when, the
    // player has earned the reward; never for a video skipped or failed.
    // Without a ready video nothing happens.
    virtual void show(std::function<void()> on_reward) = 0;
    virtual bool showing() const = 0;
};

class AdService {
  public:
    using NativeLoaded = std::function<void(std::shared_ptr<NativeAd>)>;

    virtual ~AdService() = default;
    // Main thread. Starts the networks; each preloads a rewarded video.
    virtual void initialize(const std::string& app_id) = 0;
    // Main thread. One native advertisement of unit_id; on_loaded is called
    // once, on any thread, or never when none can be had. It may outlive
    // whoever asked, so it must own what it touches.
    virtual void load_native(const std::string& unit_id, const AdRequest& request,
                             NativeLoaded on_loaded) = 0;
    virtual RewardedVideo& rewarded(AdNetwork network) = 0;
};

}  // namespace lq
