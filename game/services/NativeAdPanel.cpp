/*
 * Carries one advertisement from request to display. Activation reads the identifiers from the
 * game settings and sends the request; the handler leaves the result in the mailbox; update,
 * polling the flag each frame, takes it out and passes it to fill, which writes the contents,
 * registers the views and reveals the panel. Each activation requests again, and a later delivery
 * replaces the one held.
 */
#include "game/services/NativeAdPanel.h"

#include "engine/platform/null_ads.h"
#include "engine/runtime/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SceneObjects.h"

namespace {}  // namespace

// A copy is a new panel: it waits for its own advertisement.
NativeAdPanel::NativeAdPanel(const NativeAdPanel& other)
    : lq::Behaviour(other),
      idApp(other.idApp),
      idNative(other.idNative),
      adNativePanel(other.adNativePanel),
      adIcon(other.adIcon),
      adChoices(other.adChoices),
      adHeadline(other.adHeadline),
      adCallToAction(other.adCallToAction),
      adAdvertiser(other.adAdvertiser) {}

void NativeAdPanel::awake() {
    // Hidden until fill has something to show; if no advertisement comes, it stays hidden.
    if (lq::Object* panel = adNativePanel.get()) panel->set_active(false);
    idApp = GameSettings::get(engine()).ad_app_id;
    lq::ad_service(engine()).initialize(idApp);
}

void NativeAdPanel::on_enable() {
    const GameSettings& settings = GameSettings::get(engine());
    // The settings overwrite whatever identifiers the scene stored in these fields.
    idApp = settings.ad_app_id;
    idNative = settings.native_ad_unit_id;
    RequestNativeAd();
}

void NativeAdPanel::RequestNativeAd() {
    // The handler captures this local copy and not the component, so the mailbox lives as long as
    // either of them needs it.
    std::shared_ptr<Mailbox> mailbox = mailbox_;
    lq::ad_service(engine()).load_native(idNative, AdRequestBuild(),
                                         [mailbox](std::shared_ptr<lq::NativeAd> ad) {
                                             {
                                                 // The inner block releases the lock before the flag
                                                 // goes up, so a frame that sees the flag does not
                                                 // wait on this handler.
                                                 std::lock_guard<std::mutex> lock(mailbox->mutex);
                                                 mailbox->ad = std::move(ad);
                                             }
                                             mailbox->loaded.store(true, std::memory_order_release);
                                         });
}

std::shared_ptr<lq::NativeAd> NativeAdPanel::adNative() const {
    // The caller gets its own shared reference, which keeps the advertisement alive even if a new
    // delivery replaces it in the mailbox.
    std::lock_guard<std::mutex> lock(mailbox_->mutex);
    return mailbox_->ad;
}

void NativeAdPanel::update() {
    // Reading and clearing in one step loses no delivery: if another arrives just after the
    // exchange, its flag stays up and the next frame fills the panel again.
    if (!mailbox_->loaded.exchange(false, std::memory_order_acq_rel)) return;
    std::shared_ptr<lq::NativeAd> ad = adNative();
    // A null result still uses up the flag and leaves the panel as it was.
    if (ad) fill(*ad);
}

void NativeAdPanel::fill(lq::NativeAd& ad) {
    const SceneLookup scene(*this);
    auto picture = [&](lq::Object* o, lq::AdImage image) {
        if (auto* raw = scene.component<lq::RawImage>(o, "RawImage")) {
            raw->texture = image.texture;
            raw->uv = image.uv;
        }
    };
    auto words = [&](lq::Object* o, const std::string& text) {
        if (auto* t = scene.component<lq::Text>(o, "Text")) t->text = text;
    };
    picture(adIcon.get(), ad.icon());
    picture(adChoices.get(), ad.adchoices_logo());
    words(adHeadline.get(), ad.headline());
    words(adAdvertiser.get(), ad.advertiser());
    words(adCallToAction.get(), ad.call_to_action());

    const std::pair<lq::Object*, lq::AdAsset> views[] = {
        {adIcon.get(), lq::AdAsset::icon},
        {adChoices.get(), lq::AdAsset::adchoices},
        {adHeadline.get(), lq::AdAsset::headline},
        {adCallToAction.get(), lq::AdAsset::call_to_action},
        {adAdvertiser.get(), lq::AdAsset::advertiser},
    };
    // Views are registered after their contents are written, and slots the scene left unset are
    // skipped.
    for (const auto& [view, part] : views)
        if (view) ad.register_view(part, *view);
    // Comes last, so the panel never appears half filled.
    if (lq::Object* panel = adNativePanel.get()) panel->set_active(true);
}

LQ_REGISTER(NativeAdPanel) {
    r.field("idApp", &NativeAdPanel::idApp)
        .field("idNative", &NativeAdPanel::idNative)
        .field("adNativePanel", &NativeAdPanel::adNativePanel)
        .field("adIcon", &NativeAdPanel::adIcon)
        .field("adChoices", &NativeAdPanel::adChoices)
        .field("adHeadline", &NativeAdPanel::adHeadline)
        .field("adCallToAction", &NativeAdPanel::adCallToAction)
        .field("adAdvertiser", &NativeAdPanel::adAdvertiser);
}
