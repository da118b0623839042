/*
 * Fills ad requests with the game's own advertisements, read from the catalogue on first use and
 * kept. Answers come through the delivery after a delay: a native advertisement goes straight to
 * the caller's callback there, while a video load is posted on to the main thread, where its flags
 * change. A network's video goes from loading to loaded to showing, and the end of a showing
 * starts the next load. The constructor loads nothing; initialize starts the first loads.
 */
#include "engine/platform/house_ads.h"

#include <fstream>
#include <sstream>

#include "engine/assets/asset_library.h"
#include "engine/core/main_thread_queue.h"
#include "engine/platform/browser.h"
#include "engine/platform/house_video.h"
#include "engine/platform/reachability.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/string_table.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace lq {
namespace {

// A missing or undrawable sprite gives an empty AdImage, so a wrong name costs the picture and not
// the advertisement.
AdImage image_of(AssetLibrary& assets, const std::string& sprite_name) {
    const Sprite* sprite = assets.sprite(sprite_name);
    if (!sprite || !sprite->drawable()) return {};
    return {sprite->texture, sprite->uv_rect()};
}

// A native advertisement of the catalogue. What it shows is fixed when it
// is made, so any thread may read it; views are registered on the main one.
class HouseNativeAd final : public NativeAd {
  public:
    HouseNativeAd(HouseNative creative, AdImage icon, AdImage adchoices)
        : creative_(std::move(creative)), icon_(icon), adchoices_(adchoices) {}

    AdImage icon() const override { return icon_; }
    AdImage adchoices_logo() const override { return adchoices_; }
    std::string headline() const override { return creative_.headline; }
    std::string call_to_action() const override { return creative_.call_to_action; }
    std::string advertiser() const override { return creative_.advertiser; }

    void register_view(AdAsset part, Object& view) override {
        Engine* engine = view.engine();
        if (!engine) return;
        // Counted once for each advertisement, however many of its parts are registered. A view
        // without an engine returned above and does not use the count up.
        if (!impression_counted_) {
            impression_counted_ = true;
            engine->log.line("ads: impression of the native advertisement \"" + creative_.headline +
                             "\"");
        }
        // The AdChoices part leads to its own page; a tap on any other part opens the advertised
        // address. The binding keeps its own copy, so a tap does not need this advertisement to be
        // alive.
        std::string url = part == AdAsset::adchoices ? creative_.adchoices_url : creative_.url;
        make_tappable(view);
        auto* button = view.get<Button>();
        // A view registered again (the next advertisement) opens the new address.
        auto& on_click = button->on_click;
        on_click.erase(std::remove_if(on_click.begin(), on_click.end(),
                                      [](const Binding& b) { return b.label == kOpen; }),
                       on_click.end());
        on_click.push_back(Binding{kOpen, [engine, url] {
                                       if (auto* browser = engine->service<Browser>())
                                           browser->open(url);
                                   }});
    }

  private:
    static constexpr const char* kOpen = "NativeAd.open";

    // A text alone takes no presses: it gets an invisible image over its box.
    static void make_tappable(Object& view) {
        if (!view.get<UiImage>()) {
            auto& area = view.add<UiImage>();
            area.tint = {1, 1, 1, 0};
            if (auto* text = view.get<Text>()) area.size = text->box;
        }
        if (!view.get<Button>()) view.add<Button>().pressed_scale = 1;
    }

    HouseNative creative_;
    AdImage icon_, adchoices_;
    bool impression_counted_ = false;
};

}  // namespace

AdFill house_fill(const std::string& option) {
    // The match is exact: "Ready" or an empty option is slow.
    if (option == "ready") return AdFill::ready;
    if (option == "none") return AdFill::none;
    return AdFill::slow;
}

// One network's rewarded videos: preloads when it starts and after each
// showing. The load finishes on the worker, which tells the frame.
class HouseAds::Network final : public RewardedVideo {
  public:
    Network(HouseAds& ads, Wording name) : ads_(ads), name_(name) {}

    bool ready() const override { return state_->loaded; }
    bool showing() const override { return state_->showing; }

    void preload() {
        State& s = *state_;
        // When nothing can fill, no retry is scheduled: the next call, from rewarded or after a
        // showing, tries again.
        if (s.loaded || s.loading || s.showing || !ads_.can_fill()) return;
        if (ads_.fill_ == AdFill::ready) {
            s.loaded = true;
            return;
        }
        s.loading = true;
        // The delayed task holds a weak pointer and the queue, not this network: if the network
        // goes during the wait, the lock fails and nothing is written. The flags change only in
        // the posted task, so they need no mutex.
        std::weak_ptr<State> state = state_;
        std::shared_ptr<MainThreadQueue> main_thread = ads_.main_thread_;
        ads_.delivery_->after(ads_.delay(1.5, 3.0), [state, main_thread] {
            main_thread->post([state] {
                if (auto s = state.lock()) {
                    s->loading = false;
                    s->loaded = true;
                }
            });
        });
    }

    void show(std::function<void()> on_reward) override {
        State& s = *state_;
        const HouseCatalogue& catalogue = ads_.catalogue();
        if (!s.loaded || s.showing || catalogue.videos.empty()) return;
        s.loaded = false;
        // Set before the overlay is asked for, since play_house_video calls back at once when
        // there is no scene; set afterwards, showing would stay true and block every later video.
        s.showing = true;
        const HouseVideo& video = catalogue.videos[static_cast<std::size_t>(
            ads_.engine_.random.below(static_cast<int>(catalogue.videos.size())))];
        std::weak_ptr<State> state = state_;
        Network* self = this;
        play_house_video(ads_.engine_, ads_.assets_, video, catalogue.video_art,
                         tr(ads_.engine_, name_),
                         [state, self, on_reward = std::move(on_reward)](bool watched) {
                             // The network is the lasting owner of its state, so a lock that
                             // succeeds also means self still exists. showing must be cleared
                             // before preload, which refuses to load while it is set.
                             auto s = state.lock();
                             if (!s) return;
                             s->showing = false;
                             if (watched && on_reward) on_reward();
                             self->preload();
                         });
    }

  private:
    struct State {
        bool loaded = false, loading = false, showing = false;
    };
    HouseAds& ads_;
    Wording name_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The networks are made while delivery_ is still null. They only store the reference to this
// object, and must not preload until construction is over.
HouseAds::HouseAds(Engine& engine, AssetLibrary& assets, const Reachability& reach, AdFill fill,
                   std::unique_ptr<AdDelivery> delivery)
    : engine_(engine),
      assets_(assets),
      reach_(reach),
      fill_(fill),
      main_thread_(engine.main_thread_handle()),
      native_network_(
          std::make_unique<Network>(*this, Wording{"ads.network.native", "Native-ad network"})),
      video_network_(
          std::make_unique<Network>(*this, Wording{"ads.network.video", "Video network"})),
      delivery_(std::move(delivery)) {}

// Defaulted here, where Network is complete, as its unique_ptr members need in order to delete it.
HouseAds::~HouseAds() = default;

bool HouseAds::can_fill() const {
    // Asked anew for each load. A video loaded before the connection went stays ready.
    return fill_ != AdFill::none && reach_.reachable();
}

double HouseAds::delay(double least, double most) {
    if (fill_ == AdFill::ready) return 0;
    return engine_.random.range(static_cast<float>(least), static_cast<float>(most));
}

const HouseCatalogue& HouseAds::catalogue() {
    // Whatever the first read gives is kept, even an empty catalogue after an error, so the file
    // is opened and its problem logged just once. After use_catalogue the file is not read at all.
    if (catalogue_) return *catalogue_;
    std::string path = assets_.source_dir() + "/ads/house.json";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    HouseCatalogue read = in ? parse_house_catalogue(text.str(), path, error) : HouseCatalogue{};
    if (!in) error = path + ": cannot be read";
    if (!error.empty()) engine_.log.line("ads: " + error + "; no house advertisements");
    catalogue_ = std::make_unique<HouseCatalogue>(std::move(read));
    return *catalogue_;
}

void HouseAds::use_catalogue(HouseCatalogue catalogue) {
    catalogue_ = std::make_unique<HouseCatalogue>(std::move(catalogue));
}

void HouseAds::initialize(const std::string& app_id) {
    (void)app_id;  // the house networks serve this game only
    catalogue();
    native_network_->preload();
    video_network_->preload();
}

void HouseAds::load_native(const std::string& unit_id, const AdRequest& request,
                           NativeLoaded on_loaded) {
    (void)unit_id;
    (void)request;
    const HouseCatalogue& list = catalogue();
    if (!can_fill() || list.natives.empty() || !on_loaded) return;
    // Takes turns: with three natives the calls get 0, 1, 2, then 0 again. A call that cannot fill
    // returned above, with the turn unused and on_loaded not called.
    HouseNative creative = list.natives[next_native_++ % list.natives.size()];
    // Translates this copy and not the catalogue's entry, which keeps the English for its next
    // turn.
    creative.headline =
        tr(engine_, {(creative.key + ".headline").c_str(), creative.headline.c_str()});
    creative.call_to_action =
        tr(engine_, {(creative.key + ".call_to_action").c_str(), creative.call_to_action.c_str()});
    auto ad = std::make_shared<HouseNativeAd>(creative, image_of(assets_, creative.icon),
                                              image_of(assets_, creative.adchoices));
    delivery_->after(delay(0.6, 1.6),
                     [ad, on_loaded = std::move(on_loaded)] { on_loaded(std::move(ad)); });
}

RewardedVideo& HouseAds::rewarded(AdNetwork network) {
    Network& n = network == AdNetwork::native_ads ? *native_network_ : *video_network_;
    // Makes up for a load skipped while offline; it does nothing if a video is loaded, loading or
    // showing.
    n.preload();
    return n;
}

}  // namespace lq
