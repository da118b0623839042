/*
 * Plays the house advertisements through a real engine, with a small catalogue and a browser that
 * records pages instead of opening them. A House puts these together, and each HouseAdsTest case
 * runs twice, once with answers from a worker thread and once with answers from frames. Two kinds
 * of time matter: a video's countdown follows the simulated frames, while a network's delay passes
 * in real time, so waiting for an answer needs both frames and sleep. The last two tests leave the
 * engine's frames aside and check how the catalogue's JSON is read and refused.
 */
#include "engine/platform/house_ads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/platform/ad_worker.h"
#include "engine/platform/browser.h"
#include "engine/platform/frame_ad_delivery.h"
#include "engine/platform/reachability.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace lq {
namespace {

// One native advertisement and one video of 10 seconds, which the countdown checks rely on. The
// two addresses differ so that a mixed-up link shows, and the second slide has no pictures, so a
// bare caption is covered too.
HouseCatalogue small_catalogue() {
    HouseCatalogue c;
    c.natives.push_back({"ads.native.1", "Paint every nail", "Try it", "Lacquer Studio",
                         "https://lacquer.example.org/free", "https://lacquer.example.org/about",
                         "Mode_Free", "Button_Privacy"});
    HouseVideo v;
    v.title = "Free mode";
    v.seconds = 10;
    v.slides.push_back({"ads.video.1.slide.1", "One", {{"hand-1", {0, 0}, {100, 100}, 0, {}}}});
    v.slides.push_back({"ads.video.1.slide.2", "Two", {}});
    c.videos.push_back(v);
    return c;
}

// The house networks answer through either delivery: a thread of their
// own (desktop, headless) or the frames (the web page); both must behave
// the same to the game.
enum class Delivery { worker, frames };

// The order of the members matters: ads comes after the engine, the assets, the browser and the
// reachability it is built upon, so it is destroyed before them.
struct House {
    Engine engine;
    AssetLibrary assets{LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log};
    RecordingBrowser browser;
    Reachability reach{true};
    std::unique_ptr<HouseAds> ads;
    int rewards = 0;

    House(Delivery delivery, AdFill fill, bool online = true) {
        engine.log.set_echo(false);
        reach.set_online(online);
        // The services and an open scene are in place before the advertisements start, since a
        // showing needs a scene to put its overlay in.
        engine.provide<Browser>(&browser);
        engine.provide<AssetLibrary>(&assets);
        engine.open_scene(std::make_unique<Scene>("screen", 6));
        std::unique_ptr<AdDelivery> answers;
        if (delivery == Delivery::worker)
            answers = std::make_unique<AdWorker>();
        else
            answers = std::make_unique<FrameAdDelivery>(engine.main_thread_handle());
        ads = std::make_unique<HouseAds>(engine, assets, reach, fill, std::move(answers));
        // The small catalogue goes in before initialize, so the first loading already draws on it.
        ads->use_catalogue(small_catalogue());
        ads->initialize("app");
    }
    void frame() {
        engine.step(1.0 / 60);
        engine.end_frame();
    }
    // Simulated time, with no sleeping. Adding 0.5 rounds to the nearest frame: 9.5 seconds make
    // 570 frames and 0.6 make 36, even if the product falls a hair short of a whole number.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }
    RewardedVideo& video() { return ads->rewarded(AdNetwork::video); }
    RewardedVideo& native() { return ads->rewarded(AdNetwork::native_ads); }
    void show() {
        // The reward handler keeps this House's address, so a House must stay where it was built
        // while a video can still reward.
        video().show([this] { ++rewards; });
    }
    Object* overlay() { return engine.find("Rewarded_Video"); }
    // Frames until test() holds or `real` seconds of wall time have passed.
    template <class Test>
    bool frames_until(Test test, double real = 6) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(real);
        while (!test()) {
            // The test is asked before the clock is, so a condition that already holds returns
            // true without running a frame.
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            // Real time has to pass too, or a slow network's delay would not run out. Each round
            // is one simulated 60th of a second but about 5 ms of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

class HouseAdsTest : public ::testing::TestWithParam<Delivery> {};

TEST_P(HouseAdsTest, AVideoWatchedToTheEndRewardsOnceAndThenClosesItself) {
    House h(GetParam(), AdFill::ready);
    // With AdFill::ready both networks are ready straight after initialize, before any frame has
    // run.
    ASSERT_TRUE(h.video().ready());
    ASSERT_TRUE(h.native().ready());
    h.show();
    ASSERT_NE(h.overlay(), nullptr);
    EXPECT_TRUE(h.video().showing());
    EXPECT_FALSE(h.video().ready());
    // The ring alone counts the seconds; the words beside it say what for.
    const auto said = [&](const char* name) { return h.engine.find(name)->get<Text>()->text; };
    EXPECT_EQ(said("Video_Countdown"), "Reward in");
    EXPECT_EQ(said("Seconds"), "10");
    // After 570 frames half a second is left and the ring shows 1, so the remaining seconds are
    // rounded up and 0 is not shown before the reward.
    h.seconds(9.5);
    EXPECT_EQ(h.rewards, 0);
    EXPECT_EQ(said("Video_Countdown"), "Reward in");
    EXPECT_EQ(said("Seconds"), "1");
    // 36 more frames make 606, or 10.1 seconds, just past the end of the 10-second video.
    h.seconds(0.6);
    EXPECT_EQ(h.rewards, 1);
    // The overlay closes without a tap within these two seconds, and the reward must not be given
    // again meanwhile.
    h.seconds(2);
    EXPECT_EQ(h.overlay(), nullptr);
    EXPECT_EQ(h.rewards, 1);
    // Preloaded again after the showing.
    EXPECT_TRUE(h.video().ready());
    EXPECT_FALSE(h.video().showing());
}

TEST_P(HouseAdsTest, AVideoClosedEarlyOrLeftBehindGivesNothing) {
    House h(GetParam(), AdFill::ready);
    h.show();
    h.seconds(3);
    Button* close = h.engine.find("Video_Close")->get<Button>();
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->on_click.size(), 1u);
    // The handler is called directly in place of a tap, so neither pointer input nor layout plays
    // a part.
    close->on_click[0]();
    h.frame();
    EXPECT_EQ(h.overlay(), nullptr);
    // Twelve seconds are longer than the whole video, so a countdown still running after the close
    // would have given its reward by now.
    h.seconds(12);
    EXPECT_EQ(h.rewards, 0);
    EXPECT_TRUE(h.video().ready());

    // The screen changes under a playing video.
    h.show();
    h.seconds(2);
    // Opening another scene takes the playing video's screen away. The showing has to end with it,
    // or showing() would stay true with nothing on the screen.
    h.engine.open_scene(std::make_unique<Scene>("next", 7));
    h.seconds(12);
    EXPECT_EQ(h.rewards, 0);
    EXPECT_FALSE(h.video().showing());
}

TEST_P(HouseAdsTest, NothingFillsWithoutInternetOrWhenTheNetworksHaveNothing) {
    // The first pair is online with nothing to offer; the other two have something to offer but no
    // connection. Each must look the same to the game.
    for (auto [fill, online] : {std::pair{AdFill::none, true}, std::pair{AdFill::ready, false},
                                std::pair{AdFill::slow, false}}) {
        House h(GetParam(), fill, online);
        bool delivered = false;
        h.ads->load_native("unit", AdRequest{},
                           [&](std::shared_ptr<NativeAd>) { delivered = true; });
        EXPECT_FALSE(h.frames_until([&] { return h.video().ready() || h.native().ready(); }, 0.3));
        EXPECT_FALSE(delivered);
        // Asking for a video that is not ready must be harmless: no overlay opens.
        h.show();
        EXPECT_EQ(h.overlay(), nullptr);
    }
}

// As a real network: answers come later, the native advertisement on the
// network's own thread (or in a frame, without threads), the videos'
// readiness through the frame.
TEST_P(HouseAdsTest, ASlowNetworkAnswersLater) {
    House h(GetParam(), AdFill::slow);
    EXPECT_FALSE(h.video().ready());
    // The flag also guards the two plain variables below. They are written before the release
    // store and read after the acquire load has seen true, so the worker and the test do not race
    // for them.
    std::atomic<bool> delivered{false};
    std::thread::id on;
    std::shared_ptr<NativeAd> ad;
    h.ads->load_native("unit", AdRequest{}, [&](std::shared_ptr<NativeAd> a) {
        on = std::this_thread::get_id();
        ad = std::move(a);
        delivered.store(true, std::memory_order_release);
    });
    int frames = 0;
    ASSERT_TRUE(h.frames_until([&] {
        ++frames;
        return delivered.load(std::memory_order_acquire);
    }));
    // Each round sleeps at least 5 ms, so 0.6 seconds hold at most about 120 rounds. Asking for
    // just over 30 leaves room for a machine that needs up to nearly 20 ms a round.
    EXPECT_GT(frames, 30) << "not at once: at least 0.6 s later";
    // The test's own thread runs the frames. A worker's answer must come from another thread, and
    // an answer through the frames from this one.
    if (GetParam() == Delivery::worker)
        EXPECT_NE(on, std::this_thread::get_id());
    else
        EXPECT_EQ(on, std::this_thread::get_id());
    EXPECT_EQ(ad->headline(), "Paint every nail");
    EXPECT_NE(ad->icon().texture, nullptr);
    ASSERT_TRUE(h.frames_until([&] { return h.video().ready() && h.native().ready(); }));
}

TEST_P(HouseAdsTest, TheCallToActionOpensTheAdvertisedPage) {
    House h(GetParam(), AdFill::ready);
    std::atomic<bool> delivered{false};
    std::shared_ptr<NativeAd> ad;
    h.ads->load_native("unit", AdRequest{}, [&](std::shared_ptr<NativeAd> a) {
        ad = std::move(a);
        delivered.store(true, std::memory_order_release);
    });
    // Even a network that is ready answers through its delivery, so the advertisement has to be
    // waited for.
    ASSERT_TRUE(h.frames_until([&] { return delivered.load(std::memory_order_acquire); }));
    Object& cta = h.engine.scene()->create("Install");
    cta.add<Text>().text = "Try it";
    ad->register_view(AdAsset::call_to_action, cta);
    ad->register_view(AdAsset::call_to_action, cta);  // again: still one way to open it
    Object& choices = h.engine.scene()->create("Choices");
    ad->register_view(AdAsset::adchoices, choices);
    // The test gave the object a text and no button, so the button found here came from
    // register_view. The single handler shows that registering twice does not open the page twice.
    ASSERT_NE(cta.get<Button>(), nullptr);
    ASSERT_EQ(cta.get<Button>()->on_click.size(), 1u);
    cta.get<Button>()->on_click[0]();
    // The choices view leads to the second address of the catalogue entry, so the browser's list
    // must hold both pages in the order of the two calls.
    choices.get<Button>()->on_click[0]();
    EXPECT_EQ(h.browser.opened(), (std::vector<std::string>{"https://lacquer.example.org/free",
                                                            "https://lacquer.example.org/about"}));
}

INSTANTIATE_TEST_SUITE_P(Deliveries, HouseAdsTest,
                         ::testing::Values(Delivery::worker, Delivery::frames),
                         [](const ::testing::TestParamInfo<Delivery>& info) {
                             // The words become part of the test's name, where GoogleTest takes
                             // letters, digits and underscores but no spaces.
                             return info.param == Delivery::worker ? "OnAThread" : "ThroughFrames";
                         });

TEST(HouseCatalogue, TheShippedCatalogueReadsAndNamesOnlyPicturesThatExist) {
    Engine engine;
    engine.log.set_echo(false);
    AssetLibrary assets(LACQUER_ASSET_DIR, LACQUER_BUILT_ASSET_DIR, engine.log);
    std::ifstream in(std::string(LACQUER_ASSET_DIR) + "/ads/house.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    HouseCatalogue c = parse_house_catalogue(text.str(), "house.json", error);
    ASSERT_EQ(error, "");
    EXPECT_GE(c.natives.size(), 2u);
    EXPECT_GE(c.videos.size(), 2u);
    // Asks the real asset library, so a picture renamed in the assets but not in the catalogue
    // fails here and not in front of a player.
    auto exists = [&](const std::string& name) { return assets.has_sprite(name); };
    for (const HouseNative& n : c.natives) {
        EXPECT_TRUE(exists(n.icon)) << n.icon;
        EXPECT_TRUE(exists(n.adchoices)) << n.adchoices;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the address begins with https.
        EXPECT_EQ(n.url.rfind("https://", 0), 0u) << n.url;
    }
    for (const HouseVideo& v : c.videos) {
        EXPECT_GE(v.seconds, 5);
        for (const HouseSlide& s : v.slides)
            for (const HouseSlide::Picture& p : s.pictures)
                EXPECT_TRUE(exists(p.sprite)) << p.sprite;
    }

    std::string bad;
    // This entry has a headline and nothing else. The message must give the entry's place in the
    // list as well as a field it lacks.
    parse_house_catalogue(R"({"native": [{"headline": "x"}]})", "broken.json", bad);
    EXPECT_NE(bad.find("broken.json: native[0]"), std::string::npos) << bad;
    EXPECT_NE(bad.find("call_to_action"), std::string::npos) << bad;
}

// A catalogue edited by hand with a wrong type anywhere is refused whole,
// with a message naming the file and the field, and never throws.
TEST(HouseCatalogue, AWrongTypeAnywhereIsRefusedNamingTheFileAndTheField) {
    // Correct pieces, joined into the cases below and again into the whole catalogue at the end.
    // That last reading shows that the pieces themselves are not what gets refused.
    const std::string native =
        R"({"headline": "h", "call_to_action": "c", "advertiser": "a", "icon": "i",)"
        R"( "adchoices": "x", "url": "https://u", "adchoices_url": "https://p"})";
    const std::string slide = R"({"caption": "c", "pictures": [{"sprite": "s"}]})";
    const std::string video = R"({"title": "t", "seconds": 10, "slides": [)" + slide + "]}";
    struct Case {
        std::string text, names;
    };
    // The expected text is the start of the message and leads down to the field. A word in place
    // of the first coordinate of a picture gives videos[0].slides[0].pictures[0] and then
    // "position". The last case breaks off after 12 characters, so the parser stops at column 13.
    const Case cases[] = {
        {R"({"video_art": 5})", "house.json: \"video_art\""},
        {R"({"video_art": {"close": 3}})", "house.json: video_art: \"close\""},
        {R"({"native": 5})", "house.json: \"native\""},
        {R"({"native": [5]})", "house.json: native[0]"},
        {R"({"native": [{"headline": ["x"]}]})", "house.json: native[0]: \"headline\""},
        {R"({"videos": {"title": "t"}})", "house.json: \"videos\""},
        {R"({"videos": [{"title": "t", "seconds": "ten", "slides": [)" + slide + "]}]}",
         "house.json: videos[0]: \"seconds\""},
        {R"({"videos": [{"title": "t", "slides": 3}]})", "house.json: videos[0]: \"slides\""},
        {R"({"videos": [{"title": "t", "slides": ["a"]}]})", "house.json: videos[0].slides[0]"},
        {R"({"videos": [{"title": "t", "slides": [{"caption": "c", "pictures": {}}]}]})",
         "house.json: videos[0].slides[0]: \"pictures\""},
        {R"({"videos": [{"title": "t", "slides": [{"caption": "c", "pictures": [{"sprite": "s",)"
         R"( "position": ["a", 1]}]}]}]})",
         "house.json: videos[0].slides[0].pictures[0]: \"position\""},
        {R"({"videos": [{"title": "t", "slides": [{"caption": "c", "pictures": [{"sprite": "s",)"
         R"( "color": [1, "red", 0]}]}]}]})",
         "house.json: videos[0].slides[0].pictures[0]: \"color\""},
        {R"({"videos": [{"title": "t", "slides": [{"caption": "c", "pictures": [{"sprite": "s",)"
         R"( "rotation": true}]}]}]})",
         "house.json: videos[0].slides[0].pictures[0]: \"rotation\""},
        {"[1, 2]", "house.json: expected a JSON object, found array"},
        {"{\"native\": [", "house.json: not valid JSON (parse error at line 1, column 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        HouseCatalogue read;
        ASSERT_NO_THROW(read = parse_house_catalogue(c.text, "house.json", error));
        EXPECT_EQ(error.rfind(c.names, 0), 0u) << error;
        // A refused catalogue comes back empty, so no half-read list can reach the game.
        EXPECT_TRUE(read.natives.empty() && read.videos.empty());
    }
    std::string error;
    HouseCatalogue whole =
        parse_house_catalogue(R"({"video_art": {"close": "Ad_Close"}, "native": [)" + native +
                                  R"(], "videos": [)" + video + "]}",
                              "house.json", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(whole.natives.size(), 1u);
    EXPECT_EQ(whole.videos.size(), 1u);
}

}  // namespace
}  // namespace lq
