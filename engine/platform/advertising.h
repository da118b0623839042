#pragma once
// The advertising service the game calls: native advertisements for a unit
// and a rewarded-video controller per network. A phone build plugs a real
// network in behind it; the desktop and web builds use the house backend
// (house_ads.h), which needs no account and works offline.
//
// Notifications (a native advertisement loaded) may arrive on any thread;
// the receiver stores what it needs and does its scene work in the frame.
// A rewarded video's completion always runs on the main thread, in a
// frame, where the persistent store may be used.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lq {

class Object;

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
    virtual AdImage icon() const = 0;
    virtual AdImage adchoices_logo() const = 0;
    virtual std::string headline() const = 0;
    virtual std::string call_to_action() const = 0;
    virtual std::string advertiser() const = 0;
    // The object that shows one part: the service counts the impression
    // and handles taps on it. Main thread.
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
    // Shows the loaded video; on_reward runs once when, and only when, the
    // player has earned the reward. Nothing happens without a ready video.
    virtual void show(std::function<void()> on_reward) = 0;
    // A video is on screen.
    virtual bool showing() const = 0;
};

class Advertising {
  public:
    using NativeLoaded = std::function<void(std::shared_ptr<NativeAd>)>;

    virtual ~Advertising() = default;
    virtual void initialize(const std::string& app_id) = 0;
    // Requests one native advertisement of unit_id; on_loaded may be called
    // on another thread, once, or never when none can be had.
    virtual void load_native(const std::string& unit_id, const AdRequest& request,
                             NativeLoaded on_loaded) = 0;
    virtual RewardedVideo& rewarded(AdNetwork network) = 0;
};

}  // namespace lq
