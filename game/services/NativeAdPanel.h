#pragma once
// The native advertisement panel: asks the advertising service for one
// native advertisement and, once it has come, lays it out in the game's own
// panel (icon, AdChoices logo, headline, call to action, advertiser) and
// shows the panel.
//
// The advertisement may arrive on the network's thread. The loaded handler
// therefore only puts it in a mailbox and raises the flag, advertisement
// first, flag after (release), and the frame takes it (acquire) and does
// all the work on scene objects. The mailbox is shared with the handler, so
// an advertisement that arrives after the screen has closed lands safely.
// The component lives on an object other than the panel, so its frame
// step keeps running while the panel is hidden.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/ad_service.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class NativeAdPanel : public lq::Behaviour {
  public:
    NativeAdPanel() = default;
    NativeAdPanel(const NativeAdPanel& other);

    std::string idApp;
    std::string idNative;
    lq::Ref<lq::Object> adNativePanel;
    lq::Ref<lq::Object> adIcon;                                    // a RawImage
    lq::Ref<lq::Object> adChoices;                                 // a RawImage
    lq::Ref<lq::Object> adHeadline, adCallToAction, adAdvertiser;  // Texts

    void awake() override;
    void on_enable() override;
    void update() override;

    void RequestNativeAd();

    // The advertisement last delivered, and whether it still waits to be shown.
    std::shared_ptr<lq::NativeAd> adNative() const;
    bool nativeLoaded() const { return mailbox_->loaded.load(std::memory_order_acquire); }

  private:
    struct Mailbox {
        std::mutex mutex;
        std::shared_ptr<lq::NativeAd> ad;
        std::atomic<bool> loaded{false};
    };
    static lq::AdRequest AdRequestBuild() { return lq::AdRequest{}; }
    void fill(lq::NativeAd& ad);

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};
