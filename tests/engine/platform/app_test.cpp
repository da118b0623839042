// The App's wiring, in process: which services a headless run is given.
#include "engine/platform/app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_backend.h"
#include "engine/input/back_key.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/browser.h"
#include "engine/platform/photo_album.h"
#include "engine/platform/platform.h"
#include "engine/platform/reachability.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_rasterizer.h"
#include "tests/engine/platform/run_game.h"

namespace lq {
namespace {

// Points the App at the fixture screens for the length of a test.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LACQUER_ASSETS", LACQUER_TEST_DIR "/fixtures/automation", 1); }
    void TearDown() override { unsetenv("LACQUER_ASSETS"); }

    Options headless(bool offline) {
        Options o;
        o.headless = true;
        o.offline = offline;
        o.data_dir = data.path();
        o.screenshot_dir = data.file("album");
        o.seed = 7;
        return o;
    }
    testing::TempFolder data;
};

TEST_F(AppTest, AHeadlessRunGetsQuietServicesAndPaintsWithoutARenderer) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    Engine& e = app.engine();
    EXPECT_EQ(e.service<Renderer>(), nullptr);
    EXPECT_NE(e.service<Offscreen>(), nullptr) << "painting works without a display";
    EXPECT_NE(e.service<AudioBackend>(), nullptr);
    EXPECT_NE(e.service<TextRasterizer>(), nullptr);
    EXPECT_NE(e.service<PhotoAlbum>(), nullptr);
    EXPECT_NE(e.service<AdService>(), nullptr) << "the house networks";
    ASSERT_NE(e.service<Reachability>(), nullptr);
    EXPECT_FALSE(e.service<Reachability>()->reachable());
    ASSERT_NE(e.service<Browser>(), nullptr);
    EXPECT_TRUE(e.service<Browser>()->open("https://example.org/privacy"));
    EXPECT_EQ(e.service<Browser>()->opened().size(), 1u);
    ASSERT_NE(e.service<Paths>(), nullptr);
    EXPECT_EQ(e.service<Paths>()->album_dir, data.file("album"));
    EXPECT_TRUE(std::filesystem::exists(data.file("store.sqlite3")));
    EXPECT_EQ(e.camera.screen_width(), 1280);
}

// Without --offline the machine's own network state answers.
TEST_F(AppTest, OnlineUnlessTheCommandLineSaysOffline) {
    App app(headless(false));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    Reachability& reach = *app.engine().service<Reachability>();
    EXPECT_EQ(reach.reachable(), network_interface_up());
    reach.set_online(true);
    EXPECT_TRUE(reach.reachable());
}

TEST_F(AppTest, FramesRunAtTheFixedStepOnTheFirstScreen) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    ASSERT_TRUE(app.open_first_scene(error)) << error;
    for (int i = 0; i < 30; ++i) app.run_frame();
    EXPECT_NEAR(app.engine().clock.time(), 0.5, 1e-9);
    EXPECT_NE(app.engine().find("Play"), nullptr);
    EXPECT_EQ(app.engine().router.pressed_object(), nullptr);
}

// A page fetching its files after the first frame: frames run, drawn
// with no screen, until the first screen's file has arrived; it opens then.
TEST_F(AppTest, AFirstScreenWhoseFileIsOnItsWayOpensWhenItArrives) {
    bool coming = true;
    App app(headless(true),
            [&](const PlatformConfig& config, Engine& e, AssetLibrary& assets, std::string&) {
                assets.set_arrival([&](const std::string& path) {
                    return coming && path.ends_with("/scenes/first.json");
                });
                return make_headless_platform(config, e, assets);
            });
    std::string error;
    ASSERT_TRUE(app.start(true, error)) << error;
    ASSERT_TRUE(app.open_first_scene(error)) << error;
    for (int i = 0; i < 3; ++i) app.run_frame();
    EXPECT_EQ(app.engine().scene(), nullptr);
    coming = false;
    app.run_frame();
    ASSERT_NE(app.engine().scene(), nullptr);
    EXPECT_NE(app.engine().find("Play"), nullptr);
}

TEST_F(AppTest, ScreenshotsNeedARendererAndSayWhyThereIsNone) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    EXPECT_FALSE(app.save_screenshot(data.file("shot.png"), error));
    EXPECT_NE(error.find("draws nothing"), std::string::npos) << error;
}

// The album of a headless run that draws: a real PNG of the screen in the
// --screenshot-dir, announced to the game a frame or more later.
TEST_F(AppTest, TheAlbumSavesTheScreenAsDrawnIntoTheScreenshotFolder) {
    App app(headless(true));
    std::string error;
    ASSERT_TRUE(app.start(true, error)) << error;
    ASSERT_TRUE(app.open_first_scene(error)) << error;
    ASSERT_NE(app.engine().service<PhotoAlbum>(), nullptr);
    std::vector<std::string> saved, errors;
    auto ok = PhotoAlbum::on_success().subscribe([&](const std::string& m) { saved.push_back(m); });
    auto bad = PhotoAlbum::on_error().subscribe([&](const std::string& m) { errors.push_back(m); });
    app.engine().service<PhotoAlbum>()->capture_screen();
    // Bounded only so that a broken worker cannot hang the suite.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (saved.empty() && errors.empty() && std::chrono::steady_clock::now() < give_up) {
        app.run_frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    PhotoAlbum::on_success().unsubscribe(ok);
    PhotoAlbum::on_error().unsubscribe(bad);

    ASSERT_EQ(saved.size(), 1u) << (errors.empty() ? "nothing heard" : errors.front());
    EXPECT_EQ(std::filesystem::path(saved[0]).parent_path(), data.file("album"));
    Image picture;
    ASSERT_TRUE(read_png(saved[0], picture)) << saved[0];
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}

// A headless platform whose window the test sends to the background and
// back, counting what the App asks of it.
class FocusPlatform final : public Platform {
  public:
    explicit FocusPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}
    bool background = false;
    int drawn = 0, held = 0;
    double waited = 0;
    double now = 0;  // real seconds: the test moves it on, and sleeping does

    PlatformServices services() override { return inner_->services(); }
    std::unique_ptr<Store> open_store(const std::string& file, Log& log) override {
        return inner_->open_store(file, log);
    }
    void poll(Engine& e, bool player_input) override { inner_->poll(e, player_input); }
    void draw(Engine& e) override {
        ++drawn;
        inner_->draw(e);
    }
    double frame_seconds() override {
        double since = now - last_;
        last_ = now;
        return since;
    }
    bool quit_requested() const override { return false; }
    bool in_background() const override { return background; }
    void draw_held() override { ++held; }
    void wait(double seconds) override {
        waited += seconds;
        now += seconds;
    }
    Renderer* frames() override { return inner_->frames(); }
    const std::string& no_frames_reason() const override { return inner_->no_frames_reason(); }

  private:
    std::unique_ptr<Platform> inner_;
    double last_ = 0;
};

// A phone's app in the background: the game's clock stands still, nothing
// is drawn, the loop sleeps between looks for the return, and the time
// away is not run as a burst of catch-up steps when it comes back.
TEST_F(AppTest, AWindowInTheBackgroundHoldsTheGameAndResumesWithoutCatchingUp) {
    FocusPlatform* platform = nullptr;
    App app(headless(true),
            [&](const PlatformConfig& config, Engine& e, AssetLibrary& assets, std::string&) {
                auto p = std::make_unique<FocusPlatform>(make_headless_platform(config, e, assets));
                platform = p.get();
                return p;
            });
    std::string error;
    ASSERT_TRUE(app.start(false, error)) << error;
    ASSERT_TRUE(app.open_first_scene(error)) << error;
    ASSERT_NE(platform, nullptr);
    for (int i = 0; i < 3; ++i) {
        platform->now += 1.0 / 60;
        app.frame();
    }
    double time = app.engine().clock.time();
    EXPECT_NEAR(time, 3.0 / 60, 1e-9);
    EXPECT_EQ(platform->drawn, 3);

    platform->background = true;
    for (int i = 0; i < 5; ++i) app.frame();
    EXPECT_EQ(app.engine().clock.time(), time) << "the game's clock stands still";
    EXPECT_EQ(platform->drawn, 3) << "nothing is drawn";
    EXPECT_EQ(platform->held, 5);
    EXPECT_GT(platform->waited, 5 * 0.05) << "it sleeps instead of spinning";

    platform->background = false;
    platform->now += 1.0 / 60;
    app.frame();
    EXPECT_NEAR(app.engine().clock.time(), time + 1.0 / 60, 1e-9) << "one step, not the time away";
    EXPECT_EQ(platform->drawn, 4);
}

// A headless platform with an input path of its own, as a page's touch
// events are: what a script presses is sent there, and reaches the game
// only through the platform's poll.
class TouchPlatform final : public Platform {
  public:
    explicit TouchPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}
    struct Touch {
        Vec2 screen;
        bool pressed;
    };
    std::vector<Touch> sent;
    int polled_for_input = 0;
    int backs_sent = 0, backs_unread = 0;

    PlatformServices services() override { return inner_->services(); }
    std::unique_ptr<Store> open_store(const std::string& file, Log& log) override {
        return inner_->open_store(file, log);
    }
    bool sends_script_input() const override { return true; }
    void send_script_pointer(Vec2 screen, bool pressed, float) override {
        sent.push_back({screen, pressed});
    }
    void send_script_back() override {
        ++backs_sent;
        ++backs_unread;
    }
    void poll(Engine& e, bool player_input) override {
        if (!player_input) return;
        for (; backs_unread > 0; --backs_unread) press_back_key(e);
        if (sent.empty()) return;
        ++polled_for_input;
        e.pointer.feed(sent.back().screen, sent.back().pressed);
    }
    void draw(Engine& e) override { inner_->draw(e); }
    double frame_seconds() override { return 1.0 / 60; }
    bool quit_requested() const override { return false; }
    Renderer* frames() override { return inner_->frames(); }
    const std::string& no_frames_reason() const override { return inner_->no_frames_reason(); }

  private:
    std::unique_ptr<Platform> inner_;
};

TEST_F(AppTest, AScriptPressesThroughThePlatformsOwnInputPathWhereItHasOne) {
    data.write("tap.script", "tap Play\nexpect-played Ding\nback\nexpect-played Back_Sound\n");
    Options options = headless(true);
    options.script = data.file("tap.script");
    TouchPlatform* platform = nullptr;
    App app(options,
            [&](const PlatformConfig& config, Engine& e, AssetLibrary& assets, std::string&) {
                auto p = std::make_unique<TouchPlatform>(make_headless_platform(config, e, assets));
                platform = p.get();
                return p;
            });
    EXPECT_EQ(app.run(), 0) << "the tap reached the button through the platform";
    ASSERT_NE(platform, nullptr);
    // The tap's press and release, then the back key's frame, the finger up.
    ASSERT_EQ(platform->sent.size(), 3u);
    const Vec2 play = app.engine().camera.world_to_screen({2, -1});
    for (const TouchPlatform::Touch& t : platform->sent) {
        EXPECT_NEAR(t.screen.x, play.x, 0.5);
        EXPECT_NEAR(t.screen.y, play.y, 0.5);
    }
    EXPECT_TRUE(platform->sent[0].pressed);
    EXPECT_FALSE(platform->sent[1].pressed);
    EXPECT_FALSE(platform->sent[2].pressed);
    EXPECT_GE(platform->polled_for_input, 2);
    EXPECT_EQ(platform->backs_sent, 1);
}

}  // namespace
}  // namespace lq
