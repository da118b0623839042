/*
 * Tests how a native advertisement gets from the network's thread onto the panel. The fake service
 * keeps the handlers the panel passes in, and a test answers one from a thread of its own. The
 * handler just stores the advertisement; the next engine frame fills in the pictures and texts,
 * registers the views and shows the panel. The last test answers after the whole screen has been
 * destroyed.
 */
#include "game/services/NativeAdPanel.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/render/texture.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

// The words given at construction prefix each text, so a first and a second advertisement can be
// told apart on the panel. The texture is borrowed and has to outlive this object.
struct FakeNative final : lq::NativeAd {
    std::string words;
    const lq::Texture* picture;
    std::vector<std::pair<lq::AdAsset, std::string>> registered;
    FakeNative(std::string w, const lq::Texture* t) : words(std::move(w)), picture(t) {}
    lq::AdImage icon() const override { return {picture, {{0, 0}, {1, 1}}}; }
    // Covers half the texture each way, unlike the icon, so the 0.5 checked later proves that the
    // region was carried over with the texture.
    lq::AdImage adchoices_logo() const override { return {picture, {{0, 0}, {0.5f, 0.5f}}}; }
    std::string headline() const override { return words + " headline"; }
    std::string call_to_action() const override { return words + " install"; }
    std::string advertiser() const override { return words + " maker"; }
    void register_view(lq::AdAsset part, lq::Object& view) override {
        registered.emplace_back(part, view.name());
    }
};

// Keeps what the panel asked for, to answer it from a thread of the test's.
struct FakeAds final : lq::AdService {
    std::vector<NativeLoaded> requests;
    std::string app_id, unit_id;
    void initialize(const std::string& id) override { app_id = id; }
    void load_native(const std::string& unit, const lq::AdRequest&, NativeLoaded done) override {
        unit_id = unit;
        requests.push_back(std::move(done));
    }
    // The panel has no business with rewarded videos; a call here ends the test program at once.
    lq::RewardedVideo& rewarded(lq::AdNetwork) override { std::abort(); }
    // The network's own thread delivers; the test waits until it has.
    void deliver_from_another_thread(std::shared_ptr<lq::NativeAd> ad) {
        // Copied and not moved out, so the same request can be answered a second time.
        NativeLoaded done = requests.back();
        std::thread network([done, ad] { done(ad); });
        // After the join the handler has returned, so the test can read the panel without racing
        // it.
        network.join();
    }
};

struct PanelScreen {
    lq::Engine engine;
    FakeAds ads;
    lq::Texture texture;
    NativeAdPanel* panel = nullptr;
    lq::Object* shown = nullptr;

    PanelScreen() {
        engine.log.set_echo(false);
        engine.provide<lq::AdService>(&ads);
        auto scene = std::make_unique<lq::Scene>("ads", 6);
        shown = &scene->create("Native_Ad");
        auto part = [&](const std::string& name) -> lq::Object& {
            // The order of these calls fixes the child indices 0 to 4, which the references below
            // and text() rely on.
            return shown->add_child(std::make_unique<lq::Object>(name));
        };
        part("Ad_Icon").add<lq::RawImage>();
        part("Ad_Choices").add<lq::RawImage>();
        part("Ad_Headline").add<lq::Text>();
        part("Ad_Call_To_Action").add<lq::Text>();
        part("Ad_Advertiser").add<lq::Text>();
        // The component sits on an object of its own, so hiding Native_Ad does not switch off the
        // component that must show it again.
        lq::Object& holder = scene->create("Ads");
        panel = &holder.add<NativeAdPanel>();
        panel->adNativePanel = lq::Ref<lq::Object>(shown);
        panel->adIcon = lq::Ref<lq::Object>(shown->child(0));
        panel->adChoices = lq::Ref<lq::Object>(shown->child(1));
        panel->adHeadline = lq::Ref<lq::Object>(shown->child(2));
        panel->adCallToAction = lq::Ref<lq::Object>(shown->child(3));
        panel->adAdvertiser = lq::Ref<lq::Object>(shown->child(4));
        // Moving the pointer hands over the scene without moving its objects, so panel and shown
        // stay valid while the scene lives.
        engine.open_scene(std::move(scene));
    }
    void frame() {
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    std::string text(int child) { return shown->child(child)->get<lq::Text>()->text; }
};

TEST(NativeAdPanel, HiddenUntilAnAdvertisementHasBeenFilledIn) {
    PanelScreen s;
    s.frame();
    EXPECT_FALSE(s.shown->active_self());
    EXPECT_EQ(s.ads.app_id, "lacquer-example-app");
    EXPECT_EQ(s.ads.unit_id, "lacquer-example-native");
    ASSERT_EQ(s.ads.requests.size(), 1u);
    // Half a second of frames with the request unanswered: time alone must not bring the panel up.
    for (int i = 0; i < 30; ++i) s.frame();
    EXPECT_FALSE(s.shown->active_self());
}

TEST(NativeAdPanel, AnAdvertisementFromAnotherThreadFillsThePanelWithinOneFrame) {
    PanelScreen s;
    s.frame();
    auto first = std::make_shared<FakeNative>("first", &s.texture);
    s.ads.deliver_from_another_thread(first);
    // The handler only stored it: nothing on screen changed on its thread.
    EXPECT_TRUE(s.panel->nativeLoaded());
    EXPECT_FALSE(s.shown->active_self());
    EXPECT_EQ(s.text(2), "");

    s.frame();
    EXPECT_TRUE(s.shown->active_self());
    EXPECT_FALSE(s.panel->nativeLoaded());
    EXPECT_EQ(s.text(2), "first headline");
    EXPECT_EQ(s.text(3), "first install");
    EXPECT_EQ(s.text(4), "first maker");
    EXPECT_EQ(s.shown->child(0)->get<lq::RawImage>()->texture, &s.texture);
    EXPECT_EQ(s.shown->child(1)->get<lq::RawImage>()->uv.max.x, 0.5f);
    using A = lq::AdAsset;
    const std::vector<std::pair<A, std::string>> in_order = {
        {A::icon, "Ad_Icon"},
        {A::adchoices, "Ad_Choices"},
        {A::headline, "Ad_Headline"},
        {A::call_to_action, "Ad_Call_To_Action"},
        {A::advertiser, "Ad_Advertiser"}};
    // Vector equality compares the sequence too, so registering the same views in another order
    // fails.
    EXPECT_EQ(first->registered, in_order);

    // A second delivery refills it on the next frame.
    s.ads.deliver_from_another_thread(std::make_shared<FakeNative>("second", &s.texture));
    s.frame();
    EXPECT_EQ(s.text(2), "second headline");
    EXPECT_EQ(s.panel->adNative()->headline(), "second headline");
}

TEST(NativeAdPanel, AnAdvertisementThatComesAfterTheScreenClosedLandsSafely) {
    auto s = std::make_unique<PanelScreen>();
    s->frame();
    // A copy of the handler, taken while the screen exists, because the reset below destroys the
    // service that holds the request.
    auto late = s->ads.requests.back();
    // Separate from the screen's own texture, which is gone by the time the advertisement arrives.
    lq::Texture texture;
    s.reset();
    std::thread network([late, &texture] { late(std::make_shared<FakeNative>("late", &texture)); });
    network.join();
    // Reaching this point is the whole check: the handler ran with no screen left behind it.
    SUCCEED();
}

}  // namespace
